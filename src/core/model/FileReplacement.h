#pragma once

#include <QString>

namespace kestrix {

// Puts a finished file in its place in one step: a reader of `target` sees
// either the old file or the complete new one, never a half-written file and
// never no file at all.
class FileReplacement {
public:
    // Renames `finished` over `target`; both must be on the same file system
    // (the finished file is always built beside its target). Returns "" or why
    // it failed, with `finished` left where it was.
    static QString moveOver(const QString& finished, const QString& target);

    // A name beside `target` for building its replacement, hidden and unique
    // to this process, with the same extension.
    static QString buildingPathFor(const QString& target);
};

}  // namespace kestrix
