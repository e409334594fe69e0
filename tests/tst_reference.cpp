#include "calculator/form1.h"
#include "capturederrors.h"
#include "reference/form2.h"
#include "reference/form3.h"
#include "reference/web.h"
#include "toolkit/instance.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {

const QStringList ReferenceWindows{"Form2", "Form3", "web"};

// The loaded window of that kind, or null.
QWidget *loaded(const QString &name)
{
    if (name == "Form2")
        return SingleInstance<Form2>().window();
    if (name == "Form3")
        return SingleInstance<Form3>().window();
    if (name == "web")
        return SingleInstance<web>().window();
    return nullptr;
}

void press(QWidget *window, const char *button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

// Opens the window the user's way: "DETAILS" and "WEBSITE" on the main window, "MATCHING
// NOTES" on the notes window.
QWidget *open(Form1 &form1, const QString &name)
{
    if (name == "web") {
        press(&form1, "Command4");
    } else {
        press(&form1, "Command3");
        if (name == "Form3")
            press(loaded("Form2"), "Command1");
    }
    return loaded(name);
}

// The user's close: the window goes, and with it its controls.
void closeByUser(QWidget *window)
{
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Visible windows of the class `name`.
int visibleWindows(const QString &name)
{
    int count = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->metaObject()->className() == name;
    return count;
}

// The text of a text box, or the caption of a label.
QString textOf(const QWidget *window, const QString &name)
{
    if (const auto *label = qobject_cast<const QLabel *>(control(window, name.toLatin1())))
        return label->text();
    return GetText(window, name.toLatin1());
}

// A change the user makes: typing into a text box; labels take no input, so their caption is
// changed directly.
void change(QWidget *window, const QString &name)
{
    QWidget *target = control(window, name.toLatin1());
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText("changed");
    else
        QTest::keyClicks(target, "typed ");
}

// A window with a box of each kind, for the clicks on text boxes.
const Window &boxesDescription()
{
    // clang-format off
    static const Window window{"Boxes", "Boxes", 3000, 2400, Window::Border::Sizeable,
                               PlacedBySystem, {}, {
        // kind         name     left  top  width height text            tab maxLength look
        {Kind::TextBox, "Text1",  150,  150, 1500,  375, "one line",      0, 0,        Standard},
        {Kind::TextBox, "Text2",  150,  750, 1500,  900, "two\r\nlines", 1, 0,        MultiLine},
    }};
    // clang-format on
    return window;
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A directory first on the PATH, holding a fake xdg-open that records its arguments (one line
// per start), or nothing, for a PATH without an opener.
class FakeOpener
{
public:
    explicit FakeOpener(bool withOpener)
        : m_path(qgetenv("PATH"))
    {
        if (withOpener) {
            QFile script(m_dir.filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho \"$#:$*\" >> '"
                         + QFile::encodeName(m_dir.filePath("arguments")) + "'\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~FakeOpener() { qputenv("PATH", m_path); }
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    QStringList starts() const
    {
        QFile file(m_dir.filePath("arguments"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

} // namespace

class tst_Reference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openTwiceGivesOneWindow_data();
    void openTwiceGivesOneWindow();
    void reopenAfterCloseLoadsDesign_data();
    void reopenAfterCloseLoadsDesign();
    void fixedTexts_data();
    void fixedTexts();
    void multiLineTextsFit_data();
    void multiLineTextsFit();
    void captionsFit_data();
    void captionsFit();
    void geometry_data();
    void geometry();
    void webHasFixedFrameAndPlace();
    void tabOrderAndFirstFocus_data();
    void tabOrderAndFirstFocus();
    void programEndsWithItsLastWindow_data();
    void programEndsWithItsLastWindow();
    void closingMainWindowLeavesOthersWorking();
    void linkStartsBrowserCommandEachClick();
    void clicksOnlyOnTheLinkStartTheCommand_data();
    void clicksOnlyOnTheLinkStartTheCommand();
    void clickOnEveryKindOfTextBox_data();
    void clickOnEveryKindOfTextBox();
};

void tst_Reference::initTestCase()
{
    static QtMessageHandler qtTest = nullptr;
    qtTest = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message != "This plugin does not support raise()") // offscreen has no stacking
                qtTest(type, context, message);
        });
}

// SingleInstance is process-wide: no test leaves a reference window open for the next one.
void tst_Reference::cleanup()
{
    for (const QString &name : ReferenceWindows) {
        if (QWidget *window = loaded(name))
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &name : ReferenceWindows)
        QVERIFY2(!loaded(name), qPrintable(name));
}

void tst_Reference::openTwiceGivesOneWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box"); // where the user types; none on web
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("maximised"); // before it was minimised
    // clang-format off
    QTest::newRow("notes")                       << "Form2" << "Text1" << false << false;
    QTest::newRow("matching")                    << "Form3" << "Text1" << false << false;
    QTest::newRow("web link")                    << "web"   << ""      << false << false;
    QTest::newRow("notes, minimised")            << "Form2" << "Text1" << true  << false;
    QTest::newRow("matching, minimised")         << "Form3" << "Text1" << true  << false;
    QTest::newRow("web link, minimised")         << "web"   << ""      << true  << false;
    QTest::newRow("notes, maximised, minimised") << "Form2" << "Text1" << true  << true;
    // clang-format on
}

// The second press finds the window behind the main window or minimised, and brings back the
// same window, in its state from before the minimising, active and with what the user typed.
void tst_Reference::openTwiceGivesOneWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, minimised);
    QFETCH(bool, maximised);
    Form1 form1;
    form1.show();
    QWidget *first = open(form1, window);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QString typed;
    if (!box.isEmpty()) {
        change(first, box);
        typed = GetText(first, box.toLatin1());
        QVERIFY(typed.startsWith("typed "));
    }
    if (maximised)
        first->showMaximized();
    if (minimised)
        first->showMinimized();
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));

    QWidget *second = open(form1, window);
    QCOMPARE(second, first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(first->isMaximized(), maximised);
    QCOMPARE(visibleWindows(window), 1);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    if (!box.isEmpty())
        QCOMPARE(GetText(first, box.toLatin1()), typed);
}

void tst_Reference::reopenAfterCloseLoadsDesign_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // changed before the close
    QTest::addColumn<QString>("focus");   // after the reload; none on web
    // clang-format off
    QTest::newRow("notes, construction notes") << "Form2" << "Text1"      << "Picture1";
    QTest::newRow("notes, disclaimer")         << "Form2" << "Text2"      << "Picture1";
    QTest::newRow("matching")                  << "Form3" << "Text1"      << "Text1";
    QTest::newRow("web link")                  << "web"   << "lblWebPage" << "";
    // clang-format on
}

void tst_Reference::reopenAfterCloseLoadsDesign()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, focus);
    Form1 form1;
    form1.show();
    QWidget *first = open(form1, window);
    QVERIFY(QTest::qWaitForWindowActive(first));
    const QString design = textOf(first, control);
    QWidget *target = ::control(first, control.toLatin1());
    if (target->focusPolicy() != Qt::NoFocus)
        target->setFocus(); // away from the first tab stop, where the reload must put it back
    change(first, control);
    QVERIFY(textOf(first, control) != design);

    QPointer<QWidget> closed = first;
    closeByUser(first);
    QVERIFY(!closed);
    QVERIFY(!loaded(window));

    QWidget *again = open(form1, window);
    QVERIFY(again);
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(textOf(again, control), design);
    QCOMPARE(focusName(), focus);
}

