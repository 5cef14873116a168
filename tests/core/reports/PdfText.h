#pragma once

#include <poppler-qt6.h>

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

namespace kestrix::test {

// The words of a PDF as poppler reads them back, page by page, with their
// boxes in points from the page's top-left.
struct PdfWord {
    int page = 0;  // 0-based
    QString text;
    QRectF box;
};

struct PdfText {
    QList<QSizeF> pageSizes;
    QList<PdfWord> words;

    static PdfText read(const QString& path) {
        PdfText result;
        std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
        if (!document) return result;
        for (int index = 0; index < document->numPages(); ++index) {
            std::unique_ptr<Poppler::Page> page = document->page(index);
            result.pageSizes << page->pageSizeF();
            for (const auto& box : page->textList()) result.words << PdfWord{index, box->text(), box->boundingBox()};
        }
        return result;
    }

    QString pageText(int page) const {
        QStringList texts;
        for (const PdfWord& word : words)
            if (word.page == page) texts << word.text;
        return texts.join(QLatin1Char(' '));
    }
    QString allText() const {
        QStringList texts;
        for (const PdfWord& word : words) texts << word.text;
        return texts.join(QLatin1Char(' '));
    }
};

}  // namespace kestrix::test
