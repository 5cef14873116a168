/*
 * Runs one import from its request to its result. run turns off synchronous writes, opens a
 * transaction and calls importInTransaction, which chooses the revision and then builds, in
 * prepare, a set of helpers that all share one ImportContext. The context carries the running sort
 * counter and the lists of processed, skipped and not-in-script scenes from the scene loop to the
 * length, change-log and character steps that follow it. Every step that uses queries_, context_
 * or the other helpers must come after prepare, since they are null until then.
 */
#include "script/import/ImportParsedScript.h"

#include <QSet>

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "script/import/CharacterCue.h"
#include "script/import/EighthsChangeLog.h"
#include "script/import/ImportCharacters.h"
#include "script/import/ImportContext.h"
#include "script/import/ImportedScene.h"
#include "script/import/OmittedRangeImport.h"
#include "script/import/SceneHeadingRecognizer.h"
#include "script/import/SceneLengthUpdate.h"
#include "script/import/SceneVersionCheck.h"
#include "script/import/SceneVersionStore.h"
#include "script/import/ScriptDates.h"
#include "script/import/ScriptElementFormats.h"
#include "script/import/ScriptPartMatcher.h"
#include "script/import/ScriptQueries.h"
#include "script/import/SelectionReanchor.h"
#include "script/import/SynchronousWritesOff.h"
#include "script/import/TitleLookup.h"
#include "script/revisions/ScriptRevisions.h"
#include "ui/Messages.h"