void tst_Reference::fixedTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length"); // a line break counts as two
    QTest::addColumn<int>("lineBreaks");
    QTest::addColumn<QByteArray>("sha256"); // of the exact text, line breaks as "\r\n"
    // clang-format off
    QTest::newRow("construction notes") << "Form2" << "Text1" << 1556 << 30
        << QByteArray("8a118b0945684e8fb100cd204a0e3e892b5f38f4e18b31f74ae6aef39167f7ed");
    QTest::newRow("disclaimer")         << "Form2" << "Text2" << 281  << 5
        << QByteArray("b888e24e1a61b8007e673eb6b99926766c9277b49afa397d746d21668275092e");
    QTest::newRow("matching text")      << "Form3" << "Text1" << 843  << 12
        << QByteArray("24b918937a122bd1b3af5964a8114ab492b9800462e35ad0f7935564de6f5bd0");
    // clang-format on
}

void tst_Reference::fixedTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, length);
    QFETCH(int, lineBreaks);
    QFETCH(QByteArray, sha256);
    Form1 form1;
    const QString text = GetText(open(form1, window), box.toLatin1());
    QCOMPARE(text.size(), length);
    QCOMPARE(text.count("\r\n"), lineBreaks);
    QVERIFY(text.endsWith("\r\n"));
    QCOMPARE(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex(), sha256);
}

