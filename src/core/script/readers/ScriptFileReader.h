#pragma once

#include <QString>

#include "script/readers/ScriptReadResult.h"

namespace kestrix {

// Reads a screenplay file with the reader its extension names: "pdf",
// "fdx" (Final Draft), "mmx" (Screenwriter), "fountain" and "txt" (Fountain).
class ScriptFileReader {
public:
    static ScriptReadResult read(const QString& path, const ScriptReadOptions& options = {});
    // The user-facing message for a failed read ("" when it succeeded),
    // and its alert title.
    static QString failureMessage(const QString& path, const ScriptReadResult& result);
    static QString failureTitle(const QString& path);
};

}  // namespace kestrix
