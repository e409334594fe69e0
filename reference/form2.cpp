/*
 * Describes the notes window as a table of four controls and opens the matching window from its
 * button. The constructor hands the table to buildWindow and then connects Command1; a click on it
 * gets a Form3 from SingleInstance and passes it to ShowModeless. The window keeps no data of its
 * own, since its texts are constants.
 */
#include "reference/form2.h"

#include "reference/form3.h"
#include "toolkit/instance.h"
#include "toolkit/window.h"

namespace {

// One literal per line of the texts, blanks at the line ends included.
// clang-format off
const char *const Notes =
    "One feedline may go up to the mast with the relay \r\n"
    "box there. A quarter wave section of coax then \r\n"
    "feeds each element. Since the elements are all the \r\n"
    "same length, the antenna is VERY sensitive to radius \r\n"
    "or element length changes. It jumps between the \r\n"
    "inactive elements being directors or reflectors. SWR \r\n"
    "also jumps with changes.The coax jumpers become \r\n"
    "part of the reflectors when not driven. If the pattern is \r\n"
    "not correct, you may trim each or use the relays to \r\n"
    "add a inductor/capacitor into the line.At vhf the \r\n"
    "inductor is small and the coax provides the \r\n"
    "capactance., The element dimension is for the upper \r\n"
    "and lower halfs, together which makes a dipole split \r\n"
    "in the middle. The formula used here resulted in the \r\n"
    "best forward gain of 11.5 db and a feedpoint \r\n"
    "resistance of 50 ohms. This resulted with a 1.3 \r\n"
    "SWR. The front to back ratio is not the \r\n"
    "best but there are deep lulls to each back corner. \r\n"
    "Modelling shows that you can adjust for a \" heart\" \r\n"
    "shapped pattern with a great front to back ratio but \r\n"
    "the sides have almost as must gain as the front.The \r\n"
    "commercial unit could activate all three elements\r\n"
    "at once for an omni gain mode but this requires \r\n"
    "a capacitor & inductor to tune out the reactance of \r\n"
    "all three elements connected at once. Back in the \r\n"
    "70's I converted one relay box to 12 volts and \r\n"
    "mounted three 9 foot whips on the roof of my car. I \r\n"
    "could beam while mobile. It worked very well but the \r\n"
    "comments about the \"circus wagon\" eventually \r\n"
    "made me return to a more conventional antenna.  \r\n";

// The compiler joins neighbouring literals with nothing between them, so the line breaks on screen
// come from the \r\n pairs. A line that lost its pair would run straight into the next one; one
// that lost its trailing blank would still break in the same place.
const char *const Disclaimer =
    "DISCLAIMER  This antenna is based on an antenna that was \r\n"
    "produced by the Brennart Co. You may build one for your \r\n"
    "own use and research but you may not build for commercial \r\n"
    "purposes. There may be patents on the design. The commercial unit \r\n"
    "was known as a \"Super Vantrel\"(tm)\r\n";
// clang-format on

} // namespace

// Sizes are in twips, as in the main window's table: at 15 to the pixel, 10350 by 6270 comes to
// 690 by 418 pixels. The table is a static local, built on the first call and returned by
// reference from then on.
const Window &form2Description()
{
    constexpr Colour Border = SystemColour(10), Highlight = SystemColour(13);
    constexpr Colour ButtonFace = SystemColour(15);
    constexpr Font Medium{"MS Sans Serif", 9.75};
    // One row per control in tab order, which is also back to front; Command1 lies inside
    // Picture1, in front of the diagram.
    // clang-format off
    static const Window window{"Form2", "NOTES", 10350, 6270, Window::Border::Sizeable,
                               PlacedBySystem, {}, {
        // kind            name        left   top  width height text        tab maxLength look                  back        fore       font    parent
        {Kind::PictureBox, "Picture1",  120,  120, 6255, 4335, ":/topview.ppm", 0, 0,        Standard,             ButtonFace},
        {Kind::TextBox,    "Text1",    6480,  120, 3735, 6015, Notes,       1, 0,        NoBorder | MultiLine, Border},
        {Kind::TextBox,    "Text2",     120, 4680, 6255, 1455, Disclaimer,  2, 0,        MultiLine,            {},         Highlight, Medium},
        {Kind::Button,     "Command1", 4320,  120, 1575,  495, "MATCHING NOTES", 3, 0,   Standard,             {},         {},        {},      "Picture1"},
    }};
    // clang-format on
    return window;
}

Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    // buildWindow comes first because Command1 exists only once the table has been turned into
    // controls. The button is named by a string that must match its row; the compiler does not
    // notice a mismatch.
    buildWindow(form2Description(), this);
    onClick(this, "Command1", &Form2::command1Click);
}

void Form2::command1Click()
{
    // The call passes neither a parent nor data: Form3 takes its whole content from
    // form3Description, so nothing in this window has to be prepared before the click.
    ShowModeless(SingleInstance<Form3>());
}
