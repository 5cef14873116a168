/*
 * Feeds the Final Draft, Screenwriter and PDF readers, and ScriptFileReader, with inputs built to
 * exceed depth, attribute, measure, password, page and word limits, plus the kept files of the
 * hostile fixtures folder. Each test checks the result code and the text that failureMessage
 * builds from the result. XML cases wrap generated text in a one-scene document. PDF cases are
 * first written to a temporary directory, because ScriptFileReader reads from a path. Refusals
 * must carry a message naming the limit, and every kept file must end with a result.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ReaderTestFiles.h"
#include "script/readers/FinalDraftReader.h"
#include "script/readers/PdfScriptReader.h"
#include "script/readers/ScreenwriterReader.h"
#include "script/readers/ScriptFileReader.h"

namespace kestrix {
namespace {

using test::fileBytes;
using test::ownFixture;

// Puts the text inside the action of a one-scene Final Draft script, so a good read gives two
// parts: the heading and the action.
QByteArray finalDraftAround(const QByteArray& text) {
    return R"(<?xml version="1.0"?><FinalDraft DocumentType="Script" Version="4"><Content>)"
           R"(<Paragraph Type="Scene Heading" Number="1"><Text>INT. HOUSE - DAY</Text></Paragraph>)"
           R"(<Paragraph Type="Action"><Text>)" +
           text + "</Text></Paragraph></Content></FinalDraft>";
}

// The same shape for Screenwriter, where the element name goes in the Element attribute and the
// number in SceneNumber.
QByteArray screenwriterAround(const QByteArray& text) {
    return R"(<?xml version="1.0"?><ScreenwriterDocument Format="Script"><Script>)"
           R"(<Paragraph Element="Scene Heading" SceneNumber="1">INT. HOUSE - DAY</Paragraph>)"
           R"(<Paragraph Element="Action">)" +
           text + "</Paragraph></Script></ScreenwriterDocument>";
}

// Nests one word inside the given number of B elements; for 3 this gives
// <B><B><B>deep</B></B></B>.
QByteArray nested(int levels) {
    return QByteArray("<B>").repeated(levels) + "deep" + QByteArray("</B>").repeated(levels);
}

// One B element carrying count attributes, a0 to a(count-1), each set to "1".
QByteArray elementWithAttributes(int count) {
    QByteArray element = "<B";
    for (int i = 0; i < count; ++i) element += " a" + QByteArray::number(i) + "=\"1\"";
    return element + ">styled</B>";
}

// Deep nesting once overflowed the stack inside the XML parser; an element
// with thousands of attributes cost the square of them. Both are refused
// before parsing, with a message; what is within the limits still reads,
// also gzip-compressed as a Screenwriter file.
TEST(HostileFilesTest, XmlReadersRefuseDeepNestingAndManyAttributes) {
    // 120 levels stay under the depth limit of 128 named in the message, and 256 attributes are
    // still accepted, since only more than 256 is refused.
    const struct {
        const char* name;
        QByteArray text;
        const char* problem;  // "" when the file reads
    } cases[] = {
        {"nested to the limit", nested(120), ""},
        {"nested 58,000 levels", nested(58000), "more than 128 levels deep"},
        {"256 attributes", elementWithAttributes(256), ""},
        {"20,000 attributes", elementWithAttributes(20000), "more than 256 attributes"},
    };
    // Both readers share one signature, so each is reached through a function pointer. gzip marks
    // the Screenwriter data to be compressed before reading.
    const struct {
        const char* reader;
        QString path;
        QByteArray (*around)(const QByteArray&);
        ScriptReadResult (*read)(const QByteArray&, const ScriptReadProgress&);
        bool gzip;
    } readers[] = {
        {"Final Draft", QStringLiteral("script.fdx"), finalDraftAround, FinalDraftReader::read, false},
        {"Screenwriter", QStringLiteral("script.mmx"), screenwriterAround, ScreenwriterReader::read, true},
    };
    for (const auto& reader : readers) {
        for (const auto& file : cases) {
            SCOPED_TRACE(std::string(reader.reader) + ", " + file.name);
            QByteArray data = reader.around(file.text);
            if (reader.gzip) data = test::gzipped(data);
            // {} passes an empty progress callback.
            const ScriptReadResult result = reader.read(data, {});
            // An empty problem string means the file must read: ScriptReadOk, two parts and an
            // empty failure message.
            if (*file.problem == '\0') {
                EXPECT_EQ(result.code, ScriptReadOk);
                ASSERT_EQ(result.script.scriptParts.size(), 2);
                EXPECT_EQ(ScriptFileReader::failureMessage(reader.path, result), QString());
            } else {
                EXPECT_EQ(result.code, ScriptReadOverLimit);
                // Over a limit, the code is ScriptReadOverLimit and the message must contain the
                // problem text; the full message is printed on failure.
                EXPECT_TRUE(ScriptFileReader::failureMessage(reader.path, result).contains(QLatin1String(file.problem)))
                    << ScriptFileReader::failureMessage(reader.path, result).toStdString();
            }
        }
    }
}

// Found by fuzzing: "6.66667e+83" does not fit the int of a space before.
TEST(HostileFilesTest, NonsenseMeasuresInElementFormatsAreIgnored) {
    const QByteArray plain = R"(<?xml version="1.0"?><ScreenwriterDocument Format="Script"><Script>)"
                             R"(<Paragraph Element="Scene Heading" SceneNumber="1">INT. HOUSE - DAY</Paragraph>)"
                             R"(<Paragraph Element="Action">Rain.</Paragraph></Script></ScreenwriterDocument>)";
    // The expected measures come from the same one-scene document without element formats; the
    // file's out-of-range measures must leave those same values.
    const ScriptReadResult expected = ScreenwriterReader::read(plain);
    const ScriptReadResult result = ScreenwriterReader::read(fileBytes(ownFixture(QStringLiteral("../hostile/huge-measures.mmx"))));
    ASSERT_TRUE(result.succeeded());
    ASSERT_EQ(result.script.elements.size(), expected.script.elements.size());
    for (int i = 0; i < result.script.elements.size(); ++i) {
        EXPECT_EQ(result.script.elements[i].spaceBefore, expected.script.elements[i].spaceBefore);
        EXPECT_EQ(result.script.elements[i].leftIndent, expected.script.elements[i].leftIndent);
        EXPECT_EQ(result.script.elements[i].maxRightPosition, expected.script.elements[i].maxRightPosition);
    }
}

// one-scene-locked.pdf opens with "s3cret". The PDF library aborted on
// passwords of 128 bytes and more.
TEST(HostileFilesTest, PdfPasswordsLongerThanTheLibraryTakesAreRefused) {
    const QString locked = ownFixture(QStringLiteral("one-scene-locked.pdf"));
    // Lengths around the limit. 127 characters still reach the password check and give a
    // wrong-password result, while 128 bytes or more are refused; the count is in UTF-8 bytes, so
    // 64 é make 128.
    const struct {
        QString password;
        int code;
    } cases[] = {
        {QStringLiteral("s3cret"), ScriptReadOk},
        {QString(127, QLatin1Char('x')), ScriptReadWrongPassword},
        {QString(128, QLatin1Char('x')), ScriptReadPasswordTooLong},
        {QString(64, QChar(0x00e9)), ScriptReadPasswordTooLong},  // 64 characters, 128 bytes in UTF-8
        {QString(100000, QLatin1Char('x')), ScriptReadPasswordTooLong},
    };
    for (const auto& entry : cases) {
        // Each case is labelled by its password length, not by the password itself.
        SCOPED_TRACE(entry.password.size());
        ScriptReadOptions options;
        options.password = entry.password;
        const ScriptReadResult result = ScriptFileReader::read(locked, options);
        EXPECT_EQ(result.code, entry.code);
        // Only the too-long code has a fixed message to compare.
        if (entry.code == ScriptReadPasswordTooLong) {
            EXPECT_EQ(ScriptFileReader::failureMessage(locked, result),
                      QStringLiteral("The password is too long: a pdf password has at most 127 characters."));
        }
    }
}

// A PDF written out by hand: `pages` pages sharing one content stream of a
// heading and `words` one-letter words in 2-point type, 150 to a line.
QByteArray pdfOf(int pages, int words) {
    // The heading is set in 12-point type, then each word goes at x = 6 + (i mod 150) × 4 and y =
    // 750 − (i div 150) × 5. The 151st word (i = 150) starts the second line, at x 6 and y 745.
    QByteArray content = "BT /F1 12 Tf 1 0 0 1 108 770 Tm (INT. HOUSE - DAY) Tj /F1 2 Tf\n";
    for (int i = 0; i < words; ++i)
        content += "1 0 0 1 " + QByteArray::number(6 + (i % 150) * 4) + " " + QByteArray::number(750 - (i / 150) * 5) +
                   " Tm (w) Tj\n";
    content += "ET\n";
    QByteArrayList objects;
    // Objects are numbered from 1 in list order: catalog 1, pages 2, content 3, font 4, and each
    // page from 5 on, matching the references written into them.
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    QByteArray kids;
    // The Kids array refers to the page objects 5 to 4 + pages.
    for (int i = 0; i < pages; ++i) kids += QByteArray::number(5 + i) + " 0 R ";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>";
    // Every page uses content stream 3, so each page holds all `words` words.
    for (int i = 0; i < pages; ++i)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 3 0 R "
                   "/Resources << /Font << /F1 4 0 R >> >> >>";
    QByteArray pdf = "%PDF-1.4\n";
    // Records where each object starts, for the cross-reference table.
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table opens with the free entry for object 0, followed by one zero-padded, 10-digit
    // offset per object; /Size counts that first entry too.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref holds the byte offset of the xref keyword.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// One page more than 2000, or one text piece more than 20000 on a page, must give
// ScriptReadOverLimit and exactly the expected message.
TEST(HostileFilesTest, PdfsOverThePageAndWordLimitsAreRefusedWithAMessage) {
    const struct {
        const char* name;
        int pages;
        int words;
        const char* problem;  // "" when the file reads
    } cases[] = {
        {"one page of 400 words", 1, 400, ""},
        {"2,001 pages", 2001, 0, "The pdf has 2001 pages; scripts of more than 2000 pages cannot be imported."},
        {"20,001 words on a page", 1, 20001,
         "Page 1 of the pdf holds more than 20000 pieces of text and cannot be read as a script."},
    };
    QTemporaryDir dir;
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        // Every case writes to the same path, overwriting the previous file.
        const QString path = dir.filePath(QStringLiteral("script.pdf"));
        ASSERT_TRUE(test::writeFile(path, pdfOf(file.pages, file.words)));
        const ScriptReadResult result = ScriptFileReader::read(path);
        if (*file.problem == '\0') {
            EXPECT_TRUE(result.succeeded());
        } else {
            EXPECT_EQ(result.code, ScriptReadOverLimit);
            EXPECT_EQ(ScriptFileReader::failureMessage(path, result), QLatin1String(file.problem));
        }
    }
}

// The PDF library's own diagnostics do not reach stderr: what it says about
// a file it cannot open becomes part of our message, control characters escaped.
TEST(HostileFilesTest, PdfLibraryDiagnosticsBecomePartOfTheMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.pdf"));
    // A PDF header followed by one line of garbage. The reader returns ScriptReadNotPdf and keeps
    // the library's diagnostic in problem, which the message repeats after a fixed lead-in.
    ASSERT_TRUE(test::writeFile(path, "%PDF-1.4\ngarbage\n"));
    const ScriptReadResult result = ScriptFileReader::read(path);
    EXPECT_EQ(result.code, ScriptReadNotPdf);
    const QString message = ScriptFileReader::failureMessage(path, result);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The selected file does not appear to be a pdf document.")));
    EXPECT_FALSE(result.problem.isEmpty());
    EXPECT_TRUE(message.contains(QStringLiteral("The pdf library reported: ")));
}

// Every input that once crashed a reader or made it hang stays in
// tests/fixtures/hostile: each is read again and ends with a result.
TEST(HostileFilesTest, EveryKeptHostileFileReadsToAnEnd) {
    // The hostile folder sits beside the test's own fixtures. Every file with one of the listed
    // extensions is read by path, in name order.
    const QDir folder(ownFixture(QStringLiteral("../hostile")));
    const QStringList files = folder.entryList(
        {QStringLiteral("*.fdx"), QStringLiteral("*.mmx"), QStringLiteral("*.fountain"), QStringLiteral("*.txt"),
         QStringLiteral("*.pdf")},
        QDir::Files, QDir::Name);
    // An empty list would let the test pass without reading anything.
    ASSERT_FALSE(files.isEmpty()) << folder.absolutePath().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        const ScriptReadResult result = ScriptFileReader::read(path);
        // A success needs no further check; a failure must come with a non-empty message.
        if (!result.succeeded()) {
            EXPECT_FALSE(ScriptFileReader::failureMessage(path, result).isEmpty());
        }
    }
}

}  // namespace
}  // namespace kestrix