void tst_Reference::multiLineTextsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("lastLineWraps");
    // clang-format off
    QTest::newRow("construction notes") << "Form2" << "Text1" << false;
    QTest::newRow("disclaimer")         << "Form2" << "Text2" << false;
    QTest::newRow("matching text")      << "Form3" << "Text1" << true;
    // clang-format on
}

// At 96 DPI with the default font, each text shows whole in its box, wrapped between words.
void tst_Reference::multiLineTextsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, lastLineWraps);
    Form1 form1;
    QWidget *shown = open(form1, window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const auto *edit = control<QTextEdit>(shown, box.toLatin1());
    QCOMPARE(edit->verticalScrollBar()->maximum(), 0);
    QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(edit->verticalScrollBar()->isVisible(), false);
    const QTextBlock lastLine = edit->document()->lastBlock().previous();
    QCOMPARE(lastLine.layout()->lineCount() > 1, lastLineWraps);
}

void tst_Reference::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");
    // clang-format off
    QTest::newRow("instruction") << "web" << "Label1"     << 2;
    QTest::newRow("click below") << "web" << "Label2"     << 1;
    QTest::newRow("link")        << "web" << "lblWebPage" << 1;
    // clang-format on
}

void tst_Reference::captionsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, lines);
    Form1 form1;
    const auto *caption = control<QLabel>(open(form1, window), label.toLatin1());
    const QFontMetrics metrics(caption->font());
    const int needed = caption->heightForWidth(caption->width());
    QVERIFY2(needed <= caption->height(), qPrintable(QString::number(needed)));
    QCOMPARE(needed / metrics.height(), lines);
    for (const QString &word : caption->text().split(' '))
        QVERIFY2(metrics.horizontalAdvance(word) <= caption->width(), qPrintable(word));
}

void tst_Reference::geometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // in the window's client area
    // clang-format off
    QTest::newRow("notes, diagram")      << "Form2" << QSize(690, 418) << "Picture1"   << QRect(8,   8,   417, 289);
    QTest::newRow("notes, notes column") << "Form2" << QSize(690, 418) << "Text1"      << QRect(432, 8,   249, 401);
    QTest::newRow("notes, disclaimer")   << "Form2" << QSize(690, 418) << "Text2"      << QRect(8,   312, 417, 97);
    // within the diagram's inner area, which starts inside its 2 pixel frame
    QTest::newRow("notes, button")       << "Form2" << QSize(690, 418) << "Command1"   << QRect(298, 18,  105, 33);
    QTest::newRow("matching")            << "Form3" << QSize(515, 269) << "Text1"      << QRect(8,   16,  489, 249);
    QTest::newRow("web link, link")      << "web"   << QSize(221, 123) << "lblWebPage" << QRect(35,  89,  147, 17);
    // clang-format on
}

// Geometry in pixels at 96 DPI; a larger window moves and resizes no control.
void tst_Reference::geometry()
{
    QFETCH(QString, window);
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    Form1 form1;
    QWidget *shown = open(form1, window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->size(), client);
    const QWidget *widget = ::control(shown, control.toLatin1());
    const auto placeInWindow
        = [&] { return QRect(widget->mapTo(shown, QPoint(0, 0)), widget->size()); };
    QCOMPARE(placeInWindow(), place);
    if (shown->minimumSize() != shown->maximumSize()) {
        shown->resize(900, 700);
        QTRY_COMPARE(shown->size(), QSize(900, 700));
        QCOMPARE(placeInWindow(), place);
    }
}

