#pragma once

#include <QList>
#include <optional>

#include "model/Record.h"

namespace kestrix {

struct ImportContext;
struct ImportedScene;

// Decides whether a parsed scene becomes a new version of its scene. An
// unchanged scene only has its page numbers refreshed; a changed scene that
// has been lined is never replaced and is listed as skipped.
class SceneVersionCheck {
public:
    explicit SceneVersionCheck(ImportContext& context) : context_(context) {}

    // True when the incoming scene is to be stored. Hand-added characters of
    // a replaced version are carried into the incoming scene's entries.
    bool shouldStoreNewVersion(ImportedScene& incoming, std::optional<Record>& existing);

    // Same parts in the same order: equal texts, and equal cues for speeches,
    // leaving white space aside (line breaks, runs of spaces).
    static bool sameParts(const QList<Record>& existingParts, const QList<Record>& incomingParts);

private:
    void refreshPageNumbersOfUnchangedParts(QList<Record>& existingParts, const QList<Record>& incomingParts);
    void refreshOmittedScene(Record& existing, QList<Record>& existingParts, const QString& pageNumber);
    void carryHandAddedCharacters(const Record& existing, ImportedScene& incoming);

    ImportContext& context_;
};

}  // namespace kestrix
