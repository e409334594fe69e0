// The matching window: the matching notes with the inductance and capacitance per band.
// Opened by "MATCHING NOTES" on the notes window.
#pragma once

#include <QWidget>

struct Window;

const Window &form3Description();

class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);
};
