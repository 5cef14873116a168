/*
 * Runs export, batch and related commands of the command-line tool against one demo production
 * shared by every test in the suite. SetUpTestSuite creates the demo and the settings file once,
 * and TearDownTestSuite deletes the folder. Each test asks for its own emptied output folder
 * through emptyFolder() and parses standard output as JSON. Because the demo file is shared, a
 * test that depends on the stored report selection sets that selection itself first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// json is standard output parsed as an object (empty if it is not one), and out keeps the raw
// bytes for commands that print an array.
struct CliResult {
    int exitCode;
    QJsonObject json;
    QString err;
    QByteArray out;
};

// One demo production shared by the export and batch commands.
class ExportCli : public ::testing::Test {
protected:
    // Runs once before the suite. The demo keeps one shoot day ("Day 1") that later tests address.
    // The settings file gets its mail command only after the demo exists, since the demo run
    // creates that file.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        const CliResult made = run({u"demo"_s, demo(), u"--days"_s, u"1"_s});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        // Mail runs use this command from the settings file. With it set, batch --mail is expected
        // to report "handed-over".
        QSettings(file(u"settings.ini"_s), QSettings::IniFormat).setValue(u"KXMailCommand"_s, u"true"_s);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static CliResult run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(KESTRIX_CLI_PATH), QStringList{u"--settings"_s, file(u"settings.ini"_s)} + arguments);
        // Allows up to five minutes, since a batch writes several reports in one run.
        process.waitForFinished(300000);
        const QByteArray out = process.readAllStandardOutput();
        return {process.exitCode(), QJsonDocument::fromJson(out).object(),
                QString::fromUtf8(process.readAllStandardError()), out};
    }
    static QString file(const QString& name) { return dir->filePath(name); }
    static QString demo() { return file(u"demo.kestrixss"_s); }
    // Removes and recreates the folder, so an emptiness check after a run sees only what that run
    // wrote, even inside the shared directory.
    static QString emptyFolder(const QString& name) {
        QDir(file(name)).removeRecursively();
        QDir().mkpath(file(name));
        return file(name);
    }

    // Heap-allocated and static so one folder outlives every fixture instance of the suite.
    static QTemporaryDir* dir;
};

QTemporaryDir* ExportCli::dir = nullptr;

TEST_F(ExportCli, EachExportIsWrittenUnderItsMenuNameInAFolder) {
    const QString folder = emptyFolder(u"exports"_s);
    const struct {
        QString format;
        QString name;
    } cases[] = {{u"metadata-xml"_s, u"Low Water Editor Log Day 1.xml"_s},
                 {u"sim-metabanq-xml"_s, u"Low Water DAY Day 1 SIM Metabanq.xml"_s},
                 {u"technicolor-xml"_s, u"Low Water DAY Day 1.xml"_s},
                 {u"clip-bin"_s, u"Low Water ClipBin Day Day 1.txt"_s},
                 {u"breakdown-short-csv"_s, u"Low Water ShortFormBreakdown.csv"_s},
                 {u"breakdown-long-csv"_s, u"Low Water LongFormBreakdown.csv"_s},
                 {u"scene-chronology-csv"_s, u"Low Water Scene Chronology.csv"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        const CliResult result = run({u"export"_s, demo(), u"--format"_s, c.format, u"--day"_s, u"Day 1"_s, u"--out"_s, folder});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // The first entry in "files" must be the full path, named after the production, the day
        // and the export's own wording.
        EXPECT_EQ(result.json[u"files"_s].toArray().first().toString(), QDir(folder).filePath(c.name));
        EXPECT_GT(QFileInfo(QDir(folder).filePath(c.name)).size(), 0);
    }
}

TEST_F(ExportCli, BadRequestsWriteNothing) {
    const QString folder = emptyFolder(u"refused"_s);
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {{{u"--format"_s, u"pdf"_s, u"--day"_s, u"Day 1"_s}, 2},
                 {{u"--format"_s, u"clip-bin"_s}, 2},
                 {{u"--format"_s, u"clip-bin"_s, u"--day"_s, u"Day 99"_s}, 1}};
    for (const auto& c : cases) {
        const CliResult result = run(QStringList{u"export"_s, demo(), u"--out"_s, folder} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
    }
    const CliResult badName = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, folder, u"--reports"_s, u"nope"_s});
    EXPECT_EQ(badName.exitCode, 2);
    // No refused request, including the unknown batch report name, may leave any file in the
    // folder.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(ExportCli, TheStoredSelectionDrivesTheBatch) {
    const CliResult stored = run({u"daily-reports"_s, demo(), u"--set"_s, u"editor-log,clip-bin"_s});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    // daily-reports prints every known report as a key, 25 of them, each with its settings key and
    // an "on" flag.
    EXPECT_EQ(stored.json.size(), 25);
    EXPECT_EQ(stored.json[u"clip-bin"_s][u"setting"_s].toString(), u"KESTRIXDRClipBinFileFlag"_s);
    QStringList on;
    for (auto it = stored.json.begin(); it != stored.json.end(); ++it)
        if (it.value()[u"on"_s].toBool()) on << it.key();
    // Alphabetical because QJsonObject iterates its keys in sorted order.
    EXPECT_EQ(on, (QStringList{u"clip-bin"_s, u"editor-log"_s}));

    const CliResult batch = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, emptyFolder(u"day1"_s), u"--mail"_s});
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    QStringList reports;
    for (const QJsonValue& written : batch.json[u"files"_s].toArray()) reports << written[u"report"_s].toString();
    // The batch writes in its own order, editor log before clip bin, which differs from the sorted
    // JSON keys.
    EXPECT_EQ(reports, (QStringList{u"editor-log"_s, u"clip-bin"_s}));
    EXPECT_EQ(batch.json[u"mail"_s].toString(), u"handed-over"_s);
    // Only mail was requested, so upload stays off.
    EXPECT_EQ(batch.json[u"upload"_s].toString(), u"off"_s);
}

TEST_F(ExportCli, WithNothingSelectedNoFileIsWrittenAndTheMailStillGoes) {
    // "none" clears the stored selection. The batch then writes nothing but still hands the mail
    // over.
    ASSERT_EQ(run({u"daily-reports"_s, demo(), u"--set"_s, u"none"_s}).exitCode, 0);
    const QString folder = emptyFolder(u"nothing"_s);
    const CliResult batch = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, folder, u"--mail"_s});
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    EXPECT_TRUE(batch.json[u"files"_s].toArray().isEmpty());
    EXPECT_EQ(batch.json[u"mail"_s].toString(), u"handed-over"_s);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(ExportCli, AFailedReportIsListedTheOthersAreWrittenAndTheExitIsOne) {
    const QString folder = emptyFolder(u"blocked"_s);
    // A folder with the editor log's file name makes writing that report fail, while the clip bin
    // and backup still go through.
    QDir(folder).mkdir(u"Low Water Editor Log Day 1.pdf"_s);  // a folder where the log would go
    const CliResult batch = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, folder, u"--reports"_s,
                                 u"editor-log,clip-bin,backup"_s});
    EXPECT_EQ(batch.exitCode, 1);
    const QJsonArray failed = batch.json[u"failed"_s].toArray();
    ASSERT_EQ(failed.size(), 1);
    // Each failure entry starts with the report's name and a colon, followed by the reason.
    EXPECT_TRUE(failed.first().toString().startsWith(u"editor-log: "_s));
    EXPECT_EQ(batch.json[u"files"_s].toArray().size(), 2);
}

TEST_F(ExportCli, GroupBatchesGoToTheDayFolderInCatalogueOrderAndASecondRunIsARevision) {
    // The demo's groups are addressed to the user, who gives an address first.
    const QString user =
        QJsonDocument::fromJson(run({u"participants"_s, demo()}).out).array().first()[u"uuid"_s].toString();
    // Sets an address on the first listed participant, so the group mail has a recipient.
    ASSERT_EQ(run({u"participant"_s, u"set"_s, demo(), u"--participant"_s, user, u"--field"_s, u"emailAddress"_s,
                   u"--value"_s, u"me@example.com"_s})
                  .exitCode,
              0);
    const QString documents = emptyFolder(u"documents"_s);
    const QStringList arguments = {u"batch"_s, demo(),        u"--day"_s,     u"Day 1"_s, u"--out"_s,
                                   documents,  u"--groups"_s, u"editorial"_s, u"--mail"_s};
    const CliResult first = run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString folder = first.json[u"folder"_s].toString();
    // With --groups the reports go into a per-production, per-day folder under --out rather than
    // directly into it.
    EXPECT_TRUE(folder.startsWith(documents + u"/Low Water/Daily Reports/Day 1"_s)) << folder.toStdString();
    QStringList reports;
    for (const QJsonValue& written : first.json[u"files"_s].toArray()) reports << written[u"report"_s].toString();
    // The catalogue lists the daily reports' section before the exports'.
    EXPECT_EQ(reports, (QStringList{u"editor-log"_s, u"editor-log-camera-roll"_s, u"facing-lined"_s, u"coverage"_s,
                                    u"metadata-xml"_s, u"clip-bin"_s}));
    EXPECT_EQ(first.json[u"mail"_s].toString(), u"handed-over"_s);

    // The same run again keeps the first files and writes each report once more with " REV 001" at
    // the end of its base name, so the folder holds twice as many files.
    const CliResult second = run(arguments);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QJsonArray revised = second.json[u"files"_s].toArray();
    ASSERT_EQ(revised.size(), reports.size());
    for (const QJsonValue& written : revised)
        EXPECT_TRUE(QFileInfo(written[u"path"_s].toString()).completeBaseName().endsWith(u" REV 001"_s))
            << written[u"path"_s].toString().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2 * reports.size());

    // No --mail here, so the group batch reports mail as "off".
    const CliResult quiet = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, emptyFolder(u"quiet"_s),
                                 u"--groups"_s, u"Production Office"_s});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_EQ(quiet.json[u"mail"_s].toString(), u"off"_s);
}

TEST_F(ExportCli, AnUnknownGroupOrGroupsWithReportsWriteNothing) {
    const QString documents = emptyFolder(u"no-group"_s);
    const CliResult unknown = run(
        {u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, documents, u"--groups"_s, u"Editorial,Catering"_s});
    // An unknown group name fails with exit 1 and is named on standard error. Mixing --groups with
    // --reports is refused as a usage error (2).
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(u"Catering"_s)) << unknown.err.toStdString();
    const CliResult both = run({u"batch"_s, demo(), u"--day"_s, u"Day 1"_s, u"--out"_s, documents, u"--groups"_s,
                                u"Editorial"_s, u"--reports"_s, u"all"_s});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(QDir(documents).isEmpty());
}

}  // namespace

}  // namespace kestrix::test
