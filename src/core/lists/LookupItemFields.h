#pragma once

#include <QString>

namespace kestrix {

// The values of the add/edit form of a lookup list. Only the fields of the
// list's extra kind are read.
struct LookupItemFields {
    QString title;
    int lineStyle = 2;    // camera types: 1 same line every take, 2 new line per take
    int zone = 5;         // shot looks: coverage band 1 to 5
    int firstNumber = 1;  // character types
    QString suffix;       // character types
};

}  // namespace kestrix
