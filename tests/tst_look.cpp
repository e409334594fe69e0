// The look of the four windows: for the window and each control its place and size, colours,
// font, border and alignment, written here as the design gives them (twips, RGB values,
// system colour indices, points), so that a wrong row in a window's description shows.
#include "calculator/form1.h"
#include "reference/form2.h"
#include "reference/form3.h"
#include "reference/web.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <memory>

namespace {

// What a control is shown as; it decides the palette roles that paint it.
enum class Type { Window, LineBox, TextArea, Button, Label, Picture };

// A colour as the design gives it: a system colour by index, a fixed RGB value, or none of
// its own, which leaves the toolkit's colour for the role the widget paints with.
struct Shade
{
    // These names are scoped to Shade, so Shade::Toolkit here and the constant Toolkit below can
    // both exist. The default source makes an empty Shade{} mean "no colour of its own".
    enum Source { Toolkit, System, Fixed };
    Source source = Toolkit;
    // Read only when source is System, as rgb is only when source is Fixed; the other one stays 0
    // and carries no meaning.
    int index = 0;
    QRgb rgb = 0;
};

const Shade Toolkit{};

// The index has to be a key of SystemRoles. One that is not there goes unnoticed while the table
// is built and throws from at() when its row is checked.
Shade sys(int index)
{
    return {Shade::System, index, 0};
}

Shade rgb(int red, int green, int blue)
{
    return {Shade::Fixed, 0, qRgb(red, green, blue)};
}

// The palette roles that stand for the system colours: 4 menu background, 5 window
// background, 8 window text, 10 active border, 13 highlight, 15 button face.
const std::map<int, QPalette::ColorRole> SystemRoles{
    {4, QPalette::Window},    {5, QPalette::Base},       {8, QPalette::Text},
    {10, QPalette::Midlight}, {13, QPalette::Highlight}, {15, QPalette::Button},
};

// The roles a type of widget draws its background and text with. The test reads the widget's
// palette at exactly these roles, so a colour set under some other role does not count.
struct Roles
{
    QPalette::ColorRole back, fore;
};

Roles paintRoles(Type type)
{
    switch (type) {
    case Type::LineBox:
    case Type::TextArea:
        return {QPalette::Base, QPalette::Text};
    case Type::Button:
        return {QPalette::Button, QPalette::ButtonText};
    case Type::Window:
    case Type::Label:
    case Type::Picture:
        break;
    }
    return {QPalette::Window, QPalette::WindowText};
}

// `role` matters only for a Toolkit shade. A system colour is looked up by its own role instead:
// sys(15) on a window means the window's Window role must hold the application's Button colour.
QColor expectedColour(const Shade &shade, QPalette::ColorRole role)
{
    switch (shade.source) {
    case Shade::System:
        return QApplication::palette().color(SystemRoles.at(shade.index));
    case Shade::Fixed:
        return QColor(shade.rgb);
    case Shade::Toolkit:
        break;
    }
    return QApplication::palette().color(role);
}

// Checks the widget's class, so that a row cannot pass on a control of another kind with the same
// name. The casts give null for a wrong class, which turns into false.
bool isOfType(const QWidget *widget, Type type)
{
    switch (type) {
    case Type::Window:
        return widget->isWindow();
    case Type::LineBox:
        return qobject_cast<const QLineEdit *>(widget);
    case Type::TextArea:
        return qobject_cast<const QTextEdit *>(widget);
    case Type::Button:
        return qobject_cast<const QPushButton *>(widget);
    case Type::Label:
        return qobject_cast<const QLabel *>(widget);
    case Type::Picture:
        break;
    }
    // QLabel and QTextEdit are QFrames too, the latter through QAbstractScrollArea, so the first
    // cast alone would accept them as picture boxes.
    return qobject_cast<const QFrame *>(widget) && !qobject_cast<const QLabel *>(widget)
        && !qobject_cast<const QAbstractScrollArea *>(widget);
}

// The widget whose background shows: a multi-line box paints it on its viewport.
const QWidget *surface(const QWidget *widget)
{
    if (const auto *area = qobject_cast<const QTextEdit *>(widget))
        return area->viewport();
    return widget;
}

// Whether the widget paints its own background; one that does not shows its parent's.
bool fillsBackground(const QWidget *widget)
{
    // A push button counts as filled because the style draws its face, whatever autoFillBackground
    // says.
    if (widget->isWindow() || widget->autoFillBackground()
        || qobject_cast<const QPushButton *>(widget))
        return true;
    // A line box without a frame and without autoFillBackground ends up as not filled. The test
    // then wants the expected colour from its parent as well, so Form1's Text4, sys(10) on a
    // sys(15) window, would fail.
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    return box && box->hasFrame();
}

// Line boxes and buttons are not QFrames and keep their border in properties of their own, so they
// are asked first. Text areas, labels and picture boxes all answer through frameShape(); a plain
// window has no border here.
bool hasBorder(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->hasFrame();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return !button->isFlat();
    if (const auto *frame = qobject_cast<const QFrame *>(widget))
        return frame->frameShape() != QFrame::NoFrame;
    return false;
}

// The horizontal alignment of the text; none for what shows no text of its own to align.
Qt::Alignment alignment(const QWidget *widget)
{
    // Starts with no flags, which is what windows, buttons and picture boxes return and what
    // NoText stands for in the table.
    Qt::Alignment alignment;
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        alignment = box->alignment();
    else if (const auto *area = qobject_cast<const QTextEdit *>(widget))
        alignment = area->document()->defaultTextOption().alignment();
    else if (const auto *label = qobject_cast<const QLabel *>(widget))
        alignment = label->alignment();
    // Drops the vertical flags: a line box reporting AlignLeft | AlignVCenter has to equal the
    // table's plain Left.
    return alignment & Qt::AlignHorizontal_Mask;
}

// Builds a fresh window for each row, owned by the caller, so nothing one row does to a window
// carries over to the next.
std::unique_ptr<QWidget> makeWindow(const QString &name)
{
    if (name == "Form1")
        return std::make_unique<Form1>();
    if (name == "Form2")
        return std::make_unique<Form2>();
    if (name == "Form3")
        return std::make_unique<Form3>();
    if (name == "web")
        return std::make_unique<web>();
    // qFatal ends the program and does not return, so a mistyped window name in the table stops
    // the run here and no return value is needed.
    qFatal("no window %s", qPrintable(name));
}

// 15 twips per pixel at 96 DPI, to the nearest pixel.
QRect pixels(const QRect &twips)
{
    // Dividing by 15.0 rather than 15 keeps the fraction for qRound. Width and height are
    // converted by themselves, not from the far edges: Form1's Picture1 at (120, 120), 3855 by
    // 5535 twips, becomes (8, 8), 257 by 369 pixels.
    const auto pixel = [](int value) { return qRound(value / 15.0); };
    return QRect(pixel(twips.left()), pixel(twips.top()), pixel(twips.width()),
                 pixel(twips.height()));
}

// Single bits, so that a row can ask for both as Bold | Underlined; addRow takes them apart again.
enum FontStyle { Plain = 0, Bold = 1, Underlined = 2 };
constexpr bool Framed = true, Frameless = false;
// Horizontal flags only, to match what alignment() leaves after masking.
constexpr Qt::Alignment Left = Qt::AlignLeft, Centre = Qt::AlignHCenter, NoText = {};

// Adds one row to the table. The values must be streamed in the order and with the types of the
// addColumn calls in windowsAndControls_data, hence the bool() around the style bits, which would
// otherwise be ints.
void addRow(const char *window, const char *control, Type type, const char *parent,
            const QRect &twips, const Shade &back, const Shade &fore, double points, int style,
            bool framed, Qt::Alignment alignment)
{
    // Names the row "Form1/Text1" for a control and "Form1" for the window itself, so a failure
    // tells which one is wrong.
    const QString name = *control ? QStringLiteral("%1/%2").arg(window, control) : window;
    QTest::newRow(qPrintable(name))
        << QString(window) << QString(control) << type << QString(parent) << twips << back << fore
        << points << bool(style & Bold) << bool(style & Underlined) << framed << alignment;
}

} // namespace

