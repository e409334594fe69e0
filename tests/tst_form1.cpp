/*
 * Drives Form1 with key strokes and mouse clicks and compares its boxes, stored variables and
 * reported errors with expected texts. The helpers at the top find controls by name, and each data
 * function feeds the test it is named after. Each test function builds its own Form1, so no
 * frequency or result carries over from one row to the next. Where errors matter, a CapturedErrors
 * object stands in for the message box and collects the messages.
 */
#include "calculator/form1.h"
#include "capturederrors.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Element length, radius and spacing, then their unit words. Expected lists for the boxes follow
// this order, while variables() puts the element length last.
const QStringList ResultBoxes{"Text5", "Text7", "Text9", "Text12", "Text13", "Text14"};

QStringList texts(const Form1 &form, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << GetText(&form, name.toLatin1());
    return result;
}

// freq, fm, rad, spac, ele as FloatToText writes them.
QStringList variables(const Form1 &form)
{
    return {FloatToText(form.freq()), FloatToText(form.fm()), FloatToText(form.rad()),
            FloatToText(form.spac()), FloatToText(form.ele())};
}

// Types the text into the frequency box the way the user does, without clicking into it.
void enter(Form1 &form, const QString &text)
{
    // A mouse click would run text3Click and bring back the stored frequency, hence setFocus. With
    // an empty text nothing is typed and the box stays empty.
    auto *box = control<QLineEdit>(&form, "Text3");
    box->setFocus();
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// The click is delivered before mouseClick returns, so callers can read the boxes straight
// afterwards.
void press(Form1 &form, const char *button)
{
    QTest::mouseClick(control<QPushButton>(&form, button), Qt::LeftButton);
}

bool fits(const QLineEdit *box)
{
    // The frame and the margin count on both sides: with a frame of 1 pixel, a box 81 pixels wide
    // leaves 81 - 2 * (1 + 2) = 75 for the text. The height loses the frame only.
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int margin = 2; // QLineEdit's own margin on each side of the text
    const QFontMetrics metrics(box->font());
    return metrics.horizontalAdvance(box->text()) <= box->width() - 2 * (frame + margin)
        && metrics.height() <= box->height() - 2 * frame;
}

// Every line up to the last one with text shows inside the box; a trailing line break
// leaves an empty last line, which may be cut.
bool fits(const QTextEdit *box)
{
    const QTextDocument *document = box->document();
    QTextBlock last = document->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    // The block's rectangle includes its wrapped lines and is measured from the top of the
    // document, so its bottom is the height the text needs without scrolling.
    return document->documentLayout()->blockBoundingRect(last).bottom()
        <= box->viewport()->height();
}

} // namespace

class tst_Form1 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that code formatting through the default QLocale sees
    // the same conventions on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void opensAsDesigned();
    void overlapsShowTheFrontControl_data();
    void overlapsShowTheFrontControl();
    void tabVisitsEveryControlInOrder();
    void textsFitTheirBoxes();
    void resizingMovesNoControl();
    void typingRespectsMaxLength();
    void longPastedFrequencyIsReadWhole();
    void enterAndEscapePressNoButton();
    void computes_data();
    void computes();
    void otherUnitRecomputesFromTheBox();
    void failureLeavesBoxes_data();
    void failureLeavesBoxes();
    void pressAtStartIsDivisionByZero();
    void recall_data();
    void recall();
    void recalledFrequencyFeedsNextComputation();
};

void tst_Form1::opensAsDesigned()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), "Form1");
    QCOMPARE(form.size(), QSize(564, 440)); // 8460 x 6600 twips
    QCOMPARE(texts(form, {"Text3", "Text5", "Text7", "Text9"}),
             QStringList({"00.0", "00.0", "00.0", "00.0"}));
    QCOMPARE(texts(form, {"Text12", "Text13", "Text14"}),
             QStringList({"INCHES", "INCHES", "INCHES"}));
    // The 00.0 in the boxes is design text; the variables start at 0 because nothing has been
    // computed yet.
    QCOMPARE(variables(form), QStringList({"0", "0", "0", "0", "0"}));
    // Picture1 is first in tab order and so holds the focus at the start.
    QCOMPARE(form.focusWidget(), control(&form, "Picture1"));
    // Twips divided by 15: 5640, 1320, 1215 and 375 become 376, 88, 81 and 25.
    QCOMPARE(control(&form, "Text3")->geometry(), QRect(376, 88, 81, 25));
}

