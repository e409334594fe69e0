#include "capturederrors.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <cfloat>
#include <cmath>

class tst_Toolkit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void textToFloat_data();
    void textToFloat();
    void textToFloatRejects_data();
    void textToFloatRejects();
    void floatToText_data();
    void floatToText();
    void floatToTextForWidth_data();
    void floatToTextForWidth();
    void textRoundTrips_data();
    void textRoundTrips();
    void setTextCutsToMaxLength();
    void multiLineTextKeepsLineBreaks();
    void missingControlIsFailure();
    void handlerFailureIsReported();
};

void tst_Toolkit::textToFloat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");
    // clang-format off
    QTest::newRow("integer") << "en_US" << "146" << 146.0f;
    QTest::newRow("blanks around") << "en_US" << "  2.5 " << 2.5f;
    QTest::newRow("leading zeros") << "en_US" << "00.0" << 0.0f;
    QTest::newRow("negative") << "en_US" << "-146" << -146.0f;
    QTest::newRow("plus sign") << "en_US" << "+28.5" << 28.5f;
    QTest::newRow("no integer digits") << "en_US" << ".5" << 0.5f;
    QTest::newRow("no fraction digits") << "en_US" << "5." << 5.0f;
    QTest::newRow("exponent") << "en_US" << "1.5E3" << 1500.0f;
    QTest::newRow("negative exponent") << "en_US" << "1e-36" << 1e-36f;
    QTest::newRow("nearest float") << "en_US" << "14.2" << 14.2f;
    QTest::newRow("largest float") << "en_US" << "3.4028234e38" << FLT_MAX;
    QTest::newRow("subnormal") << "en_US" << "1e-40" << 1e-40f;
    QTest::newRow("below smallest is zero") << "en_US" << "1e-50" << 0.0f;
    QTest::newRow("far below smallest") << "en_US" << "0.001e-99999999999" << 0.0f;
    QTest::newRow("comma as decimal") << "de_DE" << "1,465" << 1.465f;
    QTest::newRow("comma locale integer") << "de_DE" << "146" << 146.0f;
    // clang-format on
}

void tst_Toolkit::textToFloat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(float, expected);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(TextToFloat(text), expected);
}

void tst_Toolkit::textToFloatRejects_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("empty") << "en_US" << "";
    QTest::newRow("blanks only") << "en_US" << "   ";
    QTest::newRow("letters") << "en_US" << "abc";
    QTest::newRow("trailing letters") << "en_US" << "146MHz";
    QTest::newRow("nan") << "en_US" << "nan";
    QTest::newRow("inf") << "en_US" << "inf";
    QTest::newRow("infinity") << "en_US" << "-Infinity";
    QTest::newRow("hexadecimal") << "en_US" << "0x10";
    QTest::newRow("group separator") << "en_US" << "1,465";
    QTest::newRow("point in comma locale") << "de_DE" << "1.465";
    QTest::newRow("separator alone") << "en_US" << ".";
    QTest::newRow("two separators") << "en_US" << "1.2.3";
    QTest::newRow("exponent without digits") << "en_US" << "1e";
    QTest::newRow("exponent alone") << "en_US" << "e5";
    QTest::newRow("two signs") << "en_US" << "--1";
    QTest::newRow("blank inside") << "en_US" << "14 6";
    QTest::newRow("beyond largest float") << "en_US" << "3.5e38";
    QTest::newRow("negative beyond largest") << "en_US" << "-1e39";
    QTest::newRow("huge exponent") << "en_US" << "1e99999999999";
    // clang-format on
}

void tst_Toolkit::textToFloatRejects()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY_THROWS_EXCEPTION(Failure, TextToFloat(text));
}

