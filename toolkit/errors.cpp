#include "toolkit/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showMessageBox(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

ErrorSink &currentSink()
{
    static ErrorSink sink = showMessageBox;
    return sink;
}

} // namespace

void ReportError(const QString &message)
{
    currentSink()(message);
}

ErrorSink setErrorSink(ErrorSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

void runHandler(const std::function<void()> &steps)
{
    try {
        steps();
    } catch (const Failure &failure) { // an exception must never reach Qt's event loop
        ReportError(failure.message());
    }
}
