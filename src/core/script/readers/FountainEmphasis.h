#pragma once

#include <QString>

namespace kestrix {

// Takes Fountain's emphasis marks off a line: *italic*, **bold**,
// ***bold italic*** and _underline_, nested or not, and the backslash of an
// escaped "\*" or "\_". A mark opens when text follows it and closes when
// text precedes it; an opening mark pairs with the nearest closing one after
// it, and marks that pair with none stay as they are. One pass over the line
// per kind of mark, so a long line of unpaired marks costs no more than any
// other line.
class FountainEmphasis {
public:
    static QString removed(const QString& line);
};

}  // namespace kestrix
