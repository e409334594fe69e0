// The error report: every failing step of a handler throws a Failure, and runHandler turns it
// into one report. Used by the toolkit operations and by every window's handlers.
#pragma once

#include <QString>
#include <functional>

class Failure
{
public:
    explicit Failure(QString message)
        : m_message(std::move(message))
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

using ErrorSink = std::function<void(const QString &message)>;

// Shows the message as plain text in a message box titled with the application name.
void ReportError(const QString &message);

// The text in double quotes for a message, cut after its first characters and marked with "…"
// when it is long, so that a report about a pasted text stays short.
QString quoted(const QString &text);

// Replaces where reports go (tests record them); returns the previous sink.
ErrorSink setErrorSink(ErrorSink sink);

// Runs a handler's steps; a Failure ends them and is reported, and the program goes on.
void runHandler(const std::function<void()> &steps);
