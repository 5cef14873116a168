#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

// A word of a PDF page with its box, in points from the top left corner.
struct PdfWord {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// The words of a page that share a baseline, left to right.
struct PdfTextLine {
    QList<PdfWord> words;
    double baseline = 0;
    // Scene numbers printed in the left and right margins, and whether the
    // line carried a revision mark ("*") there; all taken off `words`.
    PdfWord leftNumber;
    PdfWord rightNumber;
    bool revised = false;

    double left() const { return words.isEmpty() ? 0 : words.first().left; }
    double right() const { return words.isEmpty() ? 0 : words.last().right; }
    QString text() const {
        QStringList texts;
        texts.reserve(words.size());
        for (const PdfWord& word : words) texts.append(word.text);
        return texts.join(QLatin1Char(' '));
    }
    QString sceneNumber() const {
        QString number = leftNumber.text.isEmpty() ? rightNumber.text : leftNumber.text;
        if (number.endsWith(QLatin1Char('.'))) number.chop(1);
        return number;
    }
};

// The lines of one page, top to bottom.
struct PdfPageText {
    int index = 0;  // 0-based page of the document
    double width = 612;
    double height = 792;
    QList<PdfTextLine> lines;
    QString printedNumber;  // the page number printed in its header or footer, "" when none
    QString pageNumber;     // the page number parts on it take
    bool endsWithMore = false;  // its last speech goes on at the top of the next page
    bool beforeFirstPage = false;  // a title page: the page numbers count to before page 1
};

}  // namespace kestrix
