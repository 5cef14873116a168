/*
 * Checks how ScriptFileReader picks a reader for a path and how it words failures. The fixture
 * copies or writes files into a temporary directory, so each case controls both the extension and
 * the bytes. The first test checks that a readable script of each format succeeds, sets the right
 * format flag, yields the expected scene count and gives an empty failure message. The second test
 * checks the dialog title and message for files that cannot be read. The third test sets result
 * codes by hand and needs no files.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ReaderTestFiles.h"
#include "script/readers/ScriptFileReader.h"

namespace kestrix {
namespace {

class ScriptFileReaderTest : public ::testing::Test {
protected:
    // Copies a fixture's bytes under a new name, so the same content can be offered behind another
    // extension. It uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in
    // functions that return void.
    QString copyAs(const QString& source, const char* name) const {
        const QString target = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(test::writeFile(target, test::fileBytes(source)));
        return target;
    }
    // Writes the given bytes to a new file in the temporary directory and returns its path. The
    // file is checked with EXPECT so the path is still returned.
    QString write(const char* name, const QByteArray& bytes) const {
        const QString target = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(test::writeFile(target, bytes));
        return target;
    }

    // Each test gets a fresh directory, and it is removed with its files when the fixture is
    // destroyed.
    QTemporaryDir dir;
};

// The expected flags show that only .fdx is read as Final Draft and only .mmx as Screenwriter,
// whatever the letter case. "UPPER.FDX" is still read as Final Draft. The ".txt" copy of a
// Fountain file is read as Fountain. The PDF sets neither flag.
TEST_F(ScriptFileReaderTest, ChoosesTheReaderByTheExtension) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const QString radioFdx = test::scriptFixture(QStringLiteral("fdx/fd-radio-scenenum.fdx"));
    const QString radioFountain = test::scriptFixture(QStringLiteral("fountain/ww-radio.fountain"));
    const struct {
        QString path;
        bool finalDraft;
        bool screenwriter;
        int scenes;
    } cases[] = {
        {radioFdx, true, false, 2},
        {copyAs(radioFdx, "UPPER.FDX"), true, false, 2},
        {radioFountain, false, false, 2},
        {copyAs(radioFountain, "radio.txt"), false, false, 2},
        {write("market.mmx", test::gzipped(test::fileBytes(test::ownFixture(QStringLiteral("screenwriter-numbered.xml"))))),
         false, true, 4},
        {test::scriptFixture(QStringLiteral("pdf/screenplain-scene-numbers.pdf")), false, false, 5},
    };
    for (const auto& c : cases) {
        // Attaches the path to any failure inside this iteration, so a failing case can be told
        // apart from the others.
        SCOPED_TRACE(c.path.toStdString());
        const ScriptReadResult result = ScriptFileReader::read(c.path);
        EXPECT_TRUE(result.succeeded());
        EXPECT_EQ(result.isFinalDraft, c.finalDraft);
        EXPECT_EQ(result.isMovieMagic, c.screenwriter);
        EXPECT_EQ(result.script.scenes.size(), c.scenes);
        // A successful read must produce no failure message at all.
        EXPECT_EQ(ScriptFileReader::failureMessage(c.path, result), QString());
    }
}

// The title comes from the extension alone: both .pdf paths give "Import PDF", and every other
// path gives "Import Script". The messages cover these cases: an unsupported extension, a missing
// file, an empty file, bytes that are not XML, a script without scene numbers, XML of the wrong
// kind, a Final Draft file without page data, Screenwriter data that cannot be unpacked or is the
// wrong document, and a non-PDF behind .pdf.
TEST_F(ScriptFileReaderTest, FilesItCannotReadGiveAClearMessage) {
    KESTRIX_SKIP_WITHOUT_SHARED_SCRIPTS();
    const QString bigFish = test::scriptFixture(QStringLiteral("fdx/fd11-bigfish.fdx"));
    const struct {
        QString path;
        const char* title;
        const char* message;
    } cases[] = {
        {copyAs(bigFish, "script.docx"), "Import Script",
         "Scripts can be imported from PDF, Final Draft (.fdx), Screenwriter (.mmx) and Fountain (.fountain, .txt) "
         "files."},
        {dir.filePath(QStringLiteral("gone.fdx")), "Import Script", "The file \"gone.fdx\" could not be found."},
        {write("empty.fdx", QByteArray()), "Import Script", "The file \"empty.fdx\" is empty."},
        {dir.filePath(QStringLiteral("gone.pdf")), "Import PDF", "The file \"gone.pdf\" could not be found."},
        {write("noise.fdx", QByteArray("\x01\x02\x03 not xml")), "Import Script", "Unable to read the file."},
        {copyAs(bigFish, "bigfish.fdx"), "Import Script", "The script must have scene numbers."},
        {write("page.fdx", "<html><body/></html>"), "Import Script", "The file is not a Final Draft script."},
        {write("empty-script.fdx", "<FinalDraft DocumentType=\"Script\"><Content/></FinalDraft>"), "Import Script",
         "The Final Draft file has no page information."},
        {write("noise.mmx", QByteArray("\x1f\x8b\x08 broken")), "Import Script", "The Screenwriter file could not be read."},
        {write("other.mmx", test::gzipped("<Document/>")), "Import Script", "The file is not a Screenwriter script."},
        {copyAs(bigFish, "bigfish.pdf"), "Import PDF", "The selected file does not appear to be a pdf document."},
        {write("nul.fountain", QByteArray("INT.\0HOUSE", 10)), "Import Script",
         "The file could not be read as a Fountain screenplay."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ScriptReadResult result = ScriptFileReader::read(c.path);
        // failureTitle takes only the path, so it is called here without the read result.
        EXPECT_EQ(ScriptFileReader::failureTitle(c.path), QLatin1String(c.title));
        EXPECT_EQ(ScriptFileReader::failureMessage(c.path, result), QString::fromUtf8(c.message));
    }
}

// Builds each result by hand with isScript and hasPageOffsets set to true. That way the code is
// the only thing that differs between cases, and no PDF fixture is needed.
TEST(ScriptFileReaderMessagesTest, PdfCodes) {
    const QString pdf = QStringLiteral("/scripts/draft.pdf");
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {ScriptReadNoText, "No text was able to be extracted from the pdf."},
        {ScriptReadWrongPassword, "The pdf is encrypted and the entered password was incorrect."},
        {ScriptReadNoPages, "The pdf is appears to have no pages."},
        {ScriptReadPasswordRequired, "The pdf is locked and a password is required."},
        {ScriptReadNoSceneNumbers, ""},  // goes on to the preview
    };
    for (const auto& c : cases) {
        ScriptReadResult result;
        result.code = c.code;
        result.isScript = result.hasPageOffsets = true;
        // Streams the code into the failure output so a mismatch names the case.
        EXPECT_EQ(ScriptFileReader::failureMessage(pdf, result), QLatin1String(c.message)) << c.code;
    }
    EXPECT_EQ(ScriptFileReader::failureTitle(pdf), QStringLiteral("Import PDF"));
}

}  // namespace
}  // namespace kestrix
