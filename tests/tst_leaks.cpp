// Opening and closing each reference window many times leaves no widget behind; in the
// sanitizer build LeakSanitizer checks at exit that no memory is left either.
#include "calculator/form1.h"
#include "reference/form2.h"
#include "reference/form3.h"
#include "reference/web.h"
#include "toolkit/instance.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int Rounds = 1000;

// Clicks the opener on `owner`, then closes the window it opened as the user does.
template <typename Form>
bool openAndClose(QWidget *owner, const char *opener)
{
    QTest::mouseClick(control<QPushButton>(owner, opener), Qt::LeftButton);
    Form *window = SingleInstance<Form>().window();
    if (!window || !window->isVisible())
        return false;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !SingleInstance<Form>().window();
}

} // namespace

class tst_Leaks : public QObject
{
    Q_OBJECT

private slots:
    void openAndCloseEachWindow();
};

void tst_Leaks::openAndCloseEachWindow()
{
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    const qsizetype start = QApplication::topLevelWidgets().size();

    for (int i = 0; i < Rounds; ++i)
        QVERIFY2(openAndClose<Form2>(&form1, "Command3"), qPrintable(QString::number(i)));
    QCOMPARE(QApplication::topLevelWidgets().size(), start);

    for (int i = 0; i < Rounds; ++i)
        QVERIFY2(openAndClose<web>(&form1, "Command4"), qPrintable(QString::number(i)));
    QCOMPARE(QApplication::topLevelWidgets().size(), start);

    QTest::mouseClick(control<QPushButton>(&form1, "Command3"), Qt::LeftButton);
    Form2 *form2 = SingleInstance<Form2>().window();
    QVERIFY(form2);
    for (int i = 0; i < Rounds; ++i)
        QVERIFY2(openAndClose<Form3>(form2, "Command1"), qPrintable(QString::number(i)));
    form2->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), start);
}

QTEST_MAIN(tst_Leaks)
#include "tst_leaks.moc"
