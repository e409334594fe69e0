#include "calculator/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvar"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