// Test data is stored through Qt's meta types. The macro specialises a Qt template, so it has to
// stand outside the anonymous namespace, and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Type)
Q_DECLARE_METATYPE(Shade)

class tst_Look : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the palette is in place before any window
    // is made.
    void initTestCase();
    // Paired by the _data suffix: Qt Test runs windowsAndControls once for each row added here.
    void windowsAndControls_data();
    void windowsAndControls();
};

// Every role its own colour, so that a system colour given the wrong role shows.
void tst_Look::initTestCase()
{
    QPalette palette;
    QSet<QRgb> colours;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole)
            continue;
        // Spreads the hues evenly below 359. With 21 roles, for example, role 1 would get hue 17
        // and role 2 hue 34.
        const QColor colour = QColor::fromHsv(role * 359 / QPalette::NColorRoles, 150, 200);
        // Converted to RGB because QColor's comparison also looks at the colour model: an HSV
        // colour would not equal the same colour given as RGB. Without a colour group, setColor
        // covers active, inactive and disabled alike.
        palette.setColor(QPalette::ColorRole(role), colour.toRgb());
        colours.insert(colour.rgb());
    }
    QApplication::setPalette(palette);
    // Neighbouring hues could round to the same RGB value, which would hide a mix-up of roles; the
    // set would then be smaller. The one subtracted is NoRole.
    QCOMPARE(colours.size(), QPalette::NColorRoles - 1);
    // Reads back the six roles of SystemRoles and the two more that paintRoles uses, to be sure
    // the application really took them over.
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Text, QPalette::Midlight, QPalette::Highlight,
          QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
        QCOMPARE(QApplication::palette().color(role), palette.color(role));
}

