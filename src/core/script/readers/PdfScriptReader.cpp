/*
 * Reads a screenplay from PDF bytes: read checks the file size, readData checks the header and
 * opens the document through poppler (unlocking it if needed), extractPages and pageText turn each
 * page's text boxes into positioned words grouped into lines, and parsedScript cleans those lines,
 * measures the indents and hands the pages to PdfScriptParser and ParsedScriptBuilder. Each stage
 * can stop with a result code, or with an over-limit result carrying a readable message. If
 * parsing skips every page as a title page, the pages are parsed again with title pages kept.
 */
#include "script/readers/PdfScriptReader.h"

#include <poppler-qt6.h>

#include <QFile>
#include <algorithm>

#include "script/readers/CpuVectorState.h"
#include "script/readers/ParsedScriptBuilder.h"
#include "script/readers/PdfDiagnostics.h"
#include "script/readers/PdfIndentProfile.h"
#include "script/readers/PdfLineBuilder.h"
#include "script/readers/PdfPageFurniture.h"
#include "script/readers/PdfScriptParser.h"

namespace kestrix {

namespace {

// Only the first 1024 bytes are searched, and "%PDF-" may sit anywhere in them, so a file with a
// few bytes before the header still passes.
constexpr qint64 HeaderSearchLength = 1024;
constexpr qint64 LargestPdfFile = 256LL * 1024 * 1024;
constexpr double LeftMarginShare = 0.2;   // scene numbers on the left end before this share of the width
constexpr double RightMarginShare = 0.6;  // and on the right start after this one

// Checked before poppler sees the bytes, so plainly foreign data is turned away without loading
// it.
bool hasPdfHeader(const QByteArray& data) {
    return data.left(HeaderSearchLength).contains("%PDF-");
}

// A result that holds only the code; the script and every other field keep their defaults.
ScriptReadResult failure(int code) {
    ScriptReadResult result;
    result.code = code;
    return result;
}

// A damaged file: what the PDF library said about it, for the message.
ScriptReadResult notPdf(const PdfDiagnostics& diagnostics) {
    // Only the first message is kept; if the library reported nothing, problem stays empty.
    ScriptReadResult result = failure(ScriptReadNotPdf);
    if (!diagnostics.messages().isEmpty()) result.problem = diagnostics.messages().first();
    return result;
}

// The password goes in as Latin-1 first, then as UTF-8 if the document is still locked, because
// the two encodings give different bytes for a non-ASCII password such as "pässe". The same bytes
// are given as owner and user password.
bool unlock(Poppler::Document& document, const QString& password) {
    document.unlock(password.toLatin1(), password.toLatin1());
    if (document.isLocked()) document.unlock(password.toUtf8(), password.toUtf8());
    return !document.isLocked();
}

// False for an empty list and for pages that all lack lines, as on a scanned PDF.
bool hasText(const QList<PdfPageText>& pages) {
    return std::any_of(pages.cbegin(), pages.cend(), [](const PdfPageText& page) { return !page.lines.isEmpty(); });
}

}  // namespace

// The size is checked before readAll, so a file over the limit is never loaded; LargestPdfFile >>
// 20 turns the byte limit into 256 for the message. A file that cannot be opened is reported as
// not a PDF.
ScriptReadResult PdfScriptReader::read(const QString& path, const ScriptReadOptions& options) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return failure(ScriptReadNotPdf);
    if (file.size() > LargestPdfFile)
        return ScriptReadResult::overLimit(
            QStringLiteral("The pdf is larger than %1 MB and cannot be read as a script.").arg(LargestPdfFile >> 20));
    return readData(file.readAll(), options);
}

ScriptReadResult PdfScriptReader::readData(const QByteArray& data, const ScriptReadOptions& options) {
    if (options.progress) options.progress(QStringLiteral("Reading File..."));
    // Created before the document is loaded so that, when opening fails, notPdf can pass on what
    // the library said.
    const PdfDiagnostics diagnostics;
    std::unique_ptr<Poppler::Document> document;
    const int opened = openDocument(data, options.password, document);
    if (opened == ScriptReadNotPdf) return notPdf(diagnostics);
    if (opened != ScriptReadOk) return failure(opened);
    // A starting page below 1 counts as 1. With 10 pages and starting page 4, 10 - 4 + 1 = 7 pages
    // are checked against MaxPages.
    const int firstPage = std::max(1, options.startingPage);
    if (document->numPages() < firstPage) return failure(ScriptReadNoPages);
    if (document->numPages() - firstPage + 1 > MaxPages)
        return ScriptReadResult::overLimit(
            QStringLiteral("The pdf has %1 pages; scripts of more than %2 pages cannot be imported.")
                .arg(document->numPages())
                .arg(MaxPages));
    QList<PdfPageText> pages;
    const QString problem = extractPages(*document, options, pages);
    if (!problem.isEmpty()) return ScriptReadResult::overLimit(problem);
    if (!hasText(pages)) return failure(ScriptReadNoText);
    return parsedScript(pages, options);
}