void tst_Toolkit::floatToText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("zero") << "en_US" << 0.0f << "0";
    QTest::newRow("negative zero") << "en_US" << -0.0f << "0";
    QTest::newRow("whole number") << "en_US" << 146.0f << "146";
    QTest::newRow("seven digits") << "en_US" << 19.140289f << "19.14029";
    QTest::newRow("nearest of 14.2") << "en_US" << 14.2f << "14.2";
    QTest::newRow("rounded to seven") << "en_US" << 146.123456f << "146.1235";
    QTest::newRow("negative") << "en_US" << -7.127049f << "-7.127049";
    QTest::newRow("below one") << "en_US" << 0.25f << "0.25";
    QTest::newRow("smallest plain") << "en_US" << 0.0001f << "0.0001";
    QTest::newRow("exponent small") << "en_US" << 2.794472e-6f << "2.794472E-06";
    QTest::newRow("largest plain") << "en_US" << 2794474.0f << "2794474";
    QTest::newRow("exponent large") << "en_US" << 12000000.0f << "1.2E+07";
    QTest::newRow("no group separator") << "en_US" << 1220.756f << "1220.756";
    QTest::newRow("comma locale") << "de_DE" << 1220.756f << "1220,756";
    // clang-format on
}

void tst_Toolkit::floatToText()
{
    QFETCH(QString, locale);
    QFETCH(float, value);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FloatToText(value), expected);
}

void tst_Toolkit::floatToTextForWidth_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected"); // what a box of six characters then shows
    // clang-format off
    QTest::newRow("fits") << 48.616f << "48.616";
    QTest::newRow("cut keeps magnitude") << 1220.756f << "1220.7";
    QTest::newRow("cut negative") << -19.14029f << "-19.14";
    QTest::newRow("cut small") << 0.0001234f << "0.0001";
    QTest::newRow("six integer digits") << 123456.7f << "123456";
    QTest::newRow("seven integer digits") << 2794474.0f << "2.8E+6";
    QTest::newRow("exponent small") << 2.794472e-6f << "2.8E-6";
    QTest::newRow("exponent large") << 12000000.0f << "1.2E+7";
    QTest::newRow("negative two-digit exponent") << -2.5e31f << "-3E+31";
    QTest::newRow("negative small plain") << -0.000123f << "-1E-4";
    QTest::newRow("rounding carries") << 9.96e-6f << "1E-5";
    QTest::newRow("subnormal") << 1e-40f << "1E-40";
    // clang-format on
}

void tst_Toolkit::floatToTextForWidth()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(FloatToText(value, 6).left(6), expected);
}

void tst_Toolkit::textRoundTrips_data()
{
    QTest::addColumn<QString>("locale");
    // clang-format off
    QTest::newRow("point") << "en_US";
    QTest::newRow("comma") << "de_DE";
    QTest::newRow("Unicode minus") << "sv_SE";
    // clang-format on
}

// What FloatToText writes, TextToFloat reads back as the same float.
void tst_Toolkit::textRoundTrips()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    for (const float value : {-146.123456f, 14.2f, 2.794472e-6f, -3.4e38f, 1e-40f, 7.0f})
        QCOMPARE(TextToFloat(FloatToText(value)), value);
}

void tst_Toolkit::setTextCutsToMaxLength()
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    box->setObjectName("Text5");
    box->setMaxLength(6);
    SetText(&window, "Text5", "1220.756");
    QCOMPARE(GetText(&window, "Text5"), "1220.7");
}

void tst_Toolkit::multiLineTextKeepsLineBreaks()
{
    QWidget window;
    (new QTextEdit(&window))->setObjectName("Text1");
    const QString text = "first line \r\nsecond  line\r\n";
    SetText(&window, "Text1", text);
    QCOMPARE(GetText(&window, "Text1"), text);
}

void tst_Toolkit::missingControlIsFailure()
{
    QWidget window;
    QVERIFY_THROWS_EXCEPTION(Failure, GetText(&window, "Text3"));
    QVERIFY_THROWS_EXCEPTION(Failure, SetText(&window, "Text3", "1"));
}

void tst_Toolkit::handlerFailureIsReported()
{
    CapturedErrors errors;
    bool laterStepRan = false;
    runHandler([&] {
        TextToFloat("abc");
        laterStepRan = true;
    });
    QCOMPARE(errors.messages, QStringList{"\"abc\" is not a number."});
    QVERIFY(!laterStepRan);
}

QTEST_MAIN(tst_Toolkit)
#include "tst_toolkit.moc"
