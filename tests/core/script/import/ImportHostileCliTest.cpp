/*
 * Runs the command-line program as a child process against hostile input: a locked PDF, a day
 * argument full of control bytes, and a long Fountain script interrupted with SIGINT. Each case
 * checks the exit status and code, the stderr text, and where it matters that the production
 * file's bytes are unchanged. Every test gets its own temporary directory holding the settings
 * file and the production that SetUp creates with the "new" command. Every launch must go through
 * start so that both stay inside that directory.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "script/readers/ReaderTestFiles.h"

namespace kestrix::test {
namespace {

// The command line against hostile input: the PDF library's diagnostics stay
// off stderr, and Ctrl+C stops an import with nothing written.
class ImportHostileCli : public ::testing::Test {
protected:
    // Every test needs an existing production to import into; a failed "new" stops the test here
    // and shows its stderr instead of letting later imports fail for an unrelated reason.
    void SetUp() override {
        QProcess created;
        start(created, {QStringLiteral("new"), production(), QStringLiteral("--title"), QStringLiteral("Radio Days")});
        created.waitForFinished(120000);
        ASSERT_EQ(created.exitCode(), 0) << created.readAllStandardError().toStdString();
    }

    // Passing --settings with a file in the temporary directory keeps the child away from any real
    // user settings; the working directory is set for the same reason.
    void start(QProcess& process, const QStringList& arguments) {
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
    }

    QString production() const { return dir.filePath(QStringLiteral("Radio.kestrixss")); }

    QTemporaryDir dir;
};

TEST_F(ImportHostileCli, ThePdfLibrarySaysNothingOnStderr) {
    // Both passwords must fail with the program's own message, while the PDF library's own wording
    // ("Incorrect password", "Error:") must not reach stderr; 128 characters is one past the
    // stated 127 limit.
    const struct {
        QString password;
        const char* message;
    } cases[] = {
        {QStringLiteral("wrong"), "The pdf is encrypted and the entered password was incorrect."},
        {QString(128, QLatin1Char('x')), "The password is too long: a pdf password has at most 127 characters."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.message);
        QProcess import;
        // Each case starts a fresh process, so one case's output cannot leak into the next one's
        // stderr.
        start(import, {QStringLiteral("import"), production(), ownFixture(QStringLiteral("one-scene-locked.pdf")),
                       QStringLiteral("--password"), entry.password});
        import.waitForFinished(120000);
        const QString err = QString::fromUtf8(import.readAllStandardError());
        EXPECT_EQ(import.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(import.exitCode(), 1);
        EXPECT_TRUE(err.contains(QLatin1String(entry.message))) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Incorrect password"))) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Error:"))) << err.toStdString();
    }
}

// Arguments echoed in a message cannot move the cursor or clear the terminal.
TEST_F(ImportHostileCli, ControlCharactersInEchoedArgumentsAreEscaped) {
    QProcess import;
    // The escape and bell bytes in the day value would act on a terminal if written raw; the test
    // expects them echoed as literal backslash-x text, and the exit code 1 shows the argument is
    // still rejected.
    start(import, {QStringLiteral("import"), production(), ownFixture(QStringLiteral("one-scene.pdf")),
                   QStringLiteral("--day"), QStringLiteral("Day\x1b[2J\x1b]0;owned\x07 1")});
    import.waitForFinished(120000);
    const QByteArray err = import.readAllStandardError();
    EXPECT_EQ(import.exitCode(), 1);
    EXPECT_FALSE(err.contains('\x1b')) << err.toStdString();
    EXPECT_FALSE(err.contains('\x07')) << err.toStdString();
    EXPECT_TRUE(err.contains("Day\\x1b[2J\\x1b]0;owned\\x07 1")) << err.toStdString();
}

// Whether the process catches SIGINT, from /proc: its handler is in place.
bool catchesInterrupt(qint64 pid) {
    // The SigCgt line of /proc/<pid>/status is a hex mask of caught signals, with signal n at bit
    // n-1; a missing file, for example after the process has exited, reads as "not caught".
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (SIGINT - 1))) != 0;
    return false;
}

TEST_F(ImportHostileCli, CtrlCStopsAnImportWithNothingWritten) {
    // Three thousand scenes make the import long enough to still be running when the signal
    // arrives; each scene has its own number so none merge.
    QByteArray script;
    for (int scene = 1; scene <= 3000; ++scene)
        script += "INT. PLACE " + QByteArray::number(scene) + " - DAY #" + QByteArray::number(scene) +
                  "#\n\nSomething happens.\n\nANNA\nA line.\n\n";
    const QString scriptPath = dir.filePath(QStringLiteral("long.fountain"));
    ASSERT_TRUE(writeFile(scriptPath, script));
    // The production's bytes before the import are the baseline for checking that a cancelled
    // import writes nothing.
    const QByteArray before = fileBytes(production());

    QProcess import;
    start(import, {QStringLiteral("import"), production(), scriptPath});
    ASSERT_TRUE(import.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // Polling every 5 ms until the handler is installed keeps SIGINT from arriving while the
    // default action would still end the process abnormally; the loop also stops if the child
    // exits or after 60 seconds.
    while (!catchesInterrupt(import.processId()) && import.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(5);
    // If the import ended before the signal could be sent, the cancellation path was never
    // exercised, so the test stops instead of passing vacuously.
    ASSERT_EQ(import.state(), QProcess::Running) << "the import ended before Ctrl+C";
    ::kill(pid_t(import.processId()), SIGINT);
    import.waitForFinished(120000);

    const QString err = QString::fromUtf8(import.readAllStandardError());
    // A normal exit with code 1 shows the handler turned SIGINT into an orderly cancellation
    // rather than the process being killed by the signal.
    EXPECT_EQ(import.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(import.exitCode(), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("The import was cancelled; nothing was written."))) << err.toStdString();
    EXPECT_EQ(fileBytes(production()), before);
}

}  // namespace
}  // namespace kestrix::test
