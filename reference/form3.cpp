#include "reference/form3.h"

#include "toolkit/window.h"

namespace {

// One literal per line of the text; the runs of blanks of the table stand as they are.
// clang-format off
const char *const Matching =
    "When not active, the element lengths are made to appear longer by the quarter wave coax sections. If \r\n"
    "the coax does not add the correct amount of inductance, the elements will not act as reflectors and \r\n"
    "the pattern will be an oval shape with equal gain front and back. Computer modelling shows the \r\n"
    "following required amounts. \r\n"
    "20 m           1mh  and 5 pf\r\n"
    "17 & 15 m   .8           6.25\r\n"
    "12 & 10 m   .6           8.3\r\n"
    "6 m             .1           50\r\n"
    "2m              .1           5\r\n"
    "440mhz      .03          1\r\n"
    "For omni postion the original vantrel directions give a series capacitor of 250pf and a 9 turn inductor.\r\n"
    "I do not know the diameter or length of the coil but it must be under 1 mh. Older versions had a simpler way of just adding a quarter wave matching stub . This was shorted out at the end and left dangling down the mast.\r\n";
// clang-format on

} // namespace

const Window &form3Description()
{
    constexpr Colour LightYellow = Rgb(255, 255, 192);
    // clang-format off
    static const Window window{"Form3", "MATCHING", 7725, 4035, Window::Border::Sizeable,
                               PlacedBySystem, LightYellow, {
        // kind         name     left  top  width height text      tab maxLength look       back
        {Kind::TextBox, "Text1",  120, 240, 7335, 3735, Matching,  0, 0,        MultiLine, LightYellow},
    }};
    // clang-format on
    return window;
}

Form3::Form3(QWidget *parent)
    : QWidget(parent)
{
    buildWindow(form3Description(), this);
}
