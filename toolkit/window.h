// Windows built from descriptions: a window's own properties and one row per control, with
// places and sizes in twips. The builder makes Qt widgets from them; handlers and tests find
// the controls by name. Used by every window of the program.
#pragma once

#include "toolkit/errors.h"

#include <QWidget>
#include <optional>
#include <vector>

// A system colour by its index (4 menu, 5 window, 8 window text, 10 active border,
// 13 highlight, 15 button face) or a fixed RGB value; the default leaves the toolkit's own.
struct Colour
{
    enum class Type { Default, System, Rgb };
    Type type = Type::Default;
    int index = 0;
    QRgb rgb = 0;
};

constexpr Colour SystemColour(int index)
{
    return {Colour::Type::System, index, 0};
}

constexpr Colour Rgb(int red, int green, int blue)
{
    return {Colour::Type::Rgb, 0, qRgb(red, green, blue)};
}

QColor toQColor(const Colour &colour);

// A font named by a description; points 0 means the window's font.
struct Font
{
    enum Style { Regular = 0, Bold = 1, Underline = 2 };
    const char *face = nullptr;
    double points = 0;
    int style = Regular;
};

// A mouse pointer of its own: an image in the resources and its hot spot.
struct Pointer
{
    const char *image = nullptr;
    int hotX = 0;
    int hotY = 0;
};

enum class Kind { TextBox, Button, Label, PictureBox };

enum Look { Standard = 0, NoBorder = 1, MultiLine = 2, Centred = 4 };

struct Control
{
    Kind kind;
    const char *name;
    int left, top, width, height; // twips, within the parent's inner area
    const char *text;             // text, caption or, for a picture box, the picture
    int tab;                      // tab index
    int maxLength = 0;            // 0: no limit
    int look = Standard;
    Colour back = {};
    Colour fore = {};
    Font font = {};
    const char *parent = nullptr; // a picture box; none: the window's client area
    Pointer pointer = {};
};

struct Place
{
    int left, top; // twips, the client area's corner on the screen
};

struct Window
{
    enum class Border { Sizeable, FixedSingle };
    const char *name;
    const char *caption;
    int width, height; // twips, the client area
    Border border;
    std::optional<Place> place; // none: the window system chooses
    Colour back;
    std::vector<Control> controls; // in stacking order, back to front
};

inline constexpr std::nullopt_t PlacedBySystem = std::nullopt;

// Twips are 1/1440 inch; at 96 DPI that is 15 twips per logical pixel.
constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// The toolkit's default window font, which every control without a font of its own uses.
QFont defaultWindowFont();

// Makes the window's controls, their look, tab order and first focus.
void buildWindow(const Window &description, QWidget *window);

// The control `name` on `window`; a missing one is a Failure.
template <typename Widget = QWidget>
Widget *control(const QWidget *window, const char *name)
{
    if (auto *widget = window->findChild<Widget *>(QLatin1StringView(name)))
        return widget;
    throw Failure(QStringLiteral("%1 has no control \"%2\".")
                      .arg(window->objectName(), QLatin1StringView(name)));
}

// Calls handler when the control is clicked: a button's click, or for any other control a
// press and release of the left mouse button over it.
void onClick(QWidget *control, std::function<void()> handler);

template <typename Form>
void onClick(Form *form, const char *name, void (Form::*handler)())
{
    onClick(control(form, name), [form, handler] { runHandler([&] { (form->*handler)(); }); });
}
