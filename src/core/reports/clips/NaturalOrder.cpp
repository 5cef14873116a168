/*
 * Compares strings so that digit runs are ordered by their numeric value. Other characters are
 * compared one by one after case folding. When one string is a prefix of the other, the shorter
 * one sorts first.
 */
#include "reports/clips/NaturalOrder.h"

namespace kestrix {

namespace {

// The run of digits starting at i, without its leading zeros; i moves past it.
QStringView digitRun(const QString& text, qsizetype& i) {
    while (i < text.size() && text[i] == QLatin1Char('0') && i + 1 < text.size() && text[i + 1].isDigit()) ++i;
    // Leading zeros are skipped but the last digit is always kept: "007" yields "7" and "000"
    // yields "0".
    const qsizetype start = i;
    while (i < text.size() && text[i].isDigit()) ++i;
    return QStringView(text).mid(start, i - start);
}

}  // namespace

int NaturalOrder::compare(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView x = digitRun(a, i);
            const QStringView y = digitRun(b, j);
            // Without leading zeros, a longer run is a larger number. In "A2" against "A10", the
            // run "2" is shorter than "10", so the result is -1. Runs such as "07" and "7" compare
            // equal and the scan goes on.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int byDigits = x.compare(y)) return byDigits;
            continue;
        }
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[j].toCaseFolded();
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace kestrix
