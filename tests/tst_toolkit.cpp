/*
 * Tests the conversion between text and float in several locales, the access to controls by object
 * name, and the report made when a handler fails. The conversion tests are table driven: a slot
 * ending in _data fills rows, and the slot of the same name without the ending runs once per row.
 * Those tests pass the locale through QLocale's process-wide default, which is set before the
 * conversion and put back after each run. The later tests build small windows of their own, and
 * the last one lets a real modal message box open and closes it from a timer.
 */
#include "capturederrors.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cfloat>
#include <cmath>

class tst_Toolkit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also a failed one, so a
    // row's default locale cannot leak into tests that set none.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // Qt Test finds the table by name, so a test and its _data slot have to be renamed together.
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
    void reportShowsTypedTextPlainAndShort_data();
    void reportShowsTypedTextPlainAndShort();
};

// Values in a row follow the order of the columns, and their types must match exactly: the f
// suffix is needed because a double does not fit a float column.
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
    // Floats this large lie about 2e31 apart, and this text is less than half a step below
    // FLT_MAX, so it rounds to FLT_MAX and is not an overflow.
    QTest::newRow("largest float") << "en_US" << "3.4028234e38" << FLT_MAX;
    QTest::newRow("subnormal") << "en_US" << "1e-40" << 1e-40f;
    // Underflow is no failure: 1e-50 is far below the smallest subnormal, about 1.4e-45, and gives
    // 0, whereas a number beyond the largest float is rejected.
    QTest::newRow("below smallest is zero") << "en_US" << "1e-50" << 0.0f;
    // The exponent does not fit a 32-bit integer, yet the result must still be zero and not an
    // error or a wrapped exponent.
    QTest::newRow("far below smallest") << "en_US" << "0.001e-99999999999" << 0.0f;
    QTest::newRow("comma as decimal") << "de_DE" << "1,465" << 1.465f;
    QTest::newRow("comma locale integer") << "de_DE" << "146" << 146.0f;
    QTest::newRow("Arabic-Indic digits") << "ar_EG" << "\u0661\u0664\u0666\u066b\u0665" << 146.5f;
    QTest::newRow("Devanagari digits") << "hi_IN" << "\u0967\u096a\u096c" << 146.0f;
    // The digits 1, 4 and 6 as mathematical bold digits. Each takes two UTF-16 units, so looking
    // at single QChars would find no digit. They also show that digits need not belong to the
    // locale's script.
    QTest::newRow("digits beyond 16 bits") << "en_US" << "\U0001d7cf\U0001d7d2\U0001d7d4" << 146.0f;
    // clang-format on
}

