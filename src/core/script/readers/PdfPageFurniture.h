#pragma once

#include <QList>

#include "script/readers/PdfPageText.h"

namespace kestrix {

// Finds what a screenplay program prints on every page around the script:
// running headers and footers ("BIG FISH - FINAL   12.", "Blue Rev. 5/6/13"),
// page numbers, and the continuation marks at page breaks ("(MORE)",
// "(CONTINUED)", "CONTINUED:"). Takes them off the pages, keeping the
// printed page number and whether a speech runs on to the next page.
//
// A header or footer line sits in the top or bottom sixth of its page and
// either is a page number, or recurs at the same height on many pages (with
// any numbers in it changing from page to page).
class PdfPageFurniture {
public:
    static void remove(QList<PdfPageText>& pages);
    // Fills in pageNumber: the printed number, else one counted from the
    // nearest printed number that follows (or precedes), else the page's
    // position in the document. Pages that count to before page 1 (title
    // pages) are marked beforeFirstPage.
    static void numberPages(QList<PdfPageText>& pages);
    // Takes the continuation marks off a page whose margin marks are gone.
    static void removeContinuationMarks(PdfPageText& page);

private:
    static QString recurrenceKey(const PdfTextLine& line, const PdfPageText& page);
    static bool inHeaderOrFooterBand(const PdfTextLine& line, const PdfPageText& page);
    static QString pageNumberIn(const PdfTextLine& line);
    static QString countedNumber(const QList<PdfPageText>& pages, qsizetype index);
};

}  // namespace kestrix
