/*
 * Strips running headers, footers, page numbers and continuation marks from screenplay pages.
 * remove works in two passes over all pages. The first pass counts, for each key of a line in the
 * top or bottom band, how many pages carry it. The second pass drops band lines that are page
 * numbers or recur often enough, and keeps the first page number found on each page in
 * printedNumber. numberPages reads printedNumber, so it gives counted numbers only after remove
 * has run. removeContinuationMarks works on one page at a time and sets endsWithMore.
 */
#include "script/readers/PdfPageFurniture.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <cmath>

#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

// On a 792-point page, the band covers baselines above 132 and below 660.
constexpr double BandShare = 1.0 / 6.0;
constexpr double RecurringShare = 0.2;       // of the pages, for lines with changing numbers
constexpr double AlwaysThereShare = 0.5;     // of the pages, for lines without numbers
constexpr double HeightTolerance = 4.0;

bool isPageNumberToken(const QString& text) {
    // Matches one to four digits, up to two letters and an optional full stop, in any case: "12",
    // "12A.", "7b".
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,4}[A-Z]{0,2}\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

}  // namespace

bool PdfPageFurniture::inHeaderOrFooterBand(const PdfTextLine& line, const PdfPageText& page) {
    return line.baseline < page.height * BandShare || line.baseline > page.height * (1.0 - BandShare);
}

// Digit runs become "#", the baseline is counted in 4-point steps, and the sign marks the top or
// bottom half. "BIG FISH - FINAL 12." at baseline 50 gives "13|BIG FISH - FINAL #."; a footer at
// baseline 750 gives "-188|…".
QString PdfPageFurniture::recurrenceKey(const PdfTextLine& line, const PdfPageText& page) {
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QString text = line.text();
    text.replace(digits, QStringLiteral("#"));
    const int height = static_cast<int>(std::lround(line.baseline / HeightTolerance));
    const bool top = line.baseline < page.height / 2;
    return QString::number(top ? height : -height) + QLatin1Char('|') + text;
}

QString PdfPageFurniture::pageNumberIn(const PdfTextLine& line) {
    if (line.words.isEmpty()) return QString();
    // The whole line is tried as a page number first; otherwise only its last word.
    if (ScreenplayText::looksLikePageNumber(line.text())) return ScreenplayText::pageNumberText(line.text());
    const QString last = line.words.last().text;
    return isPageNumberToken(last) ? ScreenplayText::pageNumberText(last) : QString();
}

void PdfPageFurniture::remove(QList<PdfPageText>& pages) {
    QHash<QString, int> pagesWithKey;
    for (const PdfPageText& page : pages) {
        // A set, so a key repeated on one page counts that page once.
        QSet<QString> keys;
        for (const PdfTextLine& line : page.lines)
            if (inHeaderOrFooterBand(line, page)) keys.insert(recurrenceKey(line, page));
        for (const QString& key : keys) ++pagesWithKey[key];
    }
    // For 120 pages, lines with numbers must recur on 24 pages and lines without on 60. For 5
    // pages, the floors of 2 and 3 apply.
    const int recurring = std::max(2, static_cast<int>(std::ceil(pages.size() * RecurringShare)));
    const int alwaysThere = std::max(3, static_cast<int>(std::ceil(pages.size() * AlwaysThereShare)));
    for (PdfPageText& page : pages) {
        QList<PdfTextLine> body;
        for (const PdfTextLine& line : page.lines) {
            bool furniture = false;
            if (inHeaderOrFooterBand(line, page)) {
                const QString key = recurrenceKey(line, page);
                const int count = pagesWithKey.value(key);
                // A band line that looks like a page number is dropped whatever its count.
                furniture = ScreenplayText::looksLikePageNumber(line.text()) ||
                            count >= (key.contains(QLatin1Char('#')) ? recurring : alwaysThere);
            }
            if (!furniture) {
                body.append(line);
                continue;
            }
            const QString number = pageNumberIn(line);
            // When several furniture lines carry a number, the first one on the page is kept.
            if (!number.isEmpty() && page.printedNumber.isEmpty()) page.printedNumber = number;
        }
        page.lines = body;
    }
}

void PdfPageFurniture::removeContinuationMarks(PdfPageText& page) {
    QList<PdfTextLine> body;
    for (const PdfTextLine& line : page.lines) {
        const QString text = line.text();
        if (!ScreenplayText::isContinuationMark(text)) {
            body.append(line);
            continue;
        }
        // The range-for yields references into page.lines, so comparing addresses tells whether
        // this is the last or the second-to-last line of the page.
        const bool nearTheEnd = &line >= &page.lines.last() - 1;
        // Continuation marks elsewhere on the page are dropped without setting the flag.
        if (nearTheEnd && text.contains(QLatin1String("MORE"), Qt::CaseInsensitive)) page.endsWithMore = true;
    }
    page.lines = body;
}

void PdfPageFurniture::numberPages(QList<PdfPageText>& pages) {
    for (qsizetype i = 0; i < pages.size(); ++i) {
        PdfPageText& page = pages[i];
        page.pageNumber = page.printedNumber.isEmpty() ? countedNumber(pages, i) : page.printedNumber;
        bool isNumber = false;
        const int number = page.pageNumber.toInt(&isNumber);
        // Only a numeric page number below 1 marks a page. "12A" fails toInt and never does.
        // Marked pages are renumbered by their position in the document.
        page.beforeFirstPage = isNumber && number < 1;
        if (page.beforeFirstPage) page.pageNumber = QString::number(page.index + 1);
    }
}

// Counts back from the nearest later page with a numeric printed number. Index 2, with index 4
// printed "3", gives 3 − 2 = 1; a title page at index 0 before a page printed "1" gives 0. Failing
// that, it counts forward from an earlier page, and otherwise uses the position.
QString PdfPageFurniture::countedNumber(const QList<PdfPageText>& pages, qsizetype index) {
    bool isNumber = false;
    for (qsizetype j = index + 1; j < pages.size(); ++j) {
        const int later = pages[j].printedNumber.toInt(&isNumber);
        if (isNumber) return QString::number(later - int(j - index));
    }
    for (qsizetype j = index - 1; j >= 0; --j) {
        const int earlier = pages[j].printedNumber.toInt(&isNumber);
        if (isNumber) return QString::number(earlier + int(index - j));
    }
    return QString::number(pages[index].index + 1);
}

}  // namespace kestrix
