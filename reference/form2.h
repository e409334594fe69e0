// The notes window: the top-view diagram, the construction notes, the disclaimer and the
// button that opens the matching window. Opened by "DETAILS" on the main window.
#pragma once

#include <QWidget>

struct Window;

const Window &form2Description();

class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

private:
    void command1Click();
};