namespace kestrix {

namespace {

const QString kScene = QStringLiteral("tblScene");
const QString kIncluded = QStringLiteral("includedFlag");
const QString kHasHeading = QStringLiteral("hasHeadingFlag");
const QString kSlug = QStringLiteral("slug");
const QString kText = QStringLiteral("scriptText");
const QString kPartType = QStringLiteral("partType");
const QString kTitle = QStringLiteral("title");
const QString kSortOrder = QStringLiteral("sortOrder");
const QString kProductionUUID = QStringLiteral("productionUUID");

// Thrown between scenes when the import is stopped; the transaction is rolled back.
class ImportCancelled : public std::runtime_error {
public:
    // A type of its own lets run tell a stop from a failure and set ImportResult::cancelled.
    ImportCancelled() : std::runtime_error("The import was cancelled; nothing was written.") {}
};

}  // namespace

ImportParsedScript::ImportParsedScript(Production& production, ImportRequest request, StatusCallback status)
    : production_(production), request_(std::move(request)), status_(std::move(status)) {}

ImportParsedScript::~ImportParsedScript() = default;

ImportResult ImportParsedScript::run() {
    try {
        // Declared before the transaction, so it is destroyed after it: synchronous writes stay
        // off until the transaction has committed or been abandoned.
        SynchronousWritesOff fastWrites(production_.database());
        Transaction transaction(production_.database());
        ImportResult result = importInTransaction();
        // Reached only when importInTransaction returns; any exception thrown by a step skips the
        // commit.
        transaction.commit();
        // Set only after commit returns; a commit that throws lands in a catch below with a fresh
        // result whose succeeded stays false.
        result.succeeded = true;
        return result;
    } catch (const ImportCancelled& cancelled) {
        ImportResult failed;
        failed.failureReason = QString::fromUtf8(cancelled.what());
        failed.cancelled = true;
        return failed;
    } catch (const std::exception& error) {
        ImportResult failed;
        failed.failureReason = QString::fromUtf8(error.what());
        return failed;
    }
}

ImportResult ImportParsedScript::importInTransaction() {
    // chooseRevision uses only production_ and request_, so it can run before prepare builds the
    // helpers; a revision it adds or retitles is inside the transaction.
    const Record target = chooseRevision();
    prepare(target, production_.retainScriptRevisionsForEpisodeUUID(request_.episodeUUID));
    characters_->ensureDefaultCharacterType();
    // The cues are noted after the characters load and before any scene is read, so a joint cue
    // met in the first scene can already be checked against every single-speaker cue in the
    // script.
    characters_->load();
    characters_->noteScriptCues(scriptCues());
    // currentScenes must be filled before scenesNotInScript, which reads it; OmittedRangeImport
    // later removes covered scenes from notInScript.
    context_->currentScenes = queries_->currentScenes();
    context_->notInScript = scenesNotInScript();
    formats_->applyParsedElements(request_.script.elements);
    context_->revision.setValue(QStringLiteral("watermark"), request_.script.waterMark);
    // The revision is saved with its watermark before any scene points at it, and saved again by
    // stampRevision at the end.
    production_.save(context_->revision);
    importScenes();
    // Both steps run after the loop because they work from context_->processed, which importScenes
    // fills.
    SceneLengthUpdate(*context_).run();
    EighthsChangeLog(*context_).recordChangesOfProcessedScenes();
    finishCharacters();
    stampRevision();

    ImportResult result;
    result.scenesNotInScript = context_->notInScript;
    result.allCharacters = characters_->all();
    result.startedWithCharacters = characters_->startedWith();
    result.skippedScenes = context_->skippedScenes;
    result.processedSceneCount = int(context_->processed.size());
    result.firstImport = context_->firstImport;
    result.productionType = context_->productionType;
    result.episodeUUID = request_.episodeUUID;
    return result;
}

// Picks the revision in three cases: the named one, which must belong to the episode and still be
// empty; else the last revision while it is empty; else a new one. Example: no revision named, the
// last of two revisions already imported and a title of blanks gives "Revision 3", since the blank
// title counts as empty only after trimming.
Record ImportParsedScript::chooseRevision() {
    ScriptRevisions revisions(production_, request_.episodeUUID);
    if (!request_.scriptRevisionUUID.isEmpty()) {
        const std::optional<Record> chosen = revisions.find(request_.scriptRevisionUUID);
        // Throwing here skips the commit in run, so nothing the import did is kept.
        if (!chosen) throw DatabaseError("The script revision to import into is not one of the episode's.");
        if (ScriptRevisions::isImported(*chosen))
            throw DatabaseError(QStringLiteral("The script revision “%1” has had a script imported into it meanwhile.")
                                    .arg(chosen->text(kTitle))
                                    .toStdString());
        return *chosen;
    }
    std::optional<Record> last = revisions.last();
    if (last && !ScriptRevisions::isImported(*last)) {
        revisions.retitle(*last, request_.newRevisionTitle);
        return *last;
    }
    const QString title = request_.newRevisionTitle.trimmed().isEmpty()
                              ? QStringLiteral("Revision %1").arg(revisions.all().size() + 1)
                              : request_.newRevisionTitle;
    return revisions.addRevision(title, request_.today);
}

void ImportParsedScript::prepare(const Record& target, const QList<Record>& revisions) {
    // Order matters: the context holds references to queries_ and formats_, the version check,
    // range import and store hold the context, the matcher holds reanchor_ and the store holds the
    // matcher, so each is built after what it refers to.
    queries_ = std::make_unique<ScriptQueries>(production_, request_.episodeUUID);
    formats_ = std::make_unique<ScriptElementFormats>(production_);
    context_ = std::make_unique<ImportContext>(production_, *queries_, *formats_, request_, target);
    context_->productionType = production_.productionType();
    context_->firstImport = revisions.size() == 1;
    context_->numberDialogue =
        production_.settingValueForKey(QString::fromLatin1(keys::NumberDialogueFlag)) == QStringLiteral("1");
    // One delete group for the whole import, shared with SelectionReanchor and, through the
    // context, with OmittedRangeImport.
    context_->deleteGroupUUID = RecordStore::newUuid();
    context_->status = status_;
    characters_ = std::make_unique<ImportCharacters>(production_, *queries_);
    versionCheck_ = std::make_unique<SceneVersionCheck>(*context_);
    reanchor_ = std::make_unique<SelectionReanchor>(production_, *queries_, context_->deleteGroupUUID);
    matcher_ = std::make_unique<ScriptPartMatcher>(*reanchor_);
    versionStore_ = std::make_unique<SceneVersionStore>(*context_, *matcher_);
    ranges_ = std::make_unique<OmittedRangeImport>(*context_, *versionCheck_);
    intExts_ = queries_->intExts();
    locations_ = std::make_unique<TitleLookup>(production_, QStringLiteral("tblSceneLocation"));
    dayNights_ = std::make_unique<TitleLookup>(production_, QStringLiteral("tblDayNight"));
    timeOfDayTerms_ = TimeOfDayTerms(queries_->dayNightTitles());
    // Groups the parts by scene ID, keeping their script order, so addParts finds a scene's parts
    // with one hash read.
    for (const ParsedScriptPart& part : request_.script.scriptParts) partsBySceneID_[part.sceneID] << part;
}

QList<Record> ImportParsedScript::scenesNotInScript() const {
    QSet<QString> parsedNumbers;
    // Numbers are compared trimmed and upper-cased, so a current scene "12a " counts as present
    // when the script has "12A".
    for (const ParsedScene& scene : request_.script.scenes) parsedNumbers.insert(scene.sceneNumber.trimmed().toUpper());
    QList<Record> missing;
    for (const Record& scene : context_->currentScenes)
        if (!parsedNumbers.contains(scene.text(QStringLiteral("sceneNumber")).trimmed().toUpper())) missing << scene;
    return missing;
}

// ---------------------------------------------------------------- the scene loop

void ImportParsedScript::importScenes() {
    // Cancellation is asked only before each scene; with no isCancelled function set, the loop
    // never stops early.
    for (const ParsedScene& parsed : request_.script.scenes) {
        if (request_.isCancelled && request_.isCancelled()) throw ImportCancelled();
        importScene(parsed);
    }
}

void ImportParsedScript::importScene(const ParsedScene& parsed) {
    context_->sendStatus(QStringLiteral("%1 %2...").arg(Messages::text("MESSAGE76"), parsed.sceneNumber));
    // The current version is looked up by the parsed number before the scene is built, and the
    // same result decides below whether a new version is stored.
    std::optional<Record> existing = queries_->currentVersionOfScene(parsed.sceneNumber);
    ImportedScene incoming = startScene(parsed, existing);
    addParts(incoming);
    // An excluded scene numbered like "5-7" is offered to the range import; when it handles the
    // range it omits the covered scenes and counts them itself. When it declines (a scene is
    // numbered "5-7" itself, or no current scene is "5"), the scene goes through the normal path.
    if (!incoming.included() && parsed.sceneNumber.contains(QLatin1Char('-')) && ranges_->importRange(parsed)) return;
    ++context_->sortCounter;
    // keepExistingVersion dereferences existing, so this branch depends on shouldStoreNewVersion
    // returning true whenever there is no current version.
    if (!versionCheck_->shouldStoreNewVersion(incoming, existing)) {
        keepExistingVersion(*existing, parsed);
        return;
    }
    // The running counter replaces the parsed sort order, so stored order follows import order
    // across new, kept and omitted versions alike.
    incoming.scene.setValue(kSortOrder, context_->sortCounter);
    // Runs after addParts, because recognizeHeading may have cleared hasHeadingFlag and then no
    // omit or restore mark is applied.
    applyOmitAndRestoreMarks(incoming);
    versionStore_->store(incoming, existing);
    context_->processed << incoming.scene;
}

ImportedScene ImportParsedScript::startScene(const ParsedScene& parsed, const std::optional<Record>& current) const {
    // Starts from the current version when there is one, so fields this method does not set keep
    // their current values.
    ImportedScene incoming{parsed, current ? *current : production_.newRecord(kScene), {}, {}};
    Record& scene = incoming.scene;
    // Only a scene with no current version gets its episode and the current-version flag here; an
    // existing one keeps its own.
    if (!current) {
        scene.setValue(QStringLiteral("episodeUUID"), request_.episodeUUID);
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
    }
    scene.setValue(kProductionUUID, production_.productionUUID());
    scene.setValue(QStringLiteral("scriptRevisionUUID"), context_->revisionUUID());
    scene.setValue(QStringLiteral("sceneNumber"), parsed.sceneNumber);
    scene.setValue(kSortOrder, parsed.sortOrder);
    scene.setValue(QStringLiteral("act"), parsed.act);
    scene.setValue(QStringLiteral("scriptPageNumber"), parsed.scriptPageNumber);
    scene.setValue(kIncluded, parsed.includedFlag);
    // A slug already on the current version wins; the parsed slug fills only an empty one.
    if (scene.text(kSlug).isEmpty()) scene.setValue(kSlug, parsed.slug);
    scene.setValue(kHasHeading, parsed.hasHeading ? 1 : 0);
    return incoming;
}

void ImportParsedScript::addParts(ImportedScene& incoming) {
    // QHash::value gives an empty list for a scene ID with no parts, and the scene then has none.
    for (const ParsedScriptPart& parsed : partsBySceneID_.value(incoming.parsed.sceneID)) {
        Record part = production_.newRecord(QStringLiteral("tblScriptPart"));
        part.setValue(QStringLiteral("pageNumber"), parsed.pageNumber);
        part.setValue(QStringLiteral("pageOrder"), parsed.pageOrder);
        part.setValue(kPartType, parsed.partType);
        part.setValue(kText, parsed.scriptText);
        part.setValue(QStringLiteral("character"), parsed.character);
        incoming.parts << part;
    }
    // A second pass over the finished list: headings are recognised only in included scenes, while
    // every dialogue and dual-dialogue part adds its cue whether the scene is included or not.
    for (Record& part : incoming.parts) {
        const qint64 type = part.integer(kPartType);
        if (type == PartSceneHeading && incoming.included())
            recognizeHeading(incoming, part);
        else if (type == PartDialogue || type == PartDualDialogue)
            addCue(incoming, part);
    }
}

void ImportParsedScript::recognizeHeading(ImportedScene& incoming, Record& part) {
    const RecognizedHeading heading =
        SceneHeadingRecognizer::recognize(part.text(kText), intExtTitles(), timeOfDayTerms_);
    Record& scene = incoming.scene;
    // Three outcomes: a non-heading the file marked as a heading is kept as its own location; any
    // other non-heading is turned into action and the scene loses its heading flag; a heading gets
    // its int/ext, extension, day/night and location.
    if (heading.kind == RecognizedHeading::Kind::NotAHeading && incoming.parsed.headingMarkedInFile)
        return keepUnrecognizedHeading(incoming, part);
    if (heading.kind == RecognizedHeading::Kind::NotAHeading) {
        part.setValue(kPartType, PartAction);
        scene.setValue(kHasHeading, 0);
        return;
    }
    if (heading.kind == RecognizedHeading::Kind::KnownIntExt) {
        scene.setValue(QStringLiteral("intExtUUID"), intExts_[heading.intExtIndex].uuid());
    } else {
        Record intExt = production_.newRecord(QStringLiteral("tblIntExt"));
        intExt.setValue(kProductionUUID, production_.productionUUID());
        intExt.setValue(kTitle, heading.newIntExtTitle);
        // A new int/ext sorts one past the last in the list, or 1 when there are none; a last sort
        // order of 4 gives 5.
        intExt.setValue(kSortOrder, intExts_.isEmpty() ? 1 : intExts_.last().integer(kSortOrder) + 1);
        production_.insert(intExt);
        // Appended so that intExtTitles, rebuilt on each call, lets later headings of this import
        // match it as known.
        intExts_ << intExt;
        scene.setValue(QStringLiteral("intExtUUID"), intExt.uuid());
    }
    if (heading.extension) scene.setValue(QStringLiteral("extension"), *heading.extension);
    if (heading.setsDayNight) scene.setValue(QStringLiteral("dayNightUUID"), dayNightUUIDFor(*heading.extension));
    // A blank location title clears the scene's location instead of creating an empty one.
    scene.setValue(QStringLiteral("sceneLocationUUID"),
                   heading.locationTitle.trimmed().isEmpty() ? QString() : locations_->uuidFor(heading.locationTitle));
    scene.setValue(QStringLiteral("sceneHeading"), part.text(kText).trimmed());
}

// A heading the file marks as one but that names no int/ext ("LATER",
// "BACK OUTSIDE WITH MARY AND HENRY") is its own location.
void ImportParsedScript::keepUnrecognizedHeading(ImportedScene& incoming, const Record& part) {
    // Clears the extension but leaves intExtUUID and dayNightUUID as they were on the scene.
    Record& scene = incoming.scene;
    const QString heading = part.text(kText).trimmed();
    const QString location = SceneHeadingRecognizer::trimmedLocation(heading);
    scene.setValue(QStringLiteral("extension"), QString());
    scene.setValue(QStringLiteral("sceneLocationUUID"), location.isEmpty() ? QString() : locations_->uuidFor(location));
    scene.setValue(QStringLiteral("sceneHeading"), heading);
}

QString ImportParsedScript::dayNightUUIDFor(const QString& title) {
    return dayNights_->uuidFor(title);
}

QStringList ImportParsedScript::scriptCues() const {
    // Every cue of the whole script, in order and with repeats, joint cues included;
    // ImportCharacters decides what each one names.
    QStringList cues;
    for (const ParsedScriptPart& part : request_.script.scriptParts)
        if (part.partType == PartDialogue || part.partType == PartDualDialogue) cues << part.character;
    return cues;
}

QStringList ImportParsedScript::intExtTitles() const {
    QStringList titles;
    for (const Record& intExt : intExts_) titles << intExt.text(kTitle);
    return titles;
}

void ImportParsedScript::addCue(ImportedScene& incoming, Record& part) {
    // The part keeps the raw cue in character and the parsed name in characterOnly; the raw cue
    // goes on to ImportCharacters.
    const QString cue = part.text(QStringLiteral("character"));
    part.setValue(QStringLiteral("characterOnly"), CharacterCue::parse(cue).name);
    characters_->addCue(cue, incoming.charactersInScene);
}

void ImportParsedScript::keepExistingVersion(Record& existing, const ParsedScene& parsed) {
    // Only the page number and sort order change on a kept version; adding it to processed lets
    // the length and change-log steps see it.
    existing.setValue(QStringLiteral("scriptPageNumber"), parsed.scriptPageNumber);
    existing.setValue(kSortOrder, context_->sortCounter);
    production_.save(existing);
    context_->processed << existing;
}

void ImportParsedScript::applyOmitAndRestoreMarks(ImportedScene& incoming) const {
    if (!incoming.hasHeading() || incoming.parts.isEmpty()) return;
    // The match is case-sensitive against the upper-cased message, so a first part "OMITTED"
    // counts while "Omitted" does not.
    const QString first = incoming.parts.first().text(kText);
    if (first.startsWith(Messages::text("OMIT").toUpper())) {
        incoming.scene.setValue(kIncluded, 0);
        incoming.scene.setValue(kSlug, Messages::text("OMITTED").toUpper());
    } else if (!incoming.included()) {
        incoming.scene.setValue(kIncluded, 1);
        incoming.scene.setValue(kSlug, QStringLiteral("RESTORED"));
    }
}

// ---------------------------------------------------------------- finishing

void ImportParsedScript::finishCharacters() {
    // Characters are renumbered only on a first import into a production of type 1; otherwise they
    // are only sorted.
    characters_->sortAll(context_->firstImport && context_->productionType == 1);
}

void ImportParsedScript::stampRevision() {
    // Stamped last, after every scene is written.
    context_->revision.setValue(QStringLiteral("importDate"), ScriptDates::text(request_.today));
    production_.save(context_->revision);
}

}  // namespace kestrix
