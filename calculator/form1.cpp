/*
 * Lays out the main window from a table and computes three antenna lengths from the frequency in
 * Text3. Either unit button runs compute, which stores the wavelength and the dimensions in
 * members, step by step, and writes the result boxes last. The members outlive the press: a click
 * on Text3 puts the stored frequency back into the box. Input that cannot be computed ends in a
 * thrown Failure before a box is written.
 */
#include "calculator/form1.h"

#include "reference/form2.h"
#include "reference/web.h"
#include "toolkit/instance.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <cmath>
#include <initializer_list>

namespace {

// The result boxes hold this many characters.
constexpr int ResultLength = 6;

const char *const Title = "NO ROTATOR REQUIRED\r\nBy KORVAND\r\n";
const char *const History
    = "very popular because it required no rotator. By using three relays, one elemenyt at a "
      "time was \r\nactivated and the other two acted as reflectors. It beamed in three quadrants "
      "and required very \r\nlittle space. Known as a Super Vantrel (tm) it was made by "
      "Brennart.\r\n";

// A check after the arithmetic: a narrowing that overflowed left an infinity.
void checkOverflow(std::initializer_list<float> values)
{
    // isinf holds for both signs, so a negative frequency too close to zero fails as well.
    for (const float value : values) {
        if (std::isinf(value))
            throw Failure(QStringLiteral(
                "Overflow: the frequency is too small for the dimensions to be computed."));
    }
}

} // namespace

// Positions and sizes are in twips, 15 to the pixel: 8460 by 6600 opens as 564 by 440 pixels. The
// table is built on the first call, and later calls return the same object.
const Window &form1Description()
{
    constexpr Colour Menu = SystemColour(4), Border = SystemColour(10);
    constexpr Colour Highlight = SystemColour(13), ButtonFace = SystemColour(15);
    constexpr Font Large{"MS Sans Serif", 13.5}, Bold{"MS Sans Serif", 9.75, Font::Bold};
    // One row per control in tab order, which is also back to front.
    // clang-format off
    static const Window window{"Form1", "Form1", 8460, 6600, Window::Border::Sizeable,
                               PlacedBySystem, {}, {
        // kind            name        left   top  width height text             tab maxLength     look                           back        fore              font
        {Kind::PictureBox, "Picture1",  120,  120, 3855, 5535, ":/antenna.ppm",   0, 0,            Standard,                      ButtonFace},
        {Kind::TextBox,    "Text1",    4200,    0, 3735,  855, Title,             1, 0,            NoBorder | MultiLine | Centred, Menu,      Rgb(0, 0, 255),   Large},
        {Kind::TextBox,    "Text2",    4800,  960, 3015,  375, "INPUT FREQUENCY IN MHZ", 2, 0,     NoBorder | Centred,            Menu,      Rgb(255, 0, 0),   Bold},
        {Kind::TextBox,    "Text3",    5640, 1320, 1215,  375, "00.0",            3, 0,            Standard,                      {},        Highlight,        Large},
        {Kind::TextBox,    "Text4",    4200, 2640, 3735,  285, "ELEMENT LENGTH CENTER TO TIP", 4, 0, NoBorder | Centred,        Border},
        {Kind::TextBox,    "Text5",    5160, 2880, 1215,  375, "00.0",            5, ResultLength, Standard,                      {},        Highlight,        Large},
        {Kind::TextBox,    "Text6",    3960, 3480, 4455,  375, "RADIUS FROM MAST CENTER TO ELEMENT CENTER", 6, 0, NoBorder | Centred, Border},
        {Kind::TextBox,    "Text7",    5160, 3720, 1215,  375, "00.0",            7, ResultLength, Standard,                      {},        Highlight,        Large},
        {Kind::TextBox,    "Text8",    4080, 4320, 4215,  375, "ELEMENT CENTER TO CENTER DISTANCE", 8, 0, NoBorder | Centred,   Border},
        {Kind::TextBox,    "Text9",    5160, 4680, 1215,  375, "00.0",            9, ResultLength, Standard,                      {},        Highlight,        Large},
        {Kind::Button,     "Command1", 4080, 1920, 1095,  495, "INCHES",         10},
        {Kind::Button,     "Command2", 5760, 1920,  975,  495, "CM",             11},
        {Kind::Button,     "Command3", 7320, 1920,  855,  495, "DETAILS",        12},
        {Kind::Button,     "Command4",  120, 5880, 1095,  495, "WEBSITE",        13},
        {Kind::TextBox,    "Text10",   4080, 5520, 4335,  375, "During the height of Citizen Band, this type of antenna was", 14, 0, NoBorder, Border},
        {Kind::TextBox,    "Text11",   1320, 5760, 6975,  735, History,          15, 0,            NoBorder | MultiLine,          Border},
        {Kind::TextBox,    "Text12",   6480, 3000, 1095,  285, "INCHES",         16, 0,            NoBorder,                      Border},
        {Kind::TextBox,    "Text13",   6600, 3840,  975,  285, "INCHES",         17, 0,            NoBorder,                      Border},
        {Kind::TextBox,    "Text14",   6600, 4800,  855,  285, "INCHES",         18, 0,            NoBorder,                      Border},
    }};
    // clang-format on
    return window;
}

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    // The controls come from the table, so it is built before the clicks are connected. They are
    // found by name: a row renamed in the table needs its string changed here and in compute.
    buildWindow(form1Description(), this);
    onClick(this, "Command1", &Form1::command1Click);
    onClick(this, "Command2", &Form1::command2Click);
    onClick(this, "Command3", &Form1::command3Click);
    onClick(this, "Command4", &Form1::command4Click);
    onClick(this, "Text3", &Form1::text3Click);
}

