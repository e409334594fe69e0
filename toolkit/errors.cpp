#include "toolkit/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Typed text goes into messages: shown as rich text, markup in it would be drawn, and deep
// nesting takes minutes to lay out.
void showMessageBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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

QString quoted(const QString &text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return u'"' + text + u'"';
    const qsizetype cut = text[Shown - 1].isHighSurrogate() ? Shown - 1 : Shown;
    return u'"' + text.left(cut) + QStringLiteral("…\"");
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
