#include "toolkit/command.h"

#include "toolkit/errors.h"

#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// "start.exe" names the system's program that opens an address in the default browser; this
// platform's opener stands in for it.
QStringList platformProgram(const QString &program)
{
    if (program.compare(QLatin1StringView("start.exe"), Qt::CaseInsensitive) != 0)
        return {program};
#if defined(Q_OS_WIN)
    return {QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("start")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("open")};
#else
    return {QStringLiteral("xdg-open")};
#endif
}

} // namespace

qint64 StartCommand(const QString &commandLine)
{
    QStringList arguments = commandLine.split(u' ', Qt::SkipEmptyParts);
    if (arguments.isEmpty())
        throw Failure(QStringLiteral("The command line is empty."));
    const QString program = arguments.takeFirst();
    QStringList invocation = platformProgram(program);
    const bool opener = invocation.first() != program;
    QProcess process;
    process.setProgram(invocation.takeFirst());
    process.setArguments(invocation + arguments);
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *startup) { startup->flags |= CREATE_NO_WINDOW; });
#endif
    qint64 pid = 0;
    if (process.startDetached(&pid))
        return pid;
    // The report names the program that was tried: where the platform's opener stands in for
    // the command line's program, that name would mean nothing to the user.
    const QString tried = quoted(process.program());
    if (opener && !arguments.isEmpty())
        throw Failure(QStringLiteral("%1 could not be opened: the program %2 could not be started.")
                          .arg(quoted(arguments.join(u' ')), tried));
    throw Failure(QStringLiteral("The program %1 could not be started.").arg(tried));
}
