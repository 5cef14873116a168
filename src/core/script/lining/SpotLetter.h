#pragma once

#include <QString>

namespace kestrix {

// The letter that names a linked spot: "a" to "z", then "aa", "ab" and on,
// as spreadsheet columns are named.
class SpotLetter {
public:
    static QString forIndex(int index);
};

}  // namespace kestrix
