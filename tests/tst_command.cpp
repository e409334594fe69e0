/*
 * Checks StartCommand in two ways: a recorder script writes down the arguments it receives, and
 * command lines that cannot be started must throw a Failure with the message given in the data
 * row.
 */
#include "toolkit/command.h"
#include "toolkit/errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Command : public QObject
{
    Q_OBJECT

private slots:
    void startsProgramWithoutShell();
    void programThatCannotStartFails_data();
    void programThatCannotStartFails();
};

// The line is split at blanks and nothing in it reaches a shell: quotes, separators and
// substitutions arrive as plain arguments.
void tst_Command::startsProgramWithoutShell()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("recorder");
    const QString record = dir.filePath("record");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script fills a .part file and renames it at the end, so the record appears only when
    // complete and the poll below cannot read half of it.
    script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '"
                 + QFile::encodeName(record) + ".part' && mv '" + QFile::encodeName(record)
                 + ".part' '" + QFile::encodeName(record) + "'\n");
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The double blanks must not produce empty arguments: six are expected.
    const qint64 pid = StartCommand(program + "  a;touch  $(id) \"b c\" `x` |y");
    QVERIFY(pid > 0);
    QTRY_VERIFY(QFile::exists(record));
    QFile result(record);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()),
             "[a;touch]\n[$(id)]\n[\"b]\n[c\"]\n[`x`]\n[|y]\n");
}

void tst_Command::programThatCannotStartFails_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no such program") << "/nonexistent/program argument" << "The program \"/nonexistent/program\" could not be started.";
    QTest::newRow("empty line")      << ""                              << "The command line is empty.";
    QTest::newRow("only blanks")     << "   "                           << "The command line is empty.";
    // clang-format on
}

void tst_Command::programThatCannotStartFails()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    try {
        StartCommand(commandLine);
        // Reached only if nothing was thrown; QFAIL records the failure and returns.
        QFAIL("started");
    } catch (const Failure &failure) {
        QCOMPARE(failure.message(), message);
    }
}

QTEST_MAIN(tst_Command)
#include "tst_command.moc"