// In each pair the front control has the later row in the form's table, so moving a row can turn
// the result round.
void tst_Form1::overlapsShowTheFrontControl_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    // clang-format off
    QTest::newRow("Text3 over Text2")    << "Text3"  << "Text2";
    QTest::newRow("Text5 over Text4")    << "Text5"  << "Text4";
    QTest::newRow("Text7 over Text6")    << "Text7"  << "Text6";
    QTest::newRow("Text9 over Text8")    << "Text9"  << "Text8";
    QTest::newRow("Text13 over Text6")   << "Text13" << "Text6";
    QTest::newRow("Text11 over Text10")  << "Text11" << "Text10";
    // Picture1 ends at 120 + 3855 = 3975 twips and Text6 starts at 3960, so the two share a strip
    // just one pixel wide.
    QTest::newRow("Text6 over Picture1") << "Text6"  << "Picture1";
    // clang-format on
}

void tst_Form1::overlapsShowTheFrontControl()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    Form1 form;
    const QRect overlap = control(&form, front.toLatin1())
                              ->geometry()
                              .intersected(control(&form, back.toLatin1())->geometry());
    // If a layout change pulled the pair apart, the centre of an empty rectangle would say nothing
    // about which control is in front.
    QVERIFY(!overlap.isEmpty());
    // childAt returns the innermost widget at the point, which may lie inside the control; the
    // loop below climbs to the form's direct child, the one that bears the name.
    const QWidget *shown = form.childAt(overlap.center());
    QVERIFY(shown);
    while (shown->parentWidget() != &form) // the viewport of a multi-line box
        shown = shown->parentWidget();
    QCOMPARE(shown->objectName(), front);
}

void tst_Form1::tabVisitsEveryControlInOrder()
{
    Form1 form;
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the loop
    // below dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList visited{form.focusWidget()->objectName()};
    // The form has 19 controls, so the nineteenth Tab goes from Text14 round to Picture1 and the
    // list holds 20 names.
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    const QStringList expected{"Picture1", "Text1",    "Text2",    "Text3",    "Text4",
                               "Text5",    "Text6",    "Text7",    "Text8",    "Text9",
                               "Command1", "Command2", "Command3", "Command4", "Text10",
                               "Text11",   "Text12",   "Text13",   "Text14",   "Picture1"};
    QCOMPARE(visited, expected);
    QCOMPARE(GetText(&form, "Text3"), "00.0"); // reached without a click, so no recall
}

void tst_Form1::textsFitTheirBoxes()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The boxes are found by class, so a text box added to the table is checked without a change
    // here.
    for (const QLineEdit *box : form.findChildren<QLineEdit *>())
        QVERIFY2(fits(box), qPrintable(box->objectName()));
    for (const QTextEdit *box : form.findChildren<QTextEdit *>())
        QVERIFY2(fits(box), qPrintable(box->objectName()));
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        // The caption needs the style's margin on its left and right.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 2 * margin
                     <= button->width(),
                 qPrintable(button->objectName()));
    }
}

void tst_Form1::resizingMovesNoControl()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Keyed by name, so each control is compared with itself whatever order findChildren returns.
    QMap<QString, QRect> before;
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.insert(child->objectName(), child->geometry());
    form.resize(900, 700);
    // Resizing a shown window goes through the window system and may take effect later, so the
    // size is polled before the positions are compared.
    QTRY_COMPARE(form.size(), QSize(900, 700));
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(child->geometry(), before.value(child->objectName()));
}

void tst_Form1::typingRespectsMaxLength()
{
    Form1 form;
    // Typing past the limit drops the surplus: of eight digits the first six stay.
    for (const char *result : {"Text5", "Text7", "Text9"}) {
        auto *box = control<QLineEdit>(&form, result);
        box->clear();
        QTest::keyClicks(box, "12345678");
        QCOMPARE(box->text(), "123456");
    }
    // The frequency box has a maxLength of 0 in the table, which sets no limit: all ten characters
    // arrive.
    enter(form, "12345678.9");
    QCOMPARE(GetText(&form, "Text3"), "12345678.9");
}

