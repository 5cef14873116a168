/*
 * Runs the command-line tool at KESTRIX_CLI_PATH as a child process against a production in a
 * fresh temporary directory. Every run uses that directory as working directory and passes a
 * settings file inside it. SetUp first creates the production with the new command. The tests
 * check exit codes, the JSON that import writes to standard output, the backup files it leaves,
 * and that refused imports change nothing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "script/readers/ReaderTestFiles.h"
#include "script/readers/ScriptFileReader.h"

namespace kestrix::test {
namespace {


struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

class ImportCli : public ::testing::Test {
protected:
    void SetUp() override {
        const CliRun created =
            run({QStringLiteral("new"), production(), QStringLiteral("--title"), QStringLiteral("Radio Days")});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }

    // Waits up to two minutes for the process, then decodes stdout and stderr as UTF-8.
    CliRun run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(
            QStringLiteral(KESTRIX_CLI_PATH),
            QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString production() const { return dir.filePath(QStringLiteral("Radio.kestrixss")); }

    // A missing or unreadable file gives an empty array.
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Both formats are imported into the same production in turn, and each import leaves a backup
// named by revision number, 1 then 2.
TEST_F(ImportCli, ImportsScriptFilesIntoNewRevisions) {
    const QString fixtures[] = {test::ownFixture(QStringLiteral("night-ferry.fdx")),
                                test::ownFixture(QStringLiteral("night-ferry.fountain"))};
    for (const QString& script : fixtures) {
        SCOPED_TRACE(script.toStdString());
        const CliRun imported = run({QStringLiteral("import"), production(), script});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(imported.out.toUtf8()).object();
        EXPECT_GT(json[QStringLiteral("scenes")].toInt(), 0);
        EXPECT_TRUE(json[QStringLiteral("notInScript")].isArray());
        // A readable fixture imports with nothing skipped.
        EXPECT_TRUE(json[QStringLiteral("skipped")].toArray().isEmpty());
        EXPECT_TRUE(json[QStringLiteral("newCharacters")].isArray());
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Radio BEFORE REVISION 1.kestrixss"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Radio BEFORE REVISION 2.kestrixss"))));
}

// Importing the same file again keeps the scene count and reports no new characters and no scenes
// missing from the script. The backup is named after the revision given, upper-cased.
TEST_F(ImportCli, TheSameScriptTwiceAddsNothingNew) {
    const QString script = test::ownFixture(QStringLiteral("night-ferry.fdx"));
    const CliRun first =
        run({QStringLiteral("import"), production(), script, QStringLiteral("--revision"), QStringLiteral("white")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const CliRun second =
        run({QStringLiteral("import"), production(), script, QStringLiteral("--revision"), QStringLiteral("blue")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QJsonObject a = QJsonDocument::fromJson(first.out.toUtf8()).object();
    const QJsonObject b = QJsonDocument::fromJson(second.out.toUtf8()).object();
    EXPECT_EQ(b[QStringLiteral("scenes")], a[QStringLiteral("scenes")]);
    EXPECT_TRUE(b[QStringLiteral("newCharacters")].toArray().isEmpty());
    EXPECT_TRUE(b[QStringLiteral("notInScript")].toArray().isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Radio BEFORE BLUE.kestrixss"))));
}

TEST_F(ImportCli, RefusalsLeaveTheProductionUntouched) {
    QFile broken(dir.filePath(QStringLiteral("broken.fdx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no Final Draft file");
    broken.close();
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // An unparsable file, a missing file and a --day of Day 99 each exit with 1; the --start-page
    // 0 case exits with 2.
    const Case cases[] = {
        {{dir.filePath(QStringLiteral("broken.fdx"))}, 1},
        {{dir.filePath(QStringLiteral("missing.fountain"))}, 1},
        {{test::ownFixture(QStringLiteral("night-ferry.fountain")), QStringLiteral("--day"), QStringLiteral("Day 99")},
         1},
        {{dir.filePath(QStringLiteral("any.pdf")), QStringLiteral("--start-page"), QStringLiteral("0")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The production's bytes are taken before each refusal and compared after, so any write by
        // a refused run fails the case.
        const QByteArray before = bytes(production());
        const CliRun refused = run(QStringList{QStringLiteral("import"), production()} + c.arguments);
        EXPECT_EQ(refused.exitCode, c.exitCode);
        EXPECT_FALSE(refused.err.trimmed().isEmpty());
        // A refusal must explain itself on stderr and print nothing on stdout.
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_EQ(bytes(production()), before);
    }
}

}  // namespace
}  // namespace kestrix::test
