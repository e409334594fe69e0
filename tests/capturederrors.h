// Records error reports in place of the message box while it lives.
#pragma once

#include "toolkit/errors.h"

#include <QStringList>

struct CapturedErrors
{
    CapturedErrors()
        : previous(setErrorSink([this](const QString &message) { messages << message; }))
    {
    }
    ~CapturedErrors() { setErrorSink(previous); }
    CapturedErrors(const CapturedErrors &) = delete;
    CapturedErrors &operator=(const CapturedErrors &) = delete;

    QStringList messages;
    ErrorSink previous;
};