// The frequency box has no length limit, not even Qt's default of 32767 characters.
void tst_Form1::longPastedFrequencyIsReadWhole()
{
    CapturedErrors errors;
    Form1 form;
    auto *box = control<QLineEdit>(&form, "Text3");
    // The digits that matter stand at the very end. A box that cut the text at 32767 characters
    // would keep zeros only, and the press would report a division by zero instead of the results
    // for 146.
    const QString pasted = QString(40000, '0') + "146";
    QApplication::clipboard()->setText(pasted);
    // The paste replaces the selection; otherwise the 00.0 would remain in the box.
    box->selectAll();
    box->paste();
    QCOMPARE(box->text(), pasted);
    press(form, "Command1");
    QCOMPARE(errors.messages, QStringList());
    QCOMPARE(texts(form, ResultBoxes),
             QStringList({"19.140", "7.1270", "12.344", "INCHES", "INCHES", "INCHES"}));
}

void tst_Form1::enterAndEscapePressNoButton()
{
    CapturedErrors errors;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    enter(form, "146");
    // Had Return set off the INCHES button, Text5 would read 19.140 instead of 00.0.
    QTest::keyClick(control(&form, "Text3"), Qt::Key_Return);
    QTest::keyClick(control(&form, "Text3"), Qt::Key_Escape);
    QCOMPARE(GetText(&form, "Text5"), "00.0");
    QCOMPARE(errors.messages, QStringList());
}

void tst_Form1::computes_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("button");
    // The order within each list is wavelength, element length, radius, spacing.
    QTest::addColumn<QStringList>("fmEleRadSpac");
    QTest::addColumn<QStringList>("boxes");
    const QStringList inches{"INCHES", "INCHES", "INCHES"}, cm{"CM", "CM", "CM"};
    // clang-format off
    QTest::newRow("146 INCHES")  << "146"  << "Command1" << QStringList{"2.054795", "19.14029", "7.127049", "12.34448"} << QStringList{"19.140", "7.1270", "12.344"} + inches;
    QTest::newRow("146 CM")      << "146"  << "Command2" << QStringList{"2.054795", "48.61644", "18.10274", "31.35503"} << QStringList{"48.616", "18.102", "31.355"} + cm;
    QTest::newRow("28.5 INCHES") << "28.5" << "Command1" << QStringList{"10.52632", "98.05202", "36.51049", "63.23837"} << QStringList{"98.052", "36.510", "63.238"} + inches;
    // The variable holds 160.6258 but the box shows 160.62, as digits beyond the sixth character
    // are cut off. Rounding would give 160.63.
    QTest::newRow("28.5 CM")     << "28.5" << "Command2" << QStringList{"10.52632", "249.0526", "92.73684", "160.6258"} << QStringList{"249.05", "92.736", "160.62"} + cm;
    QTest::newRow("14.2 INCHES") << "14.2" << "Command1" << QStringList{"21.12676", "196.7946", "73.27811", "126.9221"} << QStringList{"196.79", "73.278", "126.92"} + inches;
    QTest::newRow("14.2 CM")     << "14.2" << "Command2" << QStringList{"21.12676", "499.8592", "186.1268", "322.3827"} << QStringList{"499.85", "186.12", "322.38"} + cm;
    QTest::newRow("3.75 INCHES") << "3.75" << "Command1" << QStringList{"80", "745.1954", "277.4798", "480.6116"}       << QStringList{"745.19", "277.47", "480.61"} + inches;
    QTest::newRow("3.75 CM")     << "3.75" << "Command2" << QStringList{"80", "1892.8", "704.8", "1220.756"}            << QStringList{"1892.8", "704.8", "1220.7"} + cm;
    // The minus sign takes up one of the six characters, so a decimal is lost: -19.14 against
    // 19.140.
    QTest::newRow("negative")    << "-146" << "Command1" << QStringList{"-2.054795", "-19.14029", "-7.127049", "-12.34448"} << QStringList{"-19.14", "-7.127", "-12.34"} + inches;
    // 1397241 needs seven characters and changes to exponent form, whereas 520274.6 fits once its
    // fraction is dropped.
    QTest::newRow("huge results in exponent form") << "0.002" << "Command1" << QStringList{"150000", "1397241", "520274.6", "901146.8"} << QStringList{"1.4E6", "520274", "901146"} + inches;
    // In exponent form the box text is rounded, not cut: 2.794483E-05 becomes 2.8E-5, with a
    // shorter exponent as well.
    QTest::newRow("tiny results in exponent form") << "1e8" << "Command1" << QStringList{"3E-06", "2.794483E-05", "1.040549E-05", "1.802294E-05"} << QStringList{"2.8E-5", "1E-5", "1.8E-5"} + inches;
    // clang-format on
}