int PdfScriptReader::openDocument(const QByteArray& data, const QString& password,
                                  std::unique_ptr<Poppler::Document>& document) {
    // When the document is not locked, any password given is ignored.
    if (!hasPdfHeader(data)) return ScriptReadNotPdf;
    document = Poppler::Document::loadFromData(data);
    if (!document) return ScriptReadNotPdf;
    if (!document->isLocked()) return ScriptReadOk;
    if (password.isEmpty()) return ScriptReadPasswordRequired;
    // The library aborts on longer ones.
    if (password.toUtf8().size() > MaxPasswordLength) return ScriptReadPasswordTooLong;
    if (!unlock(*document, password)) return ScriptReadWrongPassword;
    return ScriptReadOk;
}

// The loop index is zero-based while progress shows it one-based against the file's total page
// count. The first page over the limit stops the loop, leaving pages filled only up to it.
QString PdfScriptReader::extractPages(const Poppler::Document& document, const ScriptReadOptions& options,
                                      QList<PdfPageText>& pages) {
    const int pageCount = document.numPages();
    pages.reserve(pageCount);
    for (int index = std::max(1, options.startingPage) - 1; index < pageCount; ++index) {
        if (options.progress) options.progress(QStringLiteral("Parsing page %1 of %2").arg(index + 1).arg(pageCount));
        std::optional<PdfPageText> page = pageText(document, index);
        if (!page)
            return QStringLiteral("Page %1 of the pdf holds more than %2 pieces of text and cannot be read as a script.")
                .arg(index + 1)
                .arg(MaxTextBoxesPerPage);
        pages.append(std::move(*page));
    }
    return {};
}

// A page poppler cannot return still yields an empty page with its index and no lines; only too
// many text boxes give nullopt.
std::optional<PdfPageText> PdfScriptReader::pageText(const Poppler::Document& document, int index) {
    PdfPageText page;
    page.index = index;
    const std::unique_ptr<Poppler::Page> pdfPage = document.page(index);
    if (!pdfPage) return page;
    const QSizeF size = pdfPage->pageSizeF();
    page.width = size.width();
    page.height = size.height();
    QList<PdfWord> words;
    CpuVectorState::clearUpperHalves();  // or poppler runs three times slower after any QString hash
    const std::vector<std::unique_ptr<Poppler::TextBox>> boxes = pdfPage->textList();
    // The limit is checked right after poppler lists the boxes, before any word is built from
    // them.
    if (boxes.size() > size_t(MaxTextBoxesPerPage)) return std::nullopt;
    words.reserve(qsizetype(boxes.size()));
    for (const std::unique_ptr<Poppler::TextBox>& box : boxes) {
        const QRectF bounds = box->boundingBox();
        words.append(PdfWord{box->text(), bounds.left(), bounds.right(), bounds.top(), bounds.bottom()});
    }
    page.lines = PdfLineBuilder::lines(std::move(words));
    return page;
}

// Headers and footers go first, then scene numbers and other marks in the margins: on a 612-wide
// page, marks ending before 122.4 or starting after 367.2. Lines left without words are then
// dropped.
void PdfScriptReader::prepareLines(QList<PdfPageText>& pages) {
    PdfPageFurniture::remove(pages);
    for (PdfPageText& page : pages) {
        for (PdfTextLine& line : page.lines)
            PdfLineBuilder::takeMarginMarks(line, page.width * LeftMarginShare, page.width * RightMarginShare);
        page.lines.removeIf([](const PdfTextLine& line) { return line.words.isEmpty(); });
    }
}

// The indent profile is measured on the lines once furniture and margin marks are gone; misread
// numbers are then restored against a limit 2 units left of the action indent, and continuation
// marks are removed only after the profile is measured.
ScriptReadResult PdfScriptReader::parsedScript(QList<PdfPageText>& pages, const ScriptReadOptions& options) {
    prepareLines(pages);
    const PdfIndentProfile profile = PdfIndentProfile::measure(pages);
    for (PdfPageText& page : pages) {
        for (PdfTextLine& line : page.lines) PdfLineBuilder::restoreMisreadNumber(line, profile.actionIndent - 2);
        PdfPageFurniture::removeContinuationMarks(page);
    }
    PdfPageFurniture::numberPages(pages);

    PdfScriptParser parser(profile);
    ScriptParagraphs paragraphs = parser.parse(pages);
    if (paragraphs.isEmpty()) {  // every page looked like a title page: read them all
        PdfScriptParser everything(profile, PdfScriptParser::KeepTitlePages);
        paragraphs = everything.parse(pages);
        if (paragraphs.isEmpty()) return failure(ScriptReadNoText);
    }
    ParsedScriptBuilder builder(options.progress);
    ScriptReadResult result;
    result.script = builder.build(paragraphs);
    // Element formats come from the first parser's measurements.
    result.script.elements = parser.elementFormats().parsedElements();
    result.script.fullPagesCount = int(pages.size());
    result.isScript = true;
    result.hasPageOffsets = true;
    // A script without printed scene numbers is still returned in full; only the code tells the
    // caller.
    if (!builder.foundSceneNumbers()) result.code = ScriptReadNoSceneNumbers;
    return result;
}

}  // namespace kestrix
