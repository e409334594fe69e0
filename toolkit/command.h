// Starting another program: the command starter that handlers call, without a shell. Used by
// the web link window to open an address in the default browser.
#pragma once

#include <QString>

// Splits the command line at blanks into the program and its arguments and starts the program
// directly, with no window, without waiting for it. Gives its task number. A program that
// cannot be started is a Failure.
qint64 StartCommand(const QString &commandLine);
