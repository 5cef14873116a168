/*
 * Names a zero-based index with letters as spreadsheet columns are named; negative gives empty.
 * Index 26: rest 27 gives digit 0 and rest 1, then digit 0, so "aa".
 */
#include "script/lining/SpotLetter.h"

namespace kestrix {

QString SpotLetter::forIndex(int index) {
    if (index < 0) return {};
    QString letters;
    int rest = index + 1;
    while (rest > 0) {
        const int digit = (rest - 1) % 26;
        letters.prepend(QChar(u'a' + digit));
        rest = (rest - 1) / 26;
    }
    return letters;
}

}  // namespace kestrix
