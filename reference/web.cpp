#include "reference/web.h"

#include "toolkit/command.h"
#include "toolkit/window.h"

const char *const WebPageAddress = "http://example.org/korvand";

const Window &webDescription()
{
    constexpr Font Link{"MS Sans Serif", 8.25, Font::Underline};
    // One row per control in tab order; labels take no focus.
    // clang-format off
    static const Window window{"web", "Web Page Link", 3315, 1845, Window::Border::FixedSingle,
                               Place{2130, 1695}, {}, {
        // kind       name          left   top  width height text                                                tab maxLength look      back fore            font  parent   pointer
        {Kind::Label, "Label1",      525,   75, 2265,  390, "The link will be opened in your default browser.", 0, 0,        Centred},
        {Kind::Label, "Label2",      450,  750, 2490,  345, "Click Link Below to ",                             1, 0,        Centred},
        {Kind::Label, "lblWebPage",  525, 1335, 2205,  255, WebPageAddress,                                     2, 0,        Standard, {},  Rgb(0, 0, 255), Link, nullptr, {":/hand.xpm", 13, 9}},
    }};
    // clang-format on
    return window;
}

web::web(QWidget *parent)
    : QWidget(parent)
{
    buildWindow(webDescription(), this);
    onClick(this, "lblWebPage", &web::lblWebPageClick);
}

void web::lblWebPageClick()
{
    StartCommand(QStringLiteral("start.exe %1/").arg(QLatin1StringView(WebPageAddress)));
}
