#include "calculator/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program reads no command line: Qt is handed the program's name alone, so that none
    // of its own options (-style, -qwindowtitle, -reverse, ...) applies.
    char name[] = "tolvar";
    char *arguments[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int count = 1;
    QApplication app(count, arguments);
    QApplication::setApplicationName(QStringLiteral("tolvar"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
