/*
 * Reads a PDF with poppler into one PdfPageText per page, holding the page size and each text box
 * poppler reports with its bounding box in points. joined() and hasWord() then let a test search
 * one page, either as one space-separated string or box by box.
 */
#pragma once

#include <poppler-qt6.h>

#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestrix::test {

// The words of a PDF page with their boxes in points, read by poppler.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPageText {
    QSizeF size;
    std::vector<PdfWord> words;

    QString joined() const {
        QStringList texts;
        for (const PdfWord& word : words) texts << word.text;
        return texts.join(QLatin1Char(' '));
    }
    // Compares whole boxes exactly, so a phrase spread over several boxes is found only through
    // joined().
    bool hasWord(const QString& text) const {
        for (const PdfWord& word : words)
            if (word.text == text) return true;
        return false;
    }
};

inline std::vector<PdfPageText> readPdfPages(const QString& path) {
    std::vector<PdfPageText> pages;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    // A file that fails to load or is password-locked gives an empty list, so the caller sees zero
    // pages rather than an error.
    if (!document || document->isLocked()) return pages;
    for (int index = 0; index < document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = document->page(index);
        PdfPageText text{page->pageSizeF(), {}};
        for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
            text.words.push_back({box->text(), box->boundingBox()});
        pages.push_back(std::move(text));
    }
    return pages;
}

}  // namespace kestrix::test
