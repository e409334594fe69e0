// The web link window: two lines of instruction and the link that opens the author's web page
// in the default browser. Opened by "WEBSITE" on the main window.
#pragma once

#include <QWidget>

struct Window;

// The author's web page, shown as the link's caption.
extern const char *const WebPageAddress;

const Window &webDescription();

class web : public QWidget
{
    Q_OBJECT

public:
    explicit web(QWidget *parent = nullptr);

private:
    void lblWebPageClick();
};
