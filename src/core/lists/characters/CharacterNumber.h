#pragma once

#include <QString>

namespace kestrix {

// A character number as shown: digits, possibly followed by the type's
// suffix ("105A"). Characters of the import carry plain digits.
struct CharacterNumber {
    int digits = 0;  // 0 when the text begins with no digit
    QString suffix;

    static CharacterNumber parse(const QString& text);
    static QString format(int digits, const QString& suffix) { return QString::number(digits) + suffix; }
    // List order: by the digits, then the suffix; numbers without digits last.
    static bool lessThan(const QString& a, const QString& b);
};

}  // namespace kestrix
