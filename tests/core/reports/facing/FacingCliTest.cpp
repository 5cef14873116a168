/*
 * Runs the command-line tool as a separate process against a one-day demo production made once for
 * the whole suite. Each run passes a settings file in the shared temporary folder and then reads
 * the JSON it prints on standard output. The report cases check the page count against the "pages"
 * value and look for text on the first page of the PDF. Refused requests must exit with the
 * expected code and some error text, and leave an existing output file as it was. report-options
 * accepts a facing-pages option string and refuses two malformed detailed-editor-log strings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "../PdfText.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

// The facing and script pages of a one-day demo production, printed from
// the command line.
class FacingCli : public ::testing::Test {
protected:
    // The folder and demo production are shared by every test in the suite and removed in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        const CliResult made = run({u"demo"_s, file(u"demo.kestrixss"_s), u"--days"_s, u"1"_s});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir->path());
        // The executable path is set at build time, and each call gets the suite's own settings
        // file ahead of the command's arguments.
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), file(QStringLiteral("settings.ini"))} + arguments);
        // Waits up to three minutes for the command to end.
        process.waitForFinished(180000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    static QString file(const QString& name) { return dir->filePath(name); }
    static CliResult report(const QString& out, const QStringList& options) {
        return run(QStringList{u"report"_s, file(u"demo.kestrixss"_s), u"--out"_s, out} + options);
    }

    // The number report-styles lists the first clip-row layout under.
    static QString clipLayoutNumber() {
        const CliResult listed = run({u"report-styles"_s, file(u"demo.kestrixss"_s)});
        for (const QJsonValue& layout : QJsonDocument::fromJson(listed.out.toUtf8()).array())
            if (layout[u"family"_s].toString() == u"clip"_s) return QString::number(layout[u"number"_s].toInt());
        return u"0"_s;
    }

    static QTemporaryDir* dir;
};

QTemporaryDir* FacingCli::dir = nullptr;

// Each case starts with "--kind", so options[1] is the kind and names the output file.
TEST_F(FacingCli, PrintsTheFacingAndScriptPagesOfTheDay) {
    struct Case {
        QStringList options;
        QString firstPageText;
    };
    const QList<Case> cases = {
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s}, u"SCRIPT FACING PAGE"_s},
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s, u"--page"_s, u"1"_s}, u"Page: 1 (1 of"_s},
        {{u"--kind"_s, u"detailed-editor-log"_s, u"--day"_s, u"Day 1"_s, u"--order"_s, u"camera-roll"_s},
         u"DETAILED EDITOR'S LOG"_s},
        {{u"--kind"_s, u"detailed-editor-log"_s, u"--day"_s, u"Day 1"_s, u"--vfx-only"_s}, u"VFX SHOTS"_s},
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, clipLayoutNumber()},
         u"Page: 1 (1 of"_s},
        {{u"--kind"_s, u"detailed-editor-log"_s, u"--day"_s, u"Day 1"_s, u"--style"_s, clipLayoutNumber()},
         u"DETAILED EDITOR'S LOG"_s},
        {{u"--kind"_s, u"facing-lined"_s, u"--day"_s, u"Day 1"_s}, u" - 1"_s},
        {{u"--kind"_s, u"lined-script"_s, u"--day"_s, u"Day 1"_s, u"--page"_s, u"2"_s}, u" - 2"_s},
        {{u"--kind"_s, u"script"_s, u"--day"_s, u"Day 1"_s}, u" - 1"_s},
        {{u"--kind"_s, u"facing-lined"_s, u"--scene"_s, u"2"_s}, u" - "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const QString out = file(c.options[1] + u".pdf"_s);
        const CliResult result = report(out, c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject printed = QJsonDocument::fromJson(result.out.toUtf8()).object();
        const PdfText pdf = PdfText::read(out);
        // The page count the command prints must match the pages in the written PDF.
        EXPECT_EQ(pdf.pageSizes.size(), printed.value(u"pages"_s).toInt());
        EXPECT_TRUE(pdf.pageText(0).contains(c.firstPageText)) << pdf.pageText(0).toStdString();
    }
}

// The output file is rewritten with "kept" before each case, and it must still hold exactly that
// after the command fails.
TEST_F(FacingCli, BadRequestsFailAndLeaveTheOutputAlone) {
    const QString out = file(u"kept.pdf"_s);
    const QList<std::pair<QStringList, int>> cases = {
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s, u"--page"_s, u"999"_s}, 1},
        {{u"--kind"_s, u"lined-script"_s, u"--day"_s, u"Day 99"_s}, 1},
        {{u"--kind"_s, u"facing-lined"_s}, 2},
        {{u"--kind"_s, u"editor-log"_s, u"--day"_s, u"Day 1"_s, u"--page"_s, u"1"_s}, 2},
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s, u"--vfx-only"_s}, 2},
        {{u"--kind"_s, u"lined-script"_s, u"--scene"_s, u"999"_s}, 1},
        {{u"--kind"_s, u"detailed-editor-log"_s, u"--scene"_s, u"1"_s}, 2},
        {{u"--kind"_s, u"facing-pages"_s, u"--day"_s, u"Day 1"_s, u"--scene"_s, u"1"_s}, 2},
    };
    for (const auto& [options, exitCode] : cases) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        QFile kept(out);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        const CliResult result = report(out, options);
        // Each case expects a specific nonzero exit code and some text on standard error.
        EXPECT_EQ(result.exitCode, exitCode);
        EXPECT_FALSE(result.err.isEmpty());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("kept"));
        kept.close();
    }
}

TEST_F(FacingCli, ReportOptionsTakeTheFacingPageStrings) {
    // Twenty-seven "0" fields joined by "|", e.g. "0|0|…|0".
    const QString states = QStringList(27, u"0"_s).join(u'|');
    const CliResult set =
        run({u"report-options"_s, file(u"demo.kestrixss"_s), u"KESTRIXReportOptionsFacingPages=WRAP|"_s + states});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // The stored value is echoed back exactly as set.
    EXPECT_EQ(QJsonDocument::fromJson(set.out.toUtf8()).object().value(u"KESTRIXReportOptionsFacingPages"_s).toString(),
              u"WRAP|"_s + states);
    for (const QString& refused :
         {u"KESTRIXReportDetailedEditorsLog=A|B|"_s + states, u"KESTRIXReportDetailedEditorsLog=A|1"_s}) {
        const CliResult result = run({u"report-options"_s, file(u"demo.kestrixss"_s), refused});
        EXPECT_EQ(result.exitCode, 2) << refused.toStdString();
    }
}

}  // namespace

}  // namespace kestrix::test
