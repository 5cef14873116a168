/*
 * Runs the command-line program at KESTRIX_CLI_PATH as a child process against one demo production
 * made once for the suite. The first test checks that report writes a PDF for each kind and prints
 * JSON describing it. The second checks that bad requests exit with 1 or 2, write only to stderr
 * and leave a file already at --out unchanged. The third checks that report-options accepts only
 * report settings. Every run uses the same settings.ini in the temporary folder, so values set by
 * one run are seen by later ones.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "PdfText.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// Exit code plus everything the program wrote to stdout and stderr, decoded as UTF-8.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

// One demo production shared by the command-line cases.
class ReportCli : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The folder is static and made with new so it lasts
    // across every test, and --days 1 gives the demo a single shoot day named Day 1.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        const CliResult made = run({u"demo"_s, file(u"demo.kestrixss"_s), u"--days"_s, u"1"_s});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes the folder with the demo file, the settings and every
        // PDF written.
        delete dir;
        dir = nullptr;
    }
    static CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir->path());
        // --settings comes before the command's own arguments in every call.
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), file(QStringLiteral("settings.ini"))} + arguments);
        // Waits at most 180000 ms, three minutes, for the program to end.
        process.waitForFinished(180000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    static QString file(const QString& name) { return dir->filePath(name); }
    // The number report-styles lists the first layout of a family under.
    static QString layoutNumber(const QString& family) {
        const CliResult listed = run({u"report-styles"_s, file(u"demo.kestrixss"_s)});
        for (const QJsonValue& layout : QJsonDocument::fromJson(listed.out.toUtf8()).array())
            if (layout[u"family"_s].toString() == family) return QString::number(layout[u"number"_s].toInt());
        return u"0"_s;
    }

    static QTemporaryDir* dir;
};

QTemporaryDir* ReportCli::dir = nullptr;

TEST_F(ReportCli, PrintsEachKindOfTheDayAndTellsWhatItWrote) {
    const QList<QStringList> cases = {
        {u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s},
        {u"--kind"_s, u"editor-log-red"_s, u"--day"_s, u"Day 1"_s, u"--order"_s, u"camera-roll"_s},
        {u"--kind"_s, u"timecode-log-photos"_s, u"--day"_s, u"Day 1"_s, u"--version"_s, u"1"_s},
        {u"--kind"_s, u"scene-log"_s, u"--scene"_s, u"1"_s},
        {u"--kind"_s, u"episode-log"_s},
        {u"--kind"_s, u"editor-report"_s, u"--episode"_s, u"1"_s},
        {u"--kind"_s, u"progress"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, u"2"_s},
        {u"--kind"_s, u"cumulative"_s, u"--day"_s, u"Day 1"_s, u"--version"_s, u"1"_s},
        {u"--kind"_s, u"wrap"_s, u"--day"_s, u"Day 1"_s, u"--all-units"_s},
        {u"--kind"_s, u"editor-log-layout"_s, u"--day"_s, u"Day 1"_s},
        {u"--kind"_s, u"editor-log-red-layout"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, layoutNumber(u"clip"_s)},
        // The list reports
        {u"--kind"_s, u"camera-rolls"_s},
        {u"--kind"_s, u"camera-rolls"_s, u"--roll"_s, u"a1"_s},
        {u"--kind"_s, u"sound-rolls"_s, u"--day"_s, u"Day 1"_s},
        {u"--kind"_s, u"wild-tracks"_s, u"--day"_s, u"Day 1"_s},
        {u"--kind"_s, u"timing"_s},
        {u"--kind"_s, u"coverage"_s, u"--day"_s, u"Day 1"_s},
        {u"--kind"_s, u"coverage"_s, u"--scene"_s, u"1"_s},
        {u"--kind"_s, u"breakdown-short"_s},
        {u"--kind"_s, u"breakdown-long"_s},
        {u"--kind"_s, u"department-breakdown"_s, u"--department"_s, u"continuity"_s},
        {u"--kind"_s, u"character-breakdown"_s, u"--character"_s, u"MAREN"_s},
        {u"--kind"_s, u"element-breakdown"_s, u"--character"_s, u"maren"_s},
        {u"--kind"_s, u"owed-scenes"_s, u"--character"_s, u"MAREN"_s},
        {u"--kind"_s, u"revision-differential"_s, u"--revision"_s, u"WHITE"_s},
    };
    for (const QStringList& options : cases) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        // Each kind writes to its own file named after it, e.g. editor-log.pdf.
        const QString out = file(options[1] + QStringLiteral(".pdf"));
        const CliResult result = run(QStringList{u"report"_s, file(u"demo.kestrixss"_s), u"--out"_s, out} + options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject printed = QJsonDocument::fromJson(result.out.toUtf8()).object();
        EXPECT_EQ(printed.value(u"file"_s).toString(), out);
        EXPECT_EQ(printed.value(u"kind"_s).toString(), options[1]);
        const PdfText pdf = PdfText::read(out);
        EXPECT_EQ(pdf.pageSizes.size(), printed.value(u"pages"_s).toInt());
        // Only the title's first word, such as DAILY from "DAILY EDITOR'S LOG", is looked for,
        // since the page text is rebuilt from separate words joined by spaces.
        EXPECT_TRUE(pdf.pageText(0).contains(printed.value(u"title"_s).toString().section(u' ', 0, 0)));
    }
}

// Mistakes fail before anything is written; a file already at --out stays.
TEST_F(ReportCli, BadRequestsFailAndLeaveTheOutputAlone) {
    const QString out = file(u"kept.pdf"_s);
    // In these cases, exit 1 comes with a value naming something the demo lacks (Day 99, scene
    // 999, PINK, NOBODY). Exit 2 comes with a missing required option, a bad value (order colour,
    // version -1, style 4) or an unknown kind or option for that kind.
    const QList<std::pair<QStringList, int>> cases = {
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 99"_s}, 1},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--unit"_s, u"Fourth Unit"_s}, 1},
        {{u"--kind"_s, u"scene-log"_s, u"--scene"_s, u"999"_s}, 1},
        {{u"--kind"_s, u"episode-log"_s, u"--episode"_s, u"7"_s}, 1},
        {{u"--kind"_s, u"editor-log"_s}, 2},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, u"2"_s}, 2},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--order"_s, u"colour"_s}, 2},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--version"_s, u"-1"_s}, 2},
        {{u"--kind"_s, u"scene-log"_s, u"--scene"_s, u"1"_s, u"--day"_s, u"Day 1"_s}, 2},
        {{u"--kind"_s, u"call-sheet"_s, u"--day"_s, u"Day 1"_s}, 2},
        {{u"--kind"_s, u"progress"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, u"4"_s}, 2},
        {{u"--kind"_s, u"progress"_s, u"--day"_s, u"Day 1"_s, u"--order"_s, u"shot"_s}, 2},
        {{u"--kind"_s, u"editor-log-layout"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, layoutNumber(u"scene"_s)}, 1},
        {{u"--kind"_s, u"editor-log-layout"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, u"99"_s}, 1},
        // The list reports
        {{u"--kind"_s, u"camera-rolls"_s, u"--roll"_s, u"Z9"_s}, 1},
        {{u"--kind"_s, u"camera-rolls"_s, u"--day"_s, u"Day 1"_s}, 2},
        {{u"--kind"_s, u"sound-rolls"_s}, 2},
        {{u"--kind"_s, u"coverage"_s}, 2},
        {{u"--kind"_s, u"character-breakdown"_s}, 2},
        {{u"--kind"_s, u"character-breakdown"_s, u"--character"_s, u"NOBODY"_s}, 1},
        {{u"--kind"_s, u"element-breakdown"_s}, 2},
        {{u"--kind"_s, u"owed-scenes"_s, u"--department"_s, u"Continuity"_s}, 2},
        {{u"--kind"_s, u"department-breakdown"_s, u"--department"_s, u"Catering on Mars"_s}, 1},
        {{u"--kind"_s, u"scratch-pad"_s}, 2},
        {{u"--kind"_s, u"scratch-pad"_s, u"--pad"_s, u"Nothing"_s}, 1},
        {{u"--kind"_s, u"revision-differential"_s}, 2},
        {{u"--kind"_s, u"revision-differential"_s, u"--revision"_s, u"PINK"_s}, 1},
        {{u"--kind"_s, u"timing"_s, u"--previous"_s, u"WHITE"_s}, 2},
        {{u"--kind"_s, u"coverage"_s, u"--scene"_s, u"999"_s}, 1},
        {{u"--kind"_s, u"wild-tracks"_s, u"--day"_s, u"Day 99"_s}, 1},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--roll"_s, u"A1"_s}, 2},
    };
    for (const auto& [options, exitCode] : cases) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        QFile kept(out);
        // The file is rewritten with "kept" before each case, so each case is checked on its own.
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        const CliResult result = run(QStringList{u"report"_s, file(u"demo.kestrixss"_s), u"--out"_s, out} + options);
        EXPECT_EQ(result.exitCode, exitCode);
        EXPECT_FALSE(result.err.isEmpty());
        EXPECT_TRUE(result.out.isEmpty());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("kept"));
        kept.close();
    }
    // An --out path inside a folder that does not exist ends with exit 1.
    const CliResult intoFolder =
        run({u"report"_s, file(u"demo.kestrixss"_s), u"--out"_s, file(u"no/such/folder.pdf"_s), u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s});
    EXPECT_EQ(intoFolder.exitCode, 1);
}

TEST_F(ReportCli, ReportOptionsSetOnlyTheReportSettings) {
    // Sets two report settings at once and prints the resulting values as a JSON object.
    const CliResult set = run({u"report-options"_s, file(u"demo.kestrixss"_s), u"KESTRIXEditorLogCircleOnlyFlag=1"_s, u"KXPaperSize=A4"_s});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const QJsonObject values = QJsonDocument::fromJson(set.out.toUtf8()).object();
    EXPECT_EQ(values.value(u"KESTRIXEditorLogCircleOnlyFlag"_s).toString(), u"1"_s);
    EXPECT_EQ(values.value(u"KXPaperSize"_s).toString(), u"A4"_s);
    const QString styleBefore = values.value(u"KESTRIXProgressReportStyle"_s).toString();
    // Refused: a setting that is not a report setting, a progress style of 4, and a key with no
    // "=value"; each ends with exit 2.
    const QList<QString> refused = {u"KESTRIXDefaultTakeAsCompleteFlag=0"_s, u"KESTRIXProgressReportStyle=4"_s, u"KXPaperSize"_s};
    for (const QString& pair : refused) {
        const CliResult result = run({u"report-options"_s, file(u"demo.kestrixss"_s), pair});
        EXPECT_EQ(result.exitCode, 2) << pair.toStdString();
    }
    const CliResult unchanged = run({u"report-options"_s, file(u"demo.kestrixss"_s)});
    // A refused request writes nothing, so the style read with no pairs is still the one from
    // before.
    EXPECT_EQ(QJsonDocument::fromJson(unchanged.out.toUtf8()).object().value(u"KESTRIXProgressReportStyle"_s).toString(), styleBefore);
    // Puts the circle-only flag back to 0, since the shared settings file is read by every later
    // run in the suite.
    run({u"report-options"_s, file(u"demo.kestrixss"_s), u"KESTRIXEditorLogCircleOnlyFlag=0"_s});
}

}  // namespace

}  // namespace kestrix::test
