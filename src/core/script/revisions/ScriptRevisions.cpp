/*
 * Reads and adds the script revisions of one episode through the Production, asking it for the
 * list on every call, with no cache, and taking the last entry of that list as the latest
 * revision. A revision counts as imported once its importDate text is non-empty. addRevision
 * inserts a record whose importOrder is one past the last one's. emptyRevision reuses a last
 * revision that has not been imported yet, and adds a new one only when the last has been imported
 * or there is none.
 */
#include "script/revisions/ScriptRevisions.h"

#include "model/Production.h"
#include "script/import/ScriptDates.h"
#include "ui/Messages.h"

namespace kestrix {

namespace {
const QString kTitle = QStringLiteral("title");
const QString kImportOrder = QStringLiteral("importOrder");
}  // namespace

ScriptRevisions::ScriptRevisions(Production& production, const QString& episodeUUID)
    : production_(production), episodeUUID_(episodeUUID) {}

QList<Record> ScriptRevisions::all() const {
    return production_.retainScriptRevisionsForEpisodeUUID(episodeUUID_);
}

std::optional<Record> ScriptRevisions::last() const {
    const QList<Record> revisions = all();
    if (revisions.isEmpty()) return std::nullopt;
    return revisions.last();
}

std::optional<Record> ScriptRevisions::find(const QString& scriptRevisionUUID) const {
    for (const Record& revision : all())
        if (revision.uuid() == scriptRevisionUUID) return revision;
    return std::nullopt;
}

// A missing or blank importDate both mean the revision is still empty.
bool ScriptRevisions::isImported(const Record& revision) {
    return !revision.text(QStringLiteral("importDate")).isEmpty();
}

bool ScriptRevisions::canAddRevision() const {
    const std::optional<Record> lastRevision = last();
    return !lastRevision || isImported(*lastRevision);
}

Record ScriptRevisions::addRevision(const QString& title, const QDate& today) {
    const std::optional<Record> lastRevision = last();
    Record revision = production_.newRecord(QStringLiteral("tblScriptRevision"));
    revision.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    revision.setValue(QStringLiteral("episodeUUID"), episodeUUID_);
    // The title is trimmed, then upper-cased; a blank title falls back to the message text, which
    // is upper-cased too, so "  act two " is stored as "ACT TWO".
    revision.setValue(kTitle, (title.trimmed().isEmpty() ? Messages::text("NEW REVISION") : title.trimmed()).toUpper());
    revision.setValue(QStringLiteral("revisionDate"), ScriptDates::text(today));
    // The new importOrder is the last revision's plus one, for example 3 becomes 4, and it is 1
    // for the first revision of the episode.
    revision.setValue(kImportOrder, lastRevision ? lastRevision->integer(kImportOrder) + 1 : 1);
    production_.insert(revision);
    return revision;
}

Record ScriptRevisions::emptyRevision(const QString& title, const QDate& today) {
    std::optional<Record> lastRevision = last();
    // This is the same test as canAddRevision, so a new record is inserted only when the last
    // revision has been imported or there is none.
    if (!lastRevision || isImported(*lastRevision)) return addRevision(title, today);
    // A blank title keeps the existing title of the reused revision instead of resetting it to the
    // default.
    if (!title.trimmed().isEmpty()) retitle(*lastRevision, title);
    return *lastRevision;
}

void ScriptRevisions::retitle(Record& revision, const QString& title) {
    // retitle repeats the blank check, so direct callers cannot store an empty title either.
    if (title.trimmed().isEmpty()) return;
    revision.setValue(kTitle, title.trimmed().toUpper());
    production_.save(revision);
}

}  // namespace kestrix
