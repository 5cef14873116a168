/*
 * Assigns each script part its height in lines, page by page: paginate() walks the parts, measures
 * each once through the measuredLines_ cache, decides page breaks in needsNewPage() and charges
 * free_, the lines left on the current page.
 */
#include "script/import/ScriptPaginator.h"

#include <algorithm>

#include "script/ParsedScript.h"
#include "script/import/ScriptElementFormats.h"

namespace kestrix {

namespace {

int partType(const Record& part) {
    return int(part.integer(QStringLiteral("partType")));
}

}  // namespace

int ScriptPaginator::measured(const QList<Record>& parts, int index) {
    // -1 marks a part not yet measured.
    if (measuredLines_[size_t(index)] < 0) measuredLines_[size_t(index)] = formats_.scriptPartLines(parts[index]);
    return measuredLines_[size_t(index)];
}

bool ScriptPaginator::hasPartner(const QList<Record>& parts, int index) const {
    return partType(parts[index]) == PartDualDialogue && index + 1 < parts.size() &&
           partType(parts[index + 1]) == PartDualDialogue &&
           parts[index + 1].text(QStringLiteral("sceneUUID")) == parts[index].text(QStringLiteral("sceneUUID"));
}

int ScriptPaginator::paginate(QList<Record>& parts) {
    measuredLines_.assign(size_t(parts.size()), -1);
    free_ = kLinesPerPage;
    int pages = 1;
    for (int i = 0; i < parts.size();) {
        const bool pair = hasPartner(parts, i);
        const int lines = pair ? std::max(measured(parts, i), measured(parts, i + 1)) : measured(parts, i);
        const int linesBefore = formats_.linesBeforePartType(partType(parts[i]));
        if (needsNewPage(parts, i, lines, linesBefore)) {
            free_ = kLinesPerPage;
            ++pages;
        }
        // Blank lines before a part are dropped at the top of a page; both halves of a pair get
        // them, but the page is charged only for the taller half.
        const int blank = free_ == kLinesPerPage ? 0 : linesBefore;
        const int span = pair ? 2 : 1;
        for (int k = i; k < i + span; ++k) parts[k].setValue(QStringLiteral("lines"), measured(parts, k) + blank);
        free_ -= lines + blank;
        i += span;
    }
    return pages;
}

bool ScriptPaginator::needsNewPage(const QList<Record>& parts, int index, int lines, int linesBefore) {
    if (free_ == kLinesPerPage) return false;
    if (lines > free_ || linesBefore + lines > free_) return true;
    // A heading keeps with the part that follows it.
    if (partType(parts[index]) != PartSceneHeading || index + 1 >= parts.size()) return false;
    const int next = measured(parts, index + 1);
    const int nextBefore = formats_.linesBeforePartType(partType(parts[index + 1]));
    // For example, with 10 lines free, a 1-line heading after 2 blank lines stays if the next part
    // needs 5 plus 1 (9), but breaks if it needs 6 plus 1 (10).
    return lines + linesBefore + next + nextBefore >= free_;
}

}  // namespace kestrix