void tst_Look::windowsAndControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // none: the window itself
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("parent"); // none: the window's client area
    QTest::addColumn<QRect>("twips");    // a window: its client area
    QTest::addColumn<Shade>("back");
    QTest::addColumn<Shade>("fore");
    QTest::addColumn<double>("points"); // 0: the window's font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<Qt::Alignment>("alignment");

    const Shade Red = rgb(255, 0, 0), Blue = rgb(0, 0, 255), LightYellow = rgb(255, 255, 192);
    using T = Type;
    // clang-format off
    //     window   control       type         parent            left   top  width  height   back         fore     points  style       border     alignment
    addRow("Form1", "",           T::Window,   "",         QRect(   0,    0,  8460,   6600), sys(15),     Toolkit, 0,      Plain,      Frameless, NoText);
    addRow("Form1", "Picture1",   T::Picture,  "",         QRect( 120,  120,  3855,   5535), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    // The menu colour is expected under the Base role here, since that is what a text area paints
    // with. 13.5 points come to 18 pixels.
    addRow("Form1", "Text1",      T::TextArea, "",         QRect(4200,    0,  3735,    855), sys(4),      Blue,    13.5,   Plain,      Frameless, Centre);
    addRow("Form1", "Text2",      T::LineBox,  "",         QRect(4800,  960,  3015,    375), sys(4),      Red,     9.75,   Bold,       Frameless, Centre);
    addRow("Form1", "Text3",      T::LineBox,  "",         QRect(5640, 1320,  1215,    375), sys(5),      sys(13), 13.5,   Plain,      Framed,    Left);
    addRow("Form1", "Text4",      T::LineBox,  "",         QRect(4200, 2640,  3735,    285), sys(10),     sys(8),  0,      Plain,      Frameless, Centre);
    addRow("Form1", "Text5",      T::LineBox,  "",         QRect(5160, 2880,  1215,    375), sys(5),      sys(13), 13.5,   Plain,      Framed,    Left);
    addRow("Form1", "Text6",      T::LineBox,  "",         QRect(3960, 3480,  4455,    375), sys(10),     sys(8),  0,      Plain,      Frameless, Centre);
    addRow("Form1", "Text7",      T::LineBox,  "",         QRect(5160, 3720,  1215,    375), sys(5),      sys(13), 13.5,   Plain,      Framed,    Left);
    addRow("Form1", "Text8",      T::LineBox,  "",         QRect(4080, 4320,  4215,    375), sys(10),     sys(8),  0,      Plain,      Frameless, Centre);
    addRow("Form1", "Text9",      T::LineBox,  "",         QRect(5160, 4680,  1215,    375), sys(5),      sys(13), 13.5,   Plain,      Framed,    Left);
    addRow("Form1", "Command1",   T::Button,   "",         QRect(4080, 1920,  1095,    495), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    addRow("Form1", "Command2",   T::Button,   "",         QRect(5760, 1920,   975,    495), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    addRow("Form1", "Command3",   T::Button,   "",         QRect(7320, 1920,   855,    495), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    addRow("Form1", "Command4",   T::Button,   "",         QRect( 120, 5880,  1095,    495), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    addRow("Form1", "Text10",     T::LineBox,  "",         QRect(4080, 5520,  4335,    375), sys(10),     sys(8),  0,      Plain,      Frameless, Left);
    addRow("Form1", "Text11",     T::TextArea, "",         QRect(1320, 5760,  6975,    735), sys(10),     sys(8),  0,      Plain,      Frameless, Left);
    addRow("Form1", "Text12",     T::LineBox,  "",         QRect(6480, 3000,  1095,    285), sys(10),     sys(8),  0,      Plain,      Frameless, Left);
    addRow("Form1", "Text13",     T::LineBox,  "",         QRect(6600, 3840,   975,    285), sys(10),     sys(8),  0,      Plain,      Frameless, Left);
    addRow("Form1", "Text14",     T::LineBox,  "",         QRect(6600, 4800,   855,    285), sys(10),     sys(8),  0,      Plain,      Frameless, Left);

    addRow("Form2", "",           T::Window,   "",         QRect(   0,    0, 10350,   6270), sys(15),     Toolkit, 0,      Plain,      Frameless, NoText);
    addRow("Form2", "Picture1",   T::Picture,  "",         QRect( 120,  120,  6255,   4335), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);
    addRow("Form2", "Text1",      T::TextArea, "",         QRect(6480,  120,  3735,   6015), sys(10),     sys(8),  0,      Plain,      Frameless, Left);
    addRow("Form2", "Text2",      T::TextArea, "",         QRect( 120, 4680,  6255,   1455), sys(5),      sys(13), 9.75,   Plain,      Framed,    Left);
    // The one control that sits inside another; its place counts from the inner area of Picture1.
    addRow("Form2", "Command1",   T::Button,   "Picture1", QRect(4320,  120,  1575,    495), sys(15),     Toolkit, 0,      Plain,      Framed,    NoText);

    addRow("Form3", "",           T::Window,   "",         QRect(   0,    0,  7725,   4035), LightYellow, Toolkit, 0,      Plain,      Frameless, NoText);
    addRow("Form3", "Text1",      T::TextArea, "",         QRect( 120,  240,  7335,   3735), LightYellow, sys(8),  0,      Plain,      Framed,    Left);

    addRow("web",   "",           T::Window,   "",         QRect(   0,    0,  3315,   1845), sys(15),     Toolkit, 0,      Plain,      Frameless, NoText);
    // The labels expect the same sys(15) as their window, so they pass whether they fill their
    // background or let the window's show through.
    addRow("web",   "Label1",     T::Label,    "",         QRect( 525,   75,  2265,    390), sys(15),     Toolkit, 0,      Plain,      Frameless, Centre);
    addRow("web",   "Label2",     T::Label,    "",         QRect( 450,  750,  2490,    345), sys(15),     Toolkit, 0,      Plain,      Frameless, Centre);
    addRow("web",   "lblWebPage", T::Label,    "",         QRect( 525, 1335,  2205,    255), sys(15),     Blue,    8.25,   Underlined, Frameless, Left);
    // clang-format on
}

void tst_Look::windowsAndControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Type, type);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(Shade, back);
    QFETCH(Shade, fore);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, framed);
    QFETCH(Qt::Alignment, alignment);

    // The unique_ptr also destroys the window when a failed check returns early, so no window is
    // left open for the next row.
    const std::unique_ptr<QWidget> form = makeWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The local variable `control` hides the function of that name, hence the `::`; the same goes
    // for alignment further down.
    const QWidget *widget
        = control.isEmpty() ? form.get() : ::control(form.get(), control.toLatin1());
    // Comes before the checks that rely on the class: the picture box's frameWidth() below uses a
    // cast without testing it for null.
    QVERIFY(isOfType(widget, type));

    // Only the size is compared, as where a top-level window lands on the screen is not up to the
    // test.
    if (type == Type::Window) {
        QCOMPARE(widget->size(), pixels(twips).size()); // the client area
    } else {
        QCOMPARE(widget->parentWidget(),
                 parent.isEmpty() ? form.get() : ::control(form.get(), parent.toLatin1()));
        // Inside a picture box, places count from the inner area, within its 2-pixel border.
        const QPoint origin = parent.isEmpty() ? QPoint() : QPoint(2, 2);
        // For Form2's Command1, 4320 and 120 twips are 288 and 8 pixels, and the border moves them
        // to (290, 10).
        QCOMPARE(widget->geometry(), pixels(twips).translated(origin));
    }

    QCOMPARE(hasBorder(widget), framed);
    // Only QFrames have a shadow to ask for; for line boxes and buttons, hasBorder is the whole
    // check.
    if (const auto *frame = qobject_cast<const QFrame *>(widget); frame && framed)
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    // The offset of (2, 2) used above for controls in a picture box holds only with this frame
    // width.
    if (type == Type::Picture)
        QCOMPARE(qobject_cast<const QFrame *>(widget)->frameWidth(), 2);
    QCOMPARE(::alignment(widget), alignment);

    const Roles roles = paintRoles(type);
    const QColor backColour = expectedColour(back, roles.back);
    const QWidget *shows = surface(widget);
    QCOMPARE(shows->palette().color(roles.back), backColour);
    // When the widget leaves its background to the parent, its own palette proves nothing about
    // what is seen, so the parent's Window colour must match too. A window counts as filled, so a
    // missing parent is not touched here.
    if (!fillsBackground(shows))
        QCOMPARE(shows->parentWidget()->palette().color(QPalette::Window), backColour);
    // Read from the widget itself, not from the viewport that gives the background of a text area.
    QCOMPARE(widget->palette().color(roles.fore), expectedColour(fore, roles.fore));

    // "MS Sans Serif" is not on this platform: the window's default family stands in for it.
    const QFont font = widget->font();
    QCOMPARE(font.family(), defaultWindowFont().family());
    // Points become pixels at 96 DPI: 13.5 gives 18, 9.75 gives 13 and 8.25 gives 11. pixelSize()
    // is -1 for a font set in points, so the windows must set theirs in pixels to pass.
    QCOMPARE(font.pixelSize(),
             points > 0 ? qRound(points * 96 / 72) : defaultWindowFont().pixelSize());
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
}

// Supplies main() with the QApplication that the palette and the widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_Look)
#include "tst_look.moc"
