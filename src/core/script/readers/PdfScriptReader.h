#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "script/readers/PdfPageText.h"
#include "script/readers/ScriptReadResult.h"

namespace Poppler {
class Document;
}

namespace kestrix {

// Reads a screenplay from a PDF file through the text poppler extracts, word
// by word with its position, from the starting page on.
//
// Pages: the page number printed in a page's header or footer, else one
// counted from the nearest printed number, else the page's position in the
// file. What comes before the first scene heading opens the first scene;
// title pages before it are left out. Scene numbers are those printed in the
// margins beside the headings; a script without any is numbered 1, 2, ...
// and reads with ScriptReadNoSceneNumbers, which the import accepts for PDF.
//
// Codes: ScriptReadNotPdf (not a PDF, or damaged beyond opening),
// ScriptReadPasswordRequired (locked, no password given),
// ScriptReadWrongPassword, ScriptReadNoPages (no page at or after the
// starting page), ScriptReadNoText (no text on the pages read, as in a scan),
// ScriptReadPasswordTooLong (longer than MaxPasswordLength bytes in UTF-8),
// ScriptReadOverLimit (more than MaxPages pages from the starting page, or a
// page with more than MaxTextBoxesPerPage words). The PDF library's own
// diagnostics never reach stderr; the first one about a file it could not
// open is the result's problem.
class PdfScriptReader {
public:
    static constexpr int MaxPasswordLength = 127;
    static constexpr int MaxPages = 2000;
    static constexpr int MaxTextBoxesPerPage = 20000;

    static ScriptReadResult read(const QString& path, const ScriptReadOptions& options = {});
    // The same from the file's bytes.
    static ScriptReadResult readData(const QByteArray& data, const ScriptReadOptions& options = {});

private:
    static int openDocument(const QByteArray& data, const QString& password,
                            std::unique_ptr<Poppler::Document>& document);
    // The problem of a page over the limits; "" when every page was read.
    static QString extractPages(const Poppler::Document& document, const ScriptReadOptions& options,
                                QList<PdfPageText>& pages);
    // nullopt when the page has more than MaxTextBoxesPerPage words.
    static std::optional<PdfPageText> pageText(const Poppler::Document& document, int index);
    static void prepareLines(QList<PdfPageText>& pages);
    static ScriptReadResult parsedScript(QList<PdfPageText>& pages, const ScriptReadOptions& options);
};

}  // namespace kestrix
