#include "app/scenes/NaturalSceneNumberOrder.h"

namespace kestrix {

namespace {

// The run of characters starting at `from` that are all digits or all not.
QStringView runAt(const QString& text, qsizetype from) {
    const bool digits = text[from].isDigit();
    qsizetype end = from;
    while (end < text.size() && text[end].isDigit() == digits) ++end;
    return QStringView(text).mid(from, end - from);
}

int compareDigitRuns(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

}  // namespace

int NaturalSceneNumberOrder::compare(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView runA = runAt(a, i);
        const QStringView runB = runAt(b, j);
        const bool digitsA = runA.front().isDigit();
        const bool digitsB = runB.front().isDigit();
        int result = 0;
        if (digitsA != digitsB)
            result = digitsA ? -1 : 1;
        else if (digitsA)
            result = compareDigitRuns(runA, runB);
        else
            result = runA.compare(runB, Qt::CaseInsensitive);
        if (result != 0) return sign(result);
        i += runA.size();
        j += runB.size();
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // Equal by reading ("02" and "2", "a" and "A"): fall back to the exact text
    // so that the order stays total.
    return sign(a.compare(b));
}

int NaturalSceneNumberOrder::leadingNumber(const QString& sceneNumber) {
    const QString trimmed = sceneNumber.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end].isDigit()) ++end;
    return end == 0 ? 0 : trimmed.left(end).toInt();
}

}  // namespace kestrix