void tst_Toolkit::textToFloat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(float, expected);
    QLocale::setDefault(QLocale(locale));
    // QCOMPARE allows floats a relative difference of about 1 in 100000, but an expected 0 is
    // matched by zero alone.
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
    // Group separators are refused, not skipped: the same text is 1.465 in de_DE, so reading it as
    // 1465 here would hide a mix-up of locales.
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
    // Signs with a numeric value that are no decimal digits.
    QTest::newRow("superscript") << "en_US" << "146\u00b2";
    QTest::newRow("superscript exponent") << "en_US" << "1e\u00b2";
    QTest::newRow("subscript") << "en_US" << "14\u2083";
    // The escape takes exactly four hex digits, so this is U+2460 followed by "46"; the next row
    // is likewise U+2776 followed by "14".
    QTest::newRow("circled") << "en_US" << "\u246046";
    QTest::newRow("dingbat") << "en_US" << "\u277614";
    QTest::newRow("Ethiopic number signs") << "en_US" << "\u1369\u1370";
    QTest::newRow("Roman numeral") << "en_US" << "\u216b";
    QTest::newRow("fraction") << "en_US" << "1\u00bd";
    // 0xd835 is the first half of the pairs used for the bold digits above; without its second
    // half it must not count as a digit.
    QTest::newRow("lone surrogate") << "en_US" << (QStringLiteral("1") + QChar(0xd835));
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
    // The sign of a negative zero is dropped.
    QTest::newRow("negative zero") << "en_US" << -0.0f << "0";
    QTest::newRow("whole number") << "en_US" << 146.0f << "146";
    QTest::newRow("seven digits") << "en_US" << 19.140289f << "19.14029";
    QTest::newRow("nearest of 14.2") << "en_US" << 14.2f << "14.2";
    QTest::newRow("rounded to seven") << "en_US" << 146.123456f << "146.1235";
    QTest::newRow("negative") << "en_US" << -7.127049f << "-7.127049";
    QTest::newRow("below one") << "en_US" << 0.25f << "0.25";
    QTest::newRow("smallest plain") << "en_US" << 0.0001f << "0.0001";
    QTest::newRow("exponent small") << "en_US" << 2.794472e-6f << "2.794472E-06";
    // Seven integer digits are still written plainly; the eight of 12000000 in the next row call
    // for the exponent form.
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
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected"); // the whole text for a box of six characters
    // clang-format off
    QTest::newRow("fits")                      << "en_US" << 48.616f      << "48.616";
    // The text is cut, not rounded: 1220.756 becomes 1220.7, not 1220.8.
    QTest::newRow("cut keeps magnitude")       << "en_US" << 1220.756f    << "1220.7";
    QTest::newRow("cut negative")              << "en_US" << -19.14029f   << "-19.14";
    QTest::newRow("six integer digits")        << "en_US" << 123456.7f    << "123456";
    // The minus leaves room for five digits, and "-12345" would be wrong by a factor of ten, so
    // the exponent form takes over.
    QTest::newRow("six digits and a minus")    << "en_US" << -123456.7f   << "-1.2E5";
    // A plain cut gives "0.0001" with one significant digit, while "1.2E-4" holds two in the same
    // six characters.
    QTest::newRow("cut would keep one digit")  << "en_US" << 0.0001234f   << "1.2E-4";
    QTest::newRow("seven integer digits")      << "en_US" << 2794474.0f   << "2.79E6";
    QTest::newRow("exponent small")            << "en_US" << 2.794472e-6f << "2.8E-6";
    QTest::newRow("exponent large")            << "en_US" << 12000000.0f  << "1.2E7";
    // "-2.5E31" needs seven characters, so one digit has to go and the value is rounded to 3E31.
    QTest::newRow("negative two-digit exponent") << "en_US" << -2.5e31f   << "-3E31";
    QTest::newRow("negative small plain")      << "en_US" << -0.000123f   << "-1E-4";
    // Three digits, "9.96E-6", are one character too long. Rounded to two, the value carries to
    // 1.0E-5, and the trailing zero is dropped.
    QTest::newRow("rounding carries")          << "en_US" << 9.96e-6f     << "1E-5";
    QTest::newRow("subnormal")                 << "en_US" << 1e-40f       << "1E-40";
    QTest::newRow("smallest negative")         << "en_US" << -1.4e-45f    << "-1E-45";
    QTest::newRow("comma")                     << "de_DE" << 1220.756f    << "1220,7";
    QTest::newRow("sv_SE exponent")            << "sv_SE" << 2.794472e-6f << "2,8E\u22126";
    QTest::newRow("sv_SE negative exponent form") << "sv_SE" << -2.5e31f  << "\u22123E31";
    QTest::newRow("sv_SE minus")               << "sv_SE" << -19.14029f   << "\u221219,14";
    QTest::newRow("ar_EG cut minus")           << "ar_EG" << -19.14029f   << "-\u0661\u0669\u066b\u0661\u0664";
    QTest::newRow("ar_EG short minus")         << "ar_EG" << -7.0f        << "-\u0667";
    QTest::newRow("ar_EG two-digit exponent")  << "ar_EG" << -2.5e31f     << "-\u0663E\u0663\u0661";
    QTest::newRow("ar_EG small")               << "ar_EG" << -2.79e-33f   << "-\u0663E-\u0663\u0663";
    QTest::newRow("fa_IR two-digit exponent")  << "fa_IR" << -2.5e31f     << "-\u06f3E\u06f3\u06f1";
    QTest::newRow("fa_IR cut minus")           << "fa_IR" << -19.14029f   << "-\u06f1\u06f9\u066b\u06f1\u06f4";
    // The plain cut "-0.001" stays here: "-1.2E-3" is too long, and "-1E-3" would hold no more
    // digits.
    QTest::newRow("fa_IR small")               << "fa_IR" << -0.001234f   << "-\u06f0\u066b\u06f0\u06f0\u06f1";
    // clang-format on
}