void tst_Reference::webHasFixedFrameAndPlace()
{
    Form1 form1;
    QWidget *window = open(form1, "web");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), "Web Page Link");
    QCOMPARE(window->geometry(), QRect(142, 113, 221, 123)); // client corner at 2130,1695 twips
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    window->move(400, 300); // the user drags it elsewhere
    QTRY_COMPARE(window->pos(), QPoint(400, 300));
    closeByUser(window);
    window = open(form1, "web");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), QRect(142, 113, 221, 123));
}

void tst_Reference::tabOrderAndFirstFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("visited"); // the first focus, then after each Tab
    // clang-format off
    QTest::newRow("notes")    << "Form2" << QStringList{"Picture1", "Text1", "Text2", "Command1", "Picture1"};
    QTest::newRow("matching") << "Form3" << QStringList{"Text1", "Text1"};
    QTest::newRow("web link") << "web"   << QStringList{"", ""};
    // clang-format on
}

void tst_Reference::tabOrderAndFirstFocus()
{
    QFETCH(QString, window);
    QFETCH(QStringList, visited);
    Form1 form1;
    form1.show();
    QWidget *shown = open(form1, window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QStringList actual{focusName()};
    while (actual.size() < visited.size()) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : shown, Qt::Key_Tab);
        actual << focusName();
    }
    QCOMPARE(actual, visited);
}

void tst_Reference::programEndsWithItsLastWindow_data()
{
    QTest::addColumn<QStringList>("closingOrder"); // all four windows open
    // clang-format off
    QTest::newRow("main window first") << QStringList{"Form1", "Form2", "Form3", "web"};
    QTest::newRow("main window last")  << QStringList{"web", "Form3", "Form2", "Form1"};
    QTest::newRow("notes last")        << QStringList{"Form3", "Form1", "web", "Form2"};
    QTest::newRow("matching last")     << QStringList{"Form2", "web", "Form1", "Form3"};
    QTest::newRow("web link last")     << QStringList{"Form1", "Form3", "Form2", "web"};
    // clang-format on
}

// No window owns another: each close leaves the others open, and the program's event loop
// ends with the last one, whichever it is.
void tst_Reference::programEndsWithItsLastWindow()
{
    QFETCH(QStringList, closingOrder);
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    open(form1, "Form3");
    open(form1, "web");
    QStringList closed;
    QList<bool> othersOpen;
    QTimer nextClose; // one close for each pass of the event loop
    connect(&nextClose, &QTimer::timeout, [&] {
        const QString name = closingOrder.at(closed.size());
        (name == "Form1" ? &form1 : loaded(name))->close();
        closed << name;
        bool visible = true;
        for (const QString &other : closingOrder.mid(closed.size()))
            visible = visible && visibleWindows(other) == 1;
        othersOpen << visible;
        if (closed.size() == closingOrder.size())
            nextClose.stop();
    });
    nextClose.start(0);
    QTimer hung;
    hung.setSingleShot(true);
    connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    hung.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(closed, closingOrder); // nothing ended the program before the last close
    QCOMPARE(othersOpen, QList<bool>({true, true, true, true}));
}

void tst_Reference::closingMainWindowLeavesOthersWorking()
{
    Form1 form1;
    form1.show();
    QWidget *notes = open(form1, "Form2");
    QVERIFY(QTest::qWaitForWindowActive(notes));
    closeByUser(&form1);
    QVERIFY(notes->isVisible());
    press(notes, "Command1");
    QWidget *matching = loaded("Form3");
    QVERIFY(matching);
    QVERIFY(QTest::qWaitForWindowActive(matching));
}

