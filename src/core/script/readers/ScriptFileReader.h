#pragma once

#include <QString>

#include "script/readers/ScriptReadResult.h"

namespace kestrix {

// Reads a screenplay file with the reader its lower-cased extension names:
// "pdf", "fdx" (Final Draft), "mmx" (Screenwriter), "fountain" and "txt"
// (Fountain). Any other extension, a missing or empty file reads as
// ScriptReadUnreadable. Safe to call off the main thread.
class ScriptFileReader {
public:
    static ScriptReadResult read(const QString& path, const ScriptReadOptions& options = {});
    // The user-facing message for a read the import cannot go on with ("" when
    // it can), and its alert title ("Import PDF" for PDF files, "Import
    // Script" for the others). PDF and Fountain scripts without scene numbers
    // go on (numbered 1, 2, ...); Final Draft and Screenwriter ones do not.
    static QString failureMessage(const QString& path, const ScriptReadResult& result);
    static QString failureTitle(const QString& path);
};

}  // namespace kestrix