// The whole text fits the box, keeps sign and magnitude and reads back in the same locale.
void tst_Toolkit::floatToTextForWidth()
{
    QFETCH(QString, locale);
    QFETCH(float, value);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    const QString text = FloatToText(value, 6);
    QCOMPARE(text, expected);
    const float read = TextToFloat(text);
    // The wide tolerance allows for rows that keep a single digit: -2.5e31 reads back as -3e31, a
    // ratio of 1.2. The division requires that no row has the value 0.
    QVERIFY2(std::signbit(read) == std::signbit(value) && std::abs(read / value - 1) < 0.5,
             qPrintable(QString::number(read)));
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
    // Covers both signs, plain and exponent forms, a value near the largest float and a subnormal.
    // In sv_SE the Unicode minus also appears in the exponent.
    for (const float value : {-146.123456f, 14.2f, 2.794472e-6f, -3.4e38f, 1e-40f, 7.0f})
        QCOMPARE(TextToFloat(FloatToText(value)), value);
}

void tst_Toolkit::setTextCutsToMaxLength()
{
    QWidget window;
    // The window owns the box and deletes it at the end of the test.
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
    // QTextEdit hands its line breaks back as a bare \n, so the comparison holds only if GetText
    // returns \r\n, including the break at the very end. The blanks before a break and the double
    // blank must survive too.
    const QString text = "first line \r\nsecond  line\r\n";
    SetText(&window, "Text1", text);
    QCOMPARE(GetText(&window, "Text1"), text);
}

void tst_Toolkit::missingControlIsFailure()
{
    // The window has no children, so both reading and writing must throw instead of passing over
    // the unknown name.
    QWidget window;
    QVERIFY_THROWS_EXCEPTION(Failure, GetText(&window, "Text3"));
    QVERIFY_THROWS_EXCEPTION(Failure, SetText(&window, "Text3", "1"));
}

void tst_Toolkit::handlerFailureIsReported()
{
    CapturedErrors errors;
    bool laterStepRan = false;
    // The Failure leaves the lambda at the conversion, which skips the next step, and must end
    // inside runHandler: if it came through, the checks below would not be reached.
    runHandler([&] {
        TextToFloat("abc");
        laterStepRan = true;
    });
    QCOMPARE(errors.messages, QStringList{"\"abc\" is not a number."});
    QVERIFY(!laterStepRan);
}

void tst_Toolkit::reportShowsTypedTextPlainAndShort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString notNumber = "\"%1\" is not a number.";
    // 180 characters of markup, of which the report keeps the first 40 and an ellipsis.
    const QString table = QString("<table><tr><td>").repeated(12);
    // clang-format off
    QTest::newRow("bold")   << "<b>x</b>1"      << notNumber.arg("<b>x</b>1");
    QTest::newRow("image")  << "<img src=x>146" << notNumber.arg("<img src=x>146");
    QTest::newRow("nested tables") << table     << "\"" + table.left(40) + "…\" is not a number.";
    QTest::newRow("long")   << QString("a ").repeated(16000) << "\"" + QString("a ").repeated(20) + "…\" is not a number.";
    // 39 letters and one pair make 41 UTF-16 units. A cut after 40 would split the pair, so the
    // whole pair goes and 39 letters remain.
    QTest::newRow("surrogate pair at the cut") << QString(39, 'x') + "\U0001d7cf" << "\"" + QString(39, 'x') + "…\" is not a number.";
    // clang-format on
}

// The real message box: typed markup stays as typed, and a long text gives a box that fits
// the screen.
void tst_Toolkit::reportShowsTypedTextPlainAndShort()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QString shown;
    // Starts as something other than PlainText, so the check below cannot pass unless the timer
    // has seen a box.
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
    // Has to be set up before runHandler, which blocks while the modal box is open; the timer then
    // fires in the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // With no box found, this stays empty and the comparison with the message fails.
        shown = box->text();
        format = box->textFormat();
        size = box->sizeHint();
        // Closes the box so that runHandler can return; everything needed from it is read before.
        box->accept();
    });
    runHandler([&] { TextToFloat(typed); });
    QCOMPARE(shown, message);
    QCOMPARE(format, Qt::PlainText);
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
}

// Also creates the application object, without which no widget could be built.
QTEST_MAIN(tst_Toolkit)
#include "tst_toolkit.moc"