void tst_Reference::linkStartsBrowserCommandEachClick()
{
#ifndef Q_OS_LINUX
    QSKIP("the fake opener stands in for xdg-open");
#endif
    FakeOpener opener(true);
    CapturedErrors errors;
    Form1 form1;
    QWidget *window = open(form1, "web");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *link = control<QLabel>(window, "lblWebPage");
    QTest::mouseClick(link, Qt::LeftButton);
    QTRY_COMPARE(opener.starts().size(), 1);
    QTest::mouseClick(link, Qt::LeftButton);
    QTRY_COMPARE(opener.starts().size(), 2);
    const QString once = "1:" + link->text() + "/"; // one argument: the address and "/"
    QCOMPARE(opener.starts(), QStringList({once, once}));
    QCOMPARE(once, QStringLiteral("1:%1/").arg(QLatin1StringView(WebPageAddress)));
    QCOMPARE(errors.messages, QStringList());
}

void tst_Reference::clicksOnlyOnTheLinkStartTheCommand_data()
{
    QTest::addColumn<QString>("target"); // empty: the window's background
    QTest::addColumn<int>("reports");
    // clang-format off
    QTest::newRow("instruction") << "Label1"     << 0;
    QTest::newRow("click below") << "Label2"     << 0;
    QTest::newRow("background")  << ""           << 0;
    QTest::newRow("link")        << "lblWebPage" << 1;
    // clang-format on
}

// With no opener on the PATH, each start of the browser command is one error report, so a
// click that starts nothing reports nothing. The program goes on after the report.
void tst_Reference::clicksOnlyOnTheLinkStartTheCommand()
{
    QFETCH(QString, target);
    QFETCH(int, reports);
    FakeOpener noOpener(false);
    CapturedErrors errors;
    Form1 form1;
    QWidget *window = open(form1, "web");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (target.isEmpty()) {
        const QPoint background(5, 5);
        QVERIFY(!window->childAt(background));
        QTest::mouseClick(window, Qt::LeftButton, {}, background);
    } else {
        QTest::mouseClick(control(window, target.toLatin1()), Qt::LeftButton);
    }
    QCOMPARE(errors.messages.size(), reports);
    if (reports > 0) // names the program that was tried and the address, not "start.exe"
        QCOMPARE(errors.messages.first(),
                 QStringLiteral("\"%1/\" could not be opened: the program \"xdg-open\" could "
                                "not be started.")
                     .arg(QLatin1StringView(WebPageAddress)));
    QVERIFY(window->isVisible());
    QCOMPARE(loaded("web"), window);
}

void tst_Reference::clickOnEveryKindOfTextBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("press"); // in the box's coordinates
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    // clang-format off
    QTest::newRow("one line")                     << "Text1" << QPoint(50, 12) << QPoint(50, 12) << 1;
    QTest::newRow("one line, released off")       << "Text1" << QPoint(50, 12) << QPoint(50, 40) << 0;
    QTest::newRow("several lines")                << "Text2" << QPoint(50, 30) << QPoint(60, 40) << 1;
    QTest::newRow("several lines, on its border") << "Text2" << QPoint(0, 30)  << QPoint(0, 30)  << 1;
    QTest::newRow("several lines, released off")  << "Text2" << QPoint(50, 30) << QPoint(50, 70) << 0;
    // clang-format on
}

// A press and release of the left button over a text box is a click, whichever of the box's
// widgets lies under the pointer: a multi-line box has its inside on a viewport.
void tst_Reference::clickOnEveryKindOfTextBox()
{
    QFETCH(QString, box);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    QWidget window;
    buildWindow(boxesDescription(), &window);
    QWidget *target = control(&window, box.toLatin1());
    int calls = 0;
    onClick(target, [&calls] { ++calls; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The widget under the press gets both events, as when the mouse is grabbed.
    QWidget *reached = window.childAt(target->mapTo(&window, press));
    QVERIFY(reached == target || target->isAncestorOf(reached));
    QTest::mousePress(reached, Qt::LeftButton, {}, reached->mapFrom(target, press));
    QTest::mouseRelease(reached, Qt::LeftButton, {}, reached->mapFrom(target, release));
    QCOMPARE(calls, clicks);
}

QTEST_MAIN(tst_Reference)
#include "tst_reference.moc"
