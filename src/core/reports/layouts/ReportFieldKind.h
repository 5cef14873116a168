#pragma once

#include <QString>

namespace kestrix {

// What one field type of a layout shows: its name in the editor's palette,
// the column header printed above the rows (bare-value types), and the label
// printed before the value inside the row (labelled types).
struct ReportFieldKind {
    int type = 0;
    QString paletteName;
    QString columnHeader;
    QString inRowLabel;
    // Prints the bare value under a column header; otherwise the value follows
    // its label inside the row.
    bool bareValue = true;
    bool photos = false;
};

}  // namespace kestrix
