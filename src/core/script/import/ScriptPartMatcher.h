#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class SelectionReanchor;

// Matches the parts of a scene's old version to the parts of its new one, so
// that a new part that is an old part (same text, or all of its words) keeps
// the old part's UUID and with it the camera lines and selections on it.
class ScriptPartMatcher {
public:
    explicit ScriptPartMatcher(SelectionReanchor& reanchor) : reanchor_(reanchor) {}

    // Old parts in page order. A matched new part takes the old part's UUID,
    // page order and stored columns it does not set itself; the old part's
    // UUID is cleared.
    void match(QList<Record>& oldParts, QList<Record>& newParts, const QString& sceneUUID);

    static bool compatible(const Record& oldPart, const Record& newPart);
    // Every word of the old text (split at spaces) is a word of the new one,
    // ignoring case.
    static bool containsAllWords(const QString& newText, const QString& oldText);

private:
    int exactMatch(const Record& oldPart, const QList<Record>& newParts, const QList<bool>& taken) const;
    int wordMatch(const Record& oldPart, const QList<Record>& newParts, const QList<bool>& taken) const;
    static Record inherit(const Record& oldPart, const Record& newPart, const QString& sceneUUID);

    SelectionReanchor& reanchor_;
};

}  // namespace kestrix
