#pragma once

#include <QList>
#include <vector>

#include "model/Record.h"

namespace kestrix {

class ScriptElementFormats;

// Lays script parts out on pages of 57 lines and stores each part's height in
// lines, with the blank lines before it when it does not start a page. Halves
// of side-by-side dialogue share their lines: the taller half counts.
class ScriptPaginator {
public:
    static constexpr int kLinesPerPage = 57;

    explicit ScriptPaginator(const ScriptElementFormats& formats) : formats_(formats) {}

    // Sets `lines` of every part (parts in script order); returns the pages.
    int paginate(QList<Record>& parts);

private:
    int measured(const QList<Record>& parts, int index);
    bool hasPartner(const QList<Record>& parts, int index) const;
    // Whether the part (or pair) must start a new page.
    bool needsNewPage(const QList<Record>& parts, int index, int lines, int linesBefore);

    const ScriptElementFormats& formats_;
    std::vector<int> measuredLines_;
    int free_ = kLinesPerPage;
};

}  // namespace kestrix
