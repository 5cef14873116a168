/*
 * shouldStoreNewVersion is a chain of early exits; only an existing scene of production type 1 or
 * 2, outside the first import, gets compared at all. Both scenes omitted refreshes page numbers;
 * the same parts, both included, copies only the act; a change to a scene with camera lines is
 * skipped. Otherwise the incoming scene is stored and picks up the hand-added characters. All text
 * comparisons ignore white space.
 */
#include "script/import/SceneVersionCheck.h"

#include "model/Production.h"
#include "script/import/ImportContext.h"
#include "script/import/ImportedScene.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

const QString kText = QStringLiteral("scriptText");
const QString kPageNumber = QStringLiteral("pageNumber");
const QString kScriptPageNumber = QStringLiteral("scriptPageNumber");
const QString kIncluded = QStringLiteral("includedFlag");
constexpr int kHandAdded = 3;

bool isSpeech(const Record& part) {
    const qint64 type = part.integer(QStringLiteral("partType"));
    return type == PartDialogue || type == PartDualDialogue;
}

// The same words whatever their line breaks and spacing: one program wraps a
// line where another keeps it whole, breaks "self-conscious" or "--" at the
// end of a line, or puts two spaces after a sentence.
QString withoutWhiteSpace(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    // "self-\nconscious" and "self-conscious" compare equal; so do "a b" and "ab".
    for (const QChar c : text)
        if (!c.isSpace()) kept.append(c);
    return kept;
}

bool sameText(const Record& a, const Record& b, const QString& field) {
    return withoutWhiteSpace(a.text(field)) == withoutWhiteSpace(b.text(field));
}

}  // namespace

bool SceneVersionCheck::shouldStoreNewVersion(ImportedScene& incoming, std::optional<Record>& existing) {
    if (context_.firstImport || (context_.productionType != 1 && context_.productionType != 2) || !existing)
        return true;
    QList<Record> existingParts = context_.queries.scriptParts(existing->uuid());
    const bool existingIncluded = existing->integer(kIncluded) != 0;
    // When both versions are omitted, no new version is made; the scene and all of its old parts
    // take the incoming page number.
    if (!existingIncluded && !incoming.included()) {
        refreshOmittedScene(*existing, existingParts, incoming.scene.text(kScriptPageNumber));
        return false;
    }
    const bool same = sameParts(existingParts, incoming.parts);
    // This runs before the decision, so old parts with matching text get new page numbers even
    // when a new version is stored next.
    refreshPageNumbersOfUnchangedParts(existingParts, incoming.parts);
    // Equal parts with a changed included state, one side omitted and the other not, fall through
    // and become a new version.
    if (same && existingIncluded && incoming.included()) {
        existing->setValue(QStringLiteral("act"), incoming.scene.text(QStringLiteral("act")));
        context_.production.save(*existing);
        return false;
    }
    // A changed scene that has camera lines keeps its old version, and its number is recorded as
    // skipped.
    if (context_.queries.anyCameraLinesForSceneUUID(existing->uuid())) {
        context_.skippedScenes << existing->text(QStringLiteral("sceneNumber"));
        return false;
    }
    // The hand-added entries are appended to the incoming scene so that storing it inserts them
    // for the new version.
    carryHandAddedCharacters(*existing, incoming);
    return true;
}

bool SceneVersionCheck::sameParts(const QList<Record>& existingParts, const QList<Record>& incomingParts) {
    if (existingParts.size() != incomingParts.size()) return false;
    for (int i = 0; i < existingParts.size(); ++i) {
        const Record& old = existingParts[i];
        const Record& incoming = incomingParts[i];
        if (!sameText(old, incoming, kText)) return false;
        // The cue is compared when either part is speech, but part types themselves are never
        // compared, so the same text as action on one side and general on the other counts as
        // equal.
        const bool speech = isSpeech(old) || isSpeech(incoming);
        if (speech && !sameText(old, incoming, QStringLiteral("character"))) return false;
    }
    return true;
}

void SceneVersionCheck::refreshOmittedScene(Record& existing, QList<Record>& existingParts, const QString& pageNumber) {
    existing.setValue(kScriptPageNumber, pageNumber);
    context_.production.save(existing);
    for (Record& part : existingParts) {
        part.setValue(kPageNumber, pageNumber);
        context_.production.save(part);
    }
}

void SceneVersionCheck::refreshPageNumbersOfUnchangedParts(QList<Record>& existingParts,
                                                           const QList<Record>& incomingParts) {
    // Parts are paired by position over the shorter list; with 5 old parts and 3 new ones, only
    // the first 3 are compared.
    const qsizetype common = std::min(existingParts.size(), incomingParts.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (!sameText(existingParts[i], incomingParts[i], kText)) continue;
        existingParts[i].setValue(kPageNumber, incomingParts[i].text(kPageNumber));
        context_.production.save(existingParts[i]);
    }
}

void SceneVersionCheck::carryHandAddedCharacters(const Record& existing, ImportedScene& incoming) {
    for (const Record& entry : context_.queries.charactersInScene(existing.uuid()))
        if (entry.integer(QStringLiteral("characterInSceneType")) == kHandAdded) incoming.charactersInScene << entry;
}

}  // namespace kestrix
