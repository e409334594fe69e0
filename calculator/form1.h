// The main window: the frequency box, the computation of the antenna's dimensions in inches
// or centimetres, the frequency recall and the buttons that open the reference windows.
#pragma once

#include <QWidget>

struct Window;

const Window &form1Description();

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The last computation: frequency (MHz), wavelength (m) and the dimensions, in the unit
    // of the button last pressed.
    float freq() const { return m_freq; }
    float fm() const { return m_fm; }
    float rad() const { return m_rad; }
    float spac() const { return m_spac; }
    float ele() const { return m_ele; }
    void setFreq(float value) { m_freq = value; }
    void setFm(float value) { m_fm = value; }
    void setRad(float value) { m_rad = value; }
    void setSpac(float value) { m_spac = value; }
    void setEle(float value) { m_ele = value; }

private:
    void command1Click();
    void command2Click();
    void command3Click();
    void command4Click();
    void text3Click();
    void compute(double unitFactor, const QString &unitWord);

    float m_rad = 0;
    float m_spac = 0;
    float m_ele = 0;
    float m_freq = 0;
    float m_fm = 0;
};
