/*
 * Checks the PDF screenplay reader against shared real-world PDFs and against small PDFs written
 * at test time. Most tests skip unless the shared fixtures folder exists. The file-based fixture
 * class gives each test a temporary folder, where QPdfWriter draws pages or raw bytes are written.
 * Each case calls PdfScriptReader::read on a path, sometimes with ScriptReadOptions carrying a
 * starting page, a progress callback or a password. It then inspects the returned code and
 * ParsedScript: scenes, script parts, measured element indents and printed page numbers. Several
 * checks compare the PDF reading with the .fdx reading of the same script, so the two readers must
 * agree.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ReaderTestFiles.h"
#include "script/readers/FinalDraftReader.h"
#include "script/readers/PdfScriptReader.h"

namespace kestrix {
namespace {

using test::scriptFixture;

// Builds a path under the shared fixtures' pdf folder even when that folder is absent, so callers
// must run the skip macro first.
QString pdfFixture(const char* name) {
    return scriptFixture(QStringLiteral("pdf/") + QLatin1String(name));
}

// Builds the space-separated numbering the reader is expected to print or assign. For example,
// last 3 gives "1 2 3", and last 0 or less gives an empty string.
QString numbersFromOneTo(int last) {
    QStringList numbers;
    for (int n = 1; n <= last; ++n) numbers.append(QString::number(n));
    return numbers.join(QLatin1Char(' '));
}

// Counts scenes whose includedFlag is 0; the deleted-scene check further down shows a "***SCENE
// DELETED***" heading read this way.
int omittedScenes(const ParsedScript& script) {
    return int(std::count_if(script.scenes.cbegin(), script.scenes.cend(),
                             [](const ParsedScene& scene) { return scene.includedFlag == 0; }));
}

// Turns U+2019 right single quotes into ASCII apostrophes, so a heading typed with curly quotes in
// one file matches the straight quotes of its twin.
QString plainApostrophes(QString text) {
    return text.replace(QChar(0x2019), QLatin1Char('\''));
}

// Every PDF fixture, from different programs. Scene counts are exact where
// the script prints scene numbers or has a Final Draft twin whose headings
// all start with INT./EXT.; otherwise they allow for headings without them.
TEST(PdfScriptReaderTest, FindsTheScenesOfEveryFixture) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    // Each case bounds the scene count, gives the printed numbers expected, a minimum number of
    // side-by-side dialogue pairs and the exact number of omitted scenes.
    const struct {
        const char* file;
        int fewestScenes;
        int mostScenes;
        const char* numbers;  // printed scene numbers; "" for none, "1-N" for 1 to N
        int dualBlocks;
        int omitted;
    } cases[] = {
        {"fd11-bigfish.pdf", 192, 192, "", 0, 0},
        {"fd-bigfish-2003-scenenum.pdf", 202, 202, "1-202", 0, 0},
        {"sherlock-pink-green-scenenum-revstars.pdf", 98, 98, "1-98", 1, 5},
        {"brick-and-steel-afterwriting.pdf", 8, 8, "1-8", 1, 0},
        {"screenplain-scene-numbers.pdf", 5, 5, "1 2 2A 2B 2-B", 0, 0},
        {"fd11-littlewomen-dual.pdf", 13, 13, "", 9, 0},
        {"fd11-mostlygenius-obfuscated.pdf", 16, 16, "", 0, 0},
        {"fd11-extranormal.pdf", 2, 3, "", 0, 0},  // "COLBY AND BRIAN DRIVING" has no INT./EXT.
        {"fd11-titlepage-castpage.pdf", 1, 1, "", 0, 0},
        {"fd11-titlepages-multi.pdf", 1, 1, "", 0, 0},
        {"fd-buckets.pdf", 30, 37, "", 1, 0},  // 7 of its 37 headings are "TITLE CARD" and the like
        {"screenplain-brick-and-steel.pdf", 6, 8, "", 1, 0},
        {"screenplain-dual-dialogue.pdf", 1, 1, "", 1, 0},
        {"fd-rickmorty102-dual.pdf", 40, 50, "", 3, 0},
        {"villains-revstars-dual.pdf", 55, 70, "", 2, 0},
        {"fadein-airplane.pdf", 300, 345, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ScriptReadResult result = PdfScriptReader::read(pdfFixture(c.file));
        const ParsedScript& script = result.script;
        EXPECT_TRUE(result.succeeded());
        EXPECT_GE(script.scenes.size(), c.fewestScenes);
        EXPECT_LE(script.scenes.size(), c.mostScenes);
        EXPECT_GE(test::dualDialogueBlocks(script), c.dualBlocks);
        EXPECT_EQ(omittedScenes(script), c.omitted);
        QString numbers = QLatin1String(c.numbers);
        // Expands a "1-N" entry, so "1-8" becomes "1 2 3 4 5 6 7 8"; lists such as "1 2 2A 2B 2-B"
        // are compared exactly as written.
        if (numbers.startsWith(QLatin1String("1-"))) numbers = numbersFromOneTo(numbers.mid(2).toInt());
        // Printed numbers give ScriptReadOk, and numbers the reader had to supply give
        // ScriptReadNoSceneNumbers; succeeded() was already required true for both.
        EXPECT_EQ(result.code, numbers.isEmpty() ? ScriptReadNoSceneNumbers : ScriptReadOk);
        // Without printed numbers the reader numbers scenes itself, so the expected string is
        // built from the count actually read. For example, 32 scenes must read "1 2 … 32".
        if (numbers.isEmpty()) numbers = numbersFromOneTo(int(script.scenes.size()));  // numbered by the reader
        EXPECT_EQ(test::sceneNumbers(script).join(QLatin1Char(' ')), numbers);
    }
}

TEST(PdfScriptReaderTest, ReadsTheSameHeadingsCuesAndActsAsTheFinalDraftFile) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const struct {
        const char* pdf;
        const char* finalDraft;
    } twins[] = {{"fd11-bigfish.pdf", "fd11-bigfish.fdx"},
                 {"fd11-littlewomen-dual.pdf", "fd11-littlewomen-dual.fdx"},
                 {"fd11-mostlygenius-obfuscated.pdf", "fd11-mostlygenius-obfuscated.fdx"}};
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.pdf);
        // Only the script is kept here; the result codes for these files are covered by the first
        // test.
        const ParsedScript pdf = PdfScriptReader::read(pdfFixture(twin.pdf)).script;
        const ParsedScript fdx =
            FinalDraftReader::read(test::fileBytes(scriptFixture(QStringLiteral("fdx/") + QLatin1String(twin.finalDraft))))
                .script;
        // Slugs are whitespace-simplified and joined with '|', so a single mismatch prints both
        // whole heading lists.
        EXPECT_EQ(plainApostrophes(test::slugs(pdf).join(QLatin1Char('|'))),
                  plainApostrophes(test::slugs(fdx).join(QLatin1Char('|'))));
        // cueNames drops everything from the first parenthesis, so printed extensions and
        // continuations cannot make the twins differ.
        EXPECT_EQ(test::cueNames(pdf), test::cueNames(fdx));
        QStringList pdfActs, fdxActs;
        for (const ParsedScene& scene : pdf.scenes) pdfActs.append(scene.act);
        for (const ParsedScene& scene : fdx.scenes) fdxActs.append(scene.act);
        EXPECT_EQ(pdfActs, fdxActs);  // "ACT THREE" ... centered on the page, New Act paragraphs in the file
    }
}

TEST(PdfScriptReaderTest, PartsOfBigFish) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult result = PdfScriptReader::read(pdfFixture("fd11-bigfish.pdf"));
    const ParsedScript& script = result.script;
    ASSERT_EQ(script.scenes.size(), 192);
    EXPECT_EQ(script.fullPagesCount, 128);
    // The title page is left out; the epigraph (page 1) and the opening open scene 1.
    const QList<ParsedScriptPart> opening = test::partsOfScene(script, 1);
    ASSERT_GE(opening.size(), 11);
    EXPECT_EQ(opening[0].scriptText,
              QStringLiteral("This is a Southern story, full of lies and fabrications, but truer for their inclusion."));
    EXPECT_EQ(opening[0].pageNumber, QStringLiteral("1"));
    EXPECT_EQ(opening[1].scriptText, QStringLiteral("FADE IN:"));
    EXPECT_EQ(opening[5].character, QStringLiteral("EDWARD (V.O.)"));
    EXPECT_TRUE(opening[5].scriptText.startsWith(QStringLiteral("There are some fish that cannot be caught.")));
    // The first printed heading is itself a part of scene 1, not the start of scene 2, so the
    // epigraph and FADE IN share its scene.
    EXPECT_EQ(opening[8].partType, PartSceneHeading);
    EXPECT_EQ(opening[8].scriptText, QStringLiteral("INT. WILL'S BEDROOM - NIGHT (1973)"));
    // A dialogue part keeps each parenthetical on its own line of scriptText; section(…, 1, 1)
    // takes the second line, right after the first line of speech.
    EXPECT_EQ(opening[10].scriptText.section(QLatin1Char('\n'), 1, 1), QStringLiteral("(closer)"));
    // The scene reports the page of its heading (2), although its first part, the epigraph, is on
    // page 1.
    EXPECT_EQ(script.scenes[0].scriptPageNumber, QStringLiteral("2"));
    EXPECT_EQ(script.scenes.last().scriptPageNumber, QStringLiteral("127"));
    EXPECT_EQ(script.scenes.last().slug, QStringLiteral("EXT. RIVER / UNDERWATER - DAY"));

    const QList<ParsedElement>& elements = script.elements;
    // The reader derives four element styles from measured left edges, in points at 72 per inch,
    // so 1.5 inches is 108 points.
    ASSERT_EQ(elements.size(), 4);
    EXPECT_NEAR(elements[0].leftIndent, 108, 1);   // action, 1.5"
    EXPECT_NEAR(elements[1].leftIndent, 180, 1);   // dialogue, 2.5"
    EXPECT_NEAR(elements[3].leftIndent, 252, 1);   // cue, 3.5"
    EXPECT_EQ(elements[0].spaceBefore, 12);
}

// The same element order measures 90, 183 and 270 points here, against 108, 180 and 252 in the
// previous test. The reader therefore takes indents from each file, and over 600 cues are still
// found at this file's own cue indent.
TEST(PdfScriptReaderTest, IndentsAreMeasuredOnEachDocument) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ScriptReadResult fadeIn = PdfScriptReader::read(pdfFixture("fadein-airplane.pdf"));
    ASSERT_EQ(fadeIn.script.elements.size(), 4);
    EXPECT_NEAR(fadeIn.script.elements[0].leftIndent, 90, 1);
    EXPECT_NEAR(fadeIn.script.elements[1].leftIndent, 183, 1);
    EXPECT_NEAR(fadeIn.script.elements[3].leftIndent, 270, 1);
    EXPECT_GT(test::cueNames(fadeIn.script).size(), 600);
}

TEST(PdfScriptReaderTest, HeadersFootersMarginMarksAndContinuationsAreDropped) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const char* files[] = {"sherlock-pink-green-scenenum-revstars.pdf", "villains-revstars-dual.pdf",
                           "fd-bigfish-2003-scenenum.pdf", "fd-rickmorty102-dual.pdf", "fadein-airplane.pdf"};
    // Header and footer labels, a date placeholder, a trial stamp and page-break continuation
    // markers these files print; none may remain inside any part's text.
    const char* furniture[] = {"GREEN AMENDED", "mm/dd/yyyy", "BIG FISH - FINAL", "NETWORK DRAFT", "unregistered",
                               "(MORE)", "CONTINUED:", "(CONTINUED)"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const ParsedScript script = PdfScriptReader::read(pdfFixture(file)).script;
        for (const ParsedScriptPart& part : script.scriptParts) {
            for (const char* text : furniture) EXPECT_FALSE(part.scriptText.contains(QLatin1String(text)));
            // Revision asterisks printed after a line must be stripped; streaming the text makes a
            // failure show which part kept one.
            EXPECT_FALSE(part.scriptText.endsWith(QLatin1String(" *"))) << part.scriptText.toStdString();
        }
    }
    // Printed page numbers, including A-pages.
    const ParsedScript sherlock = PdfScriptReader::read(pdfFixture("sherlock-pink-green-scenenum-revstars.pdf")).script;
    // Scene indices into scenes are zero-based, so [13] is the fourteenth scene.
    EXPECT_EQ(sherlock.scenes[13].slug, QStringLiteral("INT. SCOTLAND YARD - OPEN PLAN OFFICE - NIGHT"));
    EXPECT_EQ(sherlock.scenes[13].scriptPageNumber, QStringLiteral("10"));
    EXPECT_EQ(sherlock.scenes[21].slug, QStringLiteral("***SCENE DELETED***"));
    // A deleted scene still keeps its heading text and an A-page number, held as the string "18A".
    EXPECT_EQ(sherlock.scenes[21].includedFlag, 0);
    EXPECT_EQ(sherlock.scenes[21].scriptPageNumber, QStringLiteral("18A"));
}

TEST(PdfScriptReaderTest, ASpeechCutByAPageBreakIsOnePart) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ParsedScript script = PdfScriptReader::read(pdfFixture("fd-bigfish-2003-scenenum.pdf")).script;
    // Finds the first part holding the phrase, which must be the whole speech rather than its
    // second half.
    const auto speech = std::find_if(script.scriptParts.cbegin(), script.scriptParts.cend(), [](const ParsedScriptPart& part) {
        return part.scriptText.contains(QStringLiteral("tempted to eat them"));
    });
    ASSERT_NE(speech, script.scriptParts.cend());
    EXPECT_EQ(speech->character, QStringLiteral("EDWARD"));  // printed "EDWARD (cont’d)"
    EXPECT_EQ(speech->pageNumber, QStringLiteral("29"));
    // The parenthetical and sentence printed after the page break end the same part, so the break
    // leaves no second part behind.
    EXPECT_TRUE(speech->scriptText.endsWith(
        QStringLiteral("myself.\n(beat)\nSo I guess, just, if you could get it over with quick. Because I’m not much "
                       "for pain, really.")));
    EXPECT_EQ(script.scenes.first().slug, QStringLiteral("A RIVER."));  // numbered in both margins
}

TEST(PdfScriptReaderTest, SideBySideDialogueIsSplitIntoColumns) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const ParsedScript script = PdfScriptReader::read(pdfFixture("fd11-littlewomen-dual.pdf")).script;
    // The left column of a side-by-side pair comes first in script order, followed by the right
    // column.
    const auto left = std::find_if(script.scriptParts.cbegin(), script.scriptParts.cend(), [](const ParsedScriptPart& part) {
        return part.partType == PartDualDialogue && part.scriptText.contains(QStringLiteral("recognize"));
    });
    ASSERT_NE(left, script.scriptParts.cend());
    EXPECT_EQ(left->character, QStringLiteral("LAURIE"));  // printed "LAURIE (CONT'D)"
    EXPECT_EQ(left->scriptText, QStringLiteral("Maybe I just didn’t recognize you, you’ve become so beaut/iful."));
    // The right column's part must follow the left directly, so std::next reaches it; its
    // parenthetical stays on its own line.
    const auto right = std::next(left);
    EXPECT_EQ(right->partType, PartDualDialogue);
    EXPECT_EQ(right->character, QStringLiteral("AMY"));
    EXPECT_EQ(right->scriptText, QStringLiteral("(making a face)\nPlease don’t."));
}

TEST(PdfScriptReaderTest, StartingPageAndProgress) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    QStringList statuses;
    ScriptReadOptions options;
    // Pages before the third are not parsed, so fewer than the file's eight scenes are found.
    options.startingPage = 3;
    options.progress = [&](const QString& status) { statuses.append(status); };
    const ScriptReadResult result = PdfScriptReader::read(pdfFixture("brick-and-steel-afterwriting.pdf"), options);
    EXPECT_EQ(result.code, ScriptReadOk);
    EXPECT_LT(result.script.scenes.size(), 8);
    // Compares the printed page number as an integer, allowing 2 or higher rather than insisting
    // on 3.
    EXPECT_GE(result.script.scenes.first().scriptPageNumber.toInt(), 2);
    // Progress reports one "Parsing page N of total" per parsed page, with total counting all four
    // pages; skipped pages report nothing.
    EXPECT_TRUE(statuses.contains(QStringLiteral("Parsing page 3 of 4")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Parsing page 4 of 4")));
    EXPECT_FALSE(statuses.contains(QStringLiteral("Parsing page 2 of 4")));

    // A starting page past the fourth and last page leaves nothing to parse and gives
    // ScriptReadNoPages.
    options.startingPage = 5;
    EXPECT_EQ(PdfScriptReader::read(pdfFixture("brick-and-steel-afterwriting.pdf"), options).code, ScriptReadNoPages);
}

class PdfScriptReaderFilesTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Draws through QPainter onto a QPdfWriter; painter.end() finishes the document before the
    // path is handed to the reader.
    QString writePdf(const char* name, const std::function<void(QPainter&)>& draw) const {
        QPdfWriter writer(path(name));
        QPainter painter(&writer);
        draw(painter);
        painter.end();
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(PdfScriptReaderFilesTest, FilesThatAreNotReadablePdfs) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    // An XML .fdx file named .pdf: the extension alone must not make it read as PDF.
    ASSERT_TRUE(test::writeFile(path("script.pdf"), test::fileBytes(scriptFixture(QStringLiteral("fdx/aw-synopsis.fdx")))));
    // A PDF header and catalog with no pages and no cross-reference table.
    ASSERT_TRUE(test::writeFile(path("broken.pdf"), QByteArray("%PDF-1.7\n1 0 obj << /Type /Catalog >>\n%%EOF")));
    ASSERT_TRUE(test::writeFile(path("empty.pdf"), QByteArray()));
    // Drawing nothing still gives a PDF, but one without text, unlike the zero-byte file.
    const QString blank = writePdf("blank.pdf", [](QPainter&) {});
    // A gray image alone, like a scanned page: the page exists but has no text to extract.
    const QString scan = writePdf("scan.pdf", [](QPainter& painter) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        painter.drawImage(QPointF(100, 100), image);
    });
    const struct {
        QString file;
        int code;
    } cases[] = {{path("script.pdf"), ScriptReadNotPdf},   {path("broken.pdf"), ScriptReadNotPdf},
                 {path("empty.pdf"), ScriptReadNotPdf},    {path("missing.pdf"), ScriptReadNotPdf},
                 {blank, ScriptReadNoText},                {scan, ScriptReadNoText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const ScriptReadResult result = PdfScriptReader::read(c.file);
        EXPECT_EQ(result.code, c.code);
        // Each failure code here must make succeeded() false.
        EXPECT_FALSE(result.succeeded());
    }
}

TEST_F(PdfScriptReaderFilesTest, ATextPdfWrittenHereReads) {
    const QString file = writePdf("typed.pdf", [](QPainter& painter) {
        QFont courier(QStringLiteral("Courier"));
        courier.setPointSizeF(12);
        painter.setFont(courier);
        // Converts points to device units. For example, at 1200 dpi the factor is about 16.7, so x
        // = 108 lands 1.5 inches in.
        const double dotsPerPoint = painter.device()->logicalDpiY() / 72.0;
        const auto line = [&](double xPoints, double yPoints, const char* text) {
            painter.drawText(QPointF(xPoints * dotsPerPoint, yPoints * dotsPerPoint), QLatin1String(text));
        };
        // Heading and action at 108 points, cue at 252 and speech at 180, one 12-point line below
        // the cue.
        line(108, 72, "INT. HOUSE - DAY");
        line(108, 96, "Rain on the windows.");
        line(252, 120, "ANNA");
        line(180, 132, "It never stops.");
    });
    const ScriptReadResult result = PdfScriptReader::read(file);
    // No printed numbers, so the reader numbers the single scene itself.
    ASSERT_EQ(result.code, ScriptReadNoSceneNumbers);
    ASSERT_EQ(result.script.scenes.size(), 1);
    EXPECT_EQ(result.script.scenes[0].slug, QStringLiteral("INT. HOUSE - DAY"));
    // Three parts: the heading, the action, and the cue with its line joined into one dialogue
    // part.
    ASSERT_EQ(result.script.scriptParts.size(), 3);
    EXPECT_EQ(result.script.scriptParts[2].character, QStringLiteral("ANNA"));
    EXPECT_EQ(result.script.scriptParts[2].scriptText, QStringLiteral("It never stops."));
}

TEST_F(PdfScriptReaderFilesTest, PasswordProtectedPdfs) {
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    // Checked before the shared-scripts skip, so a missing tool is reported as the reason.
    if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const QString locked = path("locked.pdf");
    // qpdf writes a 256-bit encrypted copy with the given user and owner passwords;
    // QProcess::execute blocks until it exits and returns its exit code.
    const int exitCode = QProcess::execute(qpdf, {QStringLiteral("--encrypt"), QStringLiteral("s3cret"),
                                                  QStringLiteral("owner"), QStringLiteral("256"), QStringLiteral("--"),
                                                  pdfFixture("screenplain-scene-numbers.pdf"), locked});
    ASSERT_EQ(exitCode, 0);

    ScriptReadOptions options;
    // No password, a wrong one and the right one give three distinct codes; only the right one
    // reads the fixture's five scenes.
    EXPECT_EQ(PdfScriptReader::read(locked, options).code, ScriptReadPasswordRequired);
    options.password = QStringLiteral("wrong");
    EXPECT_EQ(PdfScriptReader::read(locked, options).code, ScriptReadWrongPassword);
    options.password = QStringLiteral("s3cret");
    const ScriptReadResult unlocked = PdfScriptReader::read(locked, options);
    EXPECT_EQ(unlocked.code, ScriptReadOk);
    EXPECT_EQ(unlocked.script.scenes.size(), 5);
}

}  // namespace
}  // namespace kestrix
