// The program as shipped, in an application that reports when its windows are first painted.
#include "bench/paintclock.h"
#include "calculator/form1.h"

int main(int argc, char *argv[])
{
    PaintClock app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvar"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
