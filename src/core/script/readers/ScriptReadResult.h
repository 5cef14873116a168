#pragma once

#include <QString>
#include <functional>

#include "script/ParsedScript.h"

namespace kestrix {

// Result codes of the script readers. 0 is success; the PDF codes and the
// XML codes are the ones the import window reports.
enum ScriptReadCode : int {
    ScriptReadOk = 0,
    ScriptReadUnreadable = -10000,      // the file could not be read or parsed
    ScriptReadNotPdf = -10001,
    ScriptReadPasswordRequired = -10002,
    ScriptReadNoPages = -10003,
    ScriptReadNoSceneNumbers = -10004,
    ScriptReadWrongPassword = -10005,
    ScriptReadNoText = -10006,
    ScriptReadOverLimit = -10007,        // the file is beyond what the readers take; see ScriptReadResult::problem
    ScriptReadPasswordTooLong = -10008,
};

struct ScriptReadResult {
    int code = ScriptReadOk;
    // Format checks. isFinalDraft/isMovieMagic: the XML has the root element
    // of that program. isScript: the file holds a screenplay (a Final Draft
    // document of type "Script", a Screenwriter script; every PDF or Fountain
    // file that was read). hasPageOffsets: every part has the page it starts
    // on, from the file or counted at 57 lines a page.
    bool isFinalDraft = false;
    bool isMovieMagic = false;
    bool isScript = false;
    bool hasPageOffsets = false;
    ParsedScript script;
    // Why a file over a reader's limits was refused (ScriptReadOverLimit).
    QString problem;

    // A script was read (with or without scene numbers of its own). Whether
    // the import takes it is ScriptFileReader::failureMessage() being empty:
    // it refuses Final Draft and Screenwriter scripts without scene numbers.
    static ScriptReadResult overLimit(const QString& problem) {
        ScriptReadResult result;
        result.code = ScriptReadOverLimit;
        result.problem = problem;
        return result;
    }

    bool succeeded() const {
        return (code == ScriptReadOk || code == ScriptReadNoSceneNumbers) && isScript && hasPageOffsets;
    }
};

// Progress of a reader: the text for the status line ("Parsing page 3 of 120").
using ScriptReadProgress = std::function<void(const QString& status)>;

struct ScriptReadOptions {
    int startingPage = 1;  // PDF only
    QString password;      // PDF only
    ScriptReadProgress progress;
};

}  // namespace kestrix