void tst_Form1::computes()
{
    QFETCH(QString, frequency);
    QFETCH(QString, button);
    QFETCH(QStringList, fmEleRadSpac);
    QFETCH(QStringList, boxes);
    CapturedErrors errors;
    Form1 form;
    enter(form, frequency);
    press(form, button.toLatin1());
    QCOMPARE(errors.messages, QStringList());
    // The typed text goes through the same conversion, so both sides are narrowed to a float
    // before they are compared.
    QCOMPARE(form.freq(), TextToFloat(frequency));
    // mid(1) leaves out the frequency, checked just above; the indices put the row's values into
    // the order of variables(), with the element length last.
    QCOMPARE(variables(form).mid(1),
             QStringList({fmEleRadSpac[0], fmEleRadSpac[2], fmEleRadSpac[3], fmEleRadSpac[1]}));
    QCOMPARE(texts(form, ResultBoxes), boxes);
    QCOMPARE(GetText(&form, "Text3"), frequency); // kept as typed
}

void tst_Form1::otherUnitRecomputesFromTheBox()
{
    Form1 form;
    enter(form, "146");
    press(form, "Command1");
    QCOMPARE(texts(form, ResultBoxes),
             QStringList({"19.140", "7.1270", "12.344", "INCHES", "INCHES", "INCHES"}));
    // Nothing is typed between the two presses: the second reads 146 from the box again and starts
    // from the wavelength, not from the results in inches.
    press(form, "Command2");
    QCOMPARE(texts(form, ResultBoxes),
             QStringList({"48.616", "18.102", "31.355", "CM", "CM", "CM"}));
    enter(form, "28.5");
    press(form, "Command1");
    QCOMPARE(texts(form, ResultBoxes),
             QStringList({"98.052", "36.510", "63.238", "INCHES", "INCHES", "INCHES"}));
}

void tst_Form1::failureLeavesBoxes_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("variables"); // freq, fm, rad, spac, ele after the error
    // Each row starts from a computation of 146 MHz in inches.
    const QStringList before{"146", "2.054795", "7.127049", "12.34448", "19.14029"};
    const QString notNumber = "\"%1\" is not a number.", tooLarge = "\"%1\" is too large a number.";
    const QString byZero = "Division by zero: the frequency must not be 0.";
    const QString overflow
        = "Overflow: the frequency is too small for the dimensions to be computed.";
    // clang-format off
    QTest::newRow("no number")            << "abc"     << "Command1" << notNumber.arg("abc") << before;
    QTest::newRow("empty")                << ""        << "Command2" << notNumber.arg("")    << before;
    // The largest float is about 3.4E+38, so the conversion itself fails and no variable changes,
    // not even the frequency.
    QTest::newRow("beyond largest float") << "1e39"    << "Command1" << tooLarge.arg("1e39") << before;
    // The frequency is stored before the test for zero, so it alone changes; the other four keep
    // the values for 146.
    QTest::newRow("zero")                 << "00.0"    << "Command1" << byZero   << QStringList{"0", "2.054795", "7.127049", "12.34448", "19.14029"};
    // 1e-50 narrows to 0 as a float, so it meets the same test as 00.0.
    QTest::newRow("below smallest float") << "1e-50"   << "Command2" << byZero   << QStringList{"0", "2.054795", "7.127049", "12.34448", "19.14029"};
    // 300 / 1E-37 is 3E+39, beyond a float. The computation stops at the wavelength, and the three
    // dimensions stay as they were.
    QTest::newRow("wavelength INCHES")    << "1E-37"   << "Command1" << overflow << QStringList{"1E-37", "INF", "7.127049", "12.34448", "19.14029"};
    QTest::newRow("wavelength CM")        << "1E-37"   << "Command2" << overflow << QStringList{"1E-37", "INF", "7.127049", "12.34448", "19.14029"};
    // Here the wavelength 3E+38 still fits, but times 0.0881 and 39.37 it reaches about 1.04E+39.
    // Radius and spacing are checked together, so both are infinite, while the element length is
    // not reached.
    QTest::newRow("radius INCHES")        << "1E-36"   << "Command1" << overflow << QStringList{"1E-36", "3E+38", "INF", "INF", "19.14029"};
    // The radius 2.643E+38 fits; multiplied by about 1.732 it gives a spacing of about 4.58E+38,
    // which does not.
    QTest::newRow("spacing CM")           << "1E-35"   << "Command2" << overflow << QStringList{"1E-35", "3E+37", "2.643E+38", "INF", "19.14029"};
    // Radius and spacing pass their check, and the element length, 5E+37 * 0.2366 * 39.37 or about
    // 4.66E+38, is the last value that can fail.
    QTest::newRow("element INCHES")       << "6E-36"   << "Command1" << overflow << QStringList{"6E-36", "5E+37", "1.734248E+38", "3.003822E+38", "INF"};
    QTest::newRow("element CM")           << "1.5E-35" << "Command2" << overflow << QStringList{"1.5E-35", "2E+37", "1.762E+38", "3.05189E+38", "INF"};
    // clang-format on
}

