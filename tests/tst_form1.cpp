#include "calculator/form1.h"
#include "capturederrors.h"
#include "toolkit/window.h"
#include <QTest>
class tst_Form1 : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
};
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