void Form1::command1Click()
{
    // The wavelength is in metres, and a metre has 39.37 inches.
    compute(39.37, QStringLiteral("INCHES"));
}

void Form1::command2Click()
{
    compute(100, QStringLiteral("CM"));
}

// Products and quotients are formed in double precision; each stored value is narrowed to
// 32 bits, so a later step uses the narrowed value.
void Form1::compute(double unitFactor, const QString &unitWord)
{
    // Text that is not a number throws before the assignment and leaves m_freq as it was. A
    // frequency of 0 is stored first and then refused below, so a later recall shows 0.
    m_freq = TextToFloat(GetText(this, "Text3"));
    if (m_freq == 0)
        throw Failure(QStringLiteral("Division by zero: the frequency must not be 0."));
    // 300 divided by megahertz gives the wavelength in metres: 146 gives 2.054795.
    m_fm = float(300.0f / double(m_freq));
    // Checked before the products, so that an infinite wavelength leaves the earlier dimensions in
    // place.
    checkOverflow({m_fm});
    m_rad = float(m_fm * 0.0881 * unitFactor);
    // The factor is about 1.73206, close to the square root of 3: the side of an equilateral
    // triangle over the distance from its centre to a corner. A radius of 7.127049 gives 12.34448.
    m_spac = float(m_rad * 0.86603 / 0.5);
    checkOverflow({m_rad, m_spac});
    m_ele = float(m_fm * 0.2366 * unitFactor);
    checkOverflow({m_ele});
    // The boxes are written only after the last check, so a failure leaves the old numbers and
    // their unit words together. The text is cut to ResultLength, not rounded: 160.6258 shows as
    // 160.62.
    SetText(this, "Text5", FloatToText(m_ele, ResultLength));
    SetText(this, "Text7", FloatToText(m_rad, ResultLength));
    SetText(this, "Text9", FloatToText(m_spac, ResultLength));
    SetText(this, "Text12", unitWord);
    SetText(this, "Text13", unitWord);
    SetText(this, "Text14", unitWord);
}

void Form1::command3Click()
{
    ShowModeless(SingleInstance<Form2>());
}

void Form1::command4Click()
{
    ShowModeless(SingleInstance<web>());
}

void Form1::text3Click()
{
    // No length is passed, so seven significant digits appear: 146.123456 comes back as 146.1235,
    // and the next press computes from that shorter text.
    SetText(this, "Text3", FloatToText(m_freq));
}