void tst_Form1::failureLeavesBoxes()
{
    QFETCH(QString, frequency);
    QFETCH(QString, button);
    QFETCH(QString, error);
    QFETCH(QStringList, variables);
    CapturedErrors errors;
    Form1 form;
    enter(form, "146");
    press(form, "Command1");
    // The boxes as the good computation left them, unit words included; they must read the same
    // after the failure.
    const QStringList boxes = texts(form, ResultBoxes);
    enter(form, frequency);
    press(form, button.toLatin1());
    QCOMPARE(errors.messages, QStringList{error});
    // The fetched column hides the helper of the same name, so the helper is called with ::.
    QCOMPARE(::variables(form), variables);
    QCOMPARE(texts(form, ResultBoxes), boxes);
    press(form, button.toLatin1()); // the window goes on working
    // The refused text is still in the box, so the second press must report the same error again.
    QCOMPARE(errors.messages, QStringList({error, error}));
}

void tst_Form1::pressAtStartIsDivisionByZero()
{
    CapturedErrors errors;
    Form1 form;
    // The design text 00.0 is a valid number, so the press gets past the conversion and fails at
    // the test for zero.
    press(form, "Command1");
    QCOMPARE(errors.messages, QStringList{"Division by zero: the frequency must not be 0."});
    QCOMPARE(form.freq(), 0.0f);
    QCOMPARE(texts(form, ResultBoxes),
             QStringList({"00.0", "00.0", "00.0", "INCHES", "INCHES", "INCHES"}));
}

void tst_Form1::recall_data()
{
    QTest::addColumn<QString>("computed"); // pressed "INCHES" with this text; empty: no press
    QTest::addColumn<QString>("typed");    // typed afterwards; empty: nothing
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("design text before any computation") << ""           << ""    << "0";
    // Typing alone stores nothing, so the click replaces 146 with the initial 0.
    QTest::newRow("typed before any computation")       << ""           << "146" << "0";
    QTest::newRow("normalised")                         << "146.0"      << ""    << "146";
    QTest::newRow("leading zero goes")                  << "0146"       << ""    << "146";
    // The frequency is kept as a float and written with seven significant digits, which rounds
    // 146.123456 to 146.1235.
    QTest::newRow("seven significant digits")           << "146.123456" << ""    << "146.1235";
    QTest::newRow("typed text replaced")                << "146"        << "50"  << "146";
    // clang-format on
}

void tst_Form1::recall()
{
    QFETCH(QString, computed);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CapturedErrors errors;
    Form1 form;
    if (!computed.isEmpty()) {
        enter(form, computed);
        press(form, "Command1");
    }
    if (!typed.isEmpty())
        enter(form, typed);
    // Taken before the clicks, to show that a recall changes the frequency box and nothing else.
    const QStringList boxes = texts(form, ResultBoxes), before = variables(form);
    auto *box = control<QLineEdit>(&form, "Text3");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), shown);
    QTest::mouseClick(box, Qt::LeftButton); // also when the box has the focus already
    QCOMPARE(box->text(), shown);
    QCOMPARE(texts(form, ResultBoxes), boxes);
    QCOMPARE(variables(form), before);
    QCOMPARE(errors.messages, QStringList());
}

void tst_Form1::recalledFrequencyFeedsNextComputation()
{
    Form1 form;
    enter(form, "146");
    press(form, "Command1");
    enter(form, "50");
    // The click replaces the 50, which was never computed, with the stored 146. The results below
    // are therefore those of 146 MHz in centimetres.
    QTest::mouseClick(control(&form, "Text3"), Qt::LeftButton);
    press(form, "Command2");
    QCOMPARE(texts(form, {"Text5", "Text7", "Text9"}), QStringList({"48.616", "18.102", "31.355"}));
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
