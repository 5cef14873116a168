/*
 * Keeps the shown scene list (list_), its scene records (scenes_), one built row per record
 * (rows_) and the selected index (selected_), and keeps them in step. displaySceneList is the main
 * path: it fetches the list through SceneQueries, sorts it, builds rows with SceneRowBuilder and
 * emits the signals the view redraws on. Each command checks the list and the user's rights, asks
 * the UI to confirm where it does, and runs inside guarded. The database work commits in a
 * Transaction before the in-memory list changes. Document signals refill the list, reset the sort,
 * or empty everything when the document closes.
 */
#include "app/scenes/SceneListsController.h"

#include <QDate>

#include "app/AppController.h"
#include "app/Document.h"
#include "app/scenes/ManualEighthsChangeLog.h"
#include "app/scenes/SceneCreator.h"
#include "app/scenes/SceneLogDay.h"
#include "app/scenes/SceneLookups.h"
#include "app/scenes/SceneQueries.h"
#include "app/scenes/SceneRemover.h"
#include "app/scenes/SceneRowBuilder.h"
#include "app/scenes/SceneSearch.h"
#include "app/scenes/SceneSorter.h"
#include "app/scenes/SceneStatistics.h"
#include "app/scenes/SceneVersioning.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "settings/UserDefaults.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Button titles for ui_.alert. The checks below compare the answer with 2 to test for the second
// button of each list.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kOk = QStringLiteral("OK");
const QString kCommercialTitle = QStringLiteral("Add Scenes for Commercial");

// The user-defaults key for the totals control segment. totalsSegment reads it;
// updateTotalsControl and totalsSegmentChanged write it.
QString totalsKey() {
    return QString::fromLatin1(keys::SceneTotalsSelectedTab);
}

}  // namespace

SceneListsController::SceneListsController(Document& document, UserInterface& ui, UserDefaults& defaults,
                                           NotificationCenter& notifications, QObject* parent)
    : QObject(parent), document_(document), ui_(ui), defaults_(defaults) {
    // Only the SceneCredited notification is acted on; onNotification ignores every other name.
    connect(&notifications, &NotificationCenter::posted, this, &SceneListsController::onNotification);
    connect(&document_, &Document::episodesChanged, this, &SceneListsController::refreshScenes);
    // A new production starts again sorted by scene number, on the current versions list.
    connect(&document_, &Document::productionChanged, this, [this] {
        sortIdentifier_ = kSceneNumberSort;
        displaySceneList(SceneList::CurrentVersions);
    });
    // On close the lists are emptied directly, without any query, and the view is told through
    // rowsReset.
    connect(&document_, &Document::closed, this, [this] {
        scenes_.clear();
        rows_.clear();
        selected_ = -1;
        emit rowsReset();
    });
    // The first fill happens only when a production is already open; otherwise the
    // productionChanged handler does it later.
    if (production()) displaySceneList(SceneList::CurrentVersions);
}

SceneListsController::~SceneListsController() = default;

// ---------------------------------------------------------------- context

Production* SceneListsController::production() const {
    return document_.currentProduction();
}

// The document's selected episode, or an empty string when none is selected; the queries receive
// that empty string as it is.
QString SceneListsController::listEpisodeUUID() const {
    const std::optional<Record> episode = document_.selectedEpisode();
    return episode ? episode->uuid() : QString();
}

// Example: if the stored UUID matches none of document_.episodes(), the loop finds nothing and the
// shown episode's UUID is returned instead.
QString SceneListsController::lastSelectedEpisodeUUID() const {
    // A stored episode that no longer exists falls back to the one shown.
    const QString stored = document_.lastSelectedEpisodeUUID();
    for (const Record& episode : document_.episodes())
        if (episode.uuid() == stored) return stored;
    return listEpisodeUUID();
}

bool SceneListsController::mayChangeScript() const {
    return document_.configureForCurrentUser().showScriptButtons;
}

// Runs work only when a production is open, and returns whether it finished. Any std::exception
// from work is shown through showFailure, named by operation, and then swallowed, so callers go on
// after a failure. Callers that refresh after guarded, such as proceedAddingScenesForCommercial
// and makeSceneCurrent, refresh whatever it returns.
bool SceneListsController::guarded(const char* operation, const std::function<void()>& work) {
    if (!production()) return false;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(QStringLiteral("Scene Lists"), QString::fromLatin1(operation), error);
        return false;
    }
}

// ---------------------------------------------------------------- lists

void SceneListsController::displaySceneList(SceneList list) {
    guarded("displaySceneList", [&] {
        // The selection is kept only when the same list is shown again and no search edit is in
        // progress. A new search therefore starts with nothing selected. It is read before list_
        // and selected_ change, because selectedScene reads selected_.
        const QString remembered =
            list == list_ && !skipFirstSceneVisible_ && selectedScene() ? selectedScene()->uuid() : QString();
        const SceneQueries queries(*production());
        const SceneLookups lookups(queries);
        list_ = list;
        selected_ = -1;
        // Search marks are cleared on every fill. Only a current-versions fill under a search sets
        // them again, so rows of the other lists never show matches.
        clearSearchMarks();
        switch (list) {
            case SceneList::WishList:
                // The wish list keeps the order the query returns; previous versions are sorted by
                // scene number and then revision.
                scenes_ = queries.retainScenesWishList(listEpisodeUUID());
                break;
            case SceneList::PreviousVersions:
                scenes_ = queries.retainScenesPrevious(listEpisodeUUID());
                SceneSorter(lookups).sortBySceneNumberRevision(scenes_);
                break;
            case SceneList::CurrentVersions:
                fillCurrentScenes(queries, lookups);
                break;
        }
        setRowsAndSelect(remembered, lookups);
        // The totals reset and the search-count text apply only to current versions; statistics
        // are refreshed for every list.
        if (list == SceneList::CurrentVersions) {
            updateTotalsControl();
            noteSearchMatches();
        }
        fillStatistics();
    });
}

void SceneListsController::fillCurrentScenes(const SceneQueries& queries, const SceneLookups& lookups) {
    // A search looks in the last selected episode, while a plain listing uses the shown episode.
    // Both results are then sorted by sortIdentifier_.
    if (isSearching())
        applySearchResult(
            SceneSearch(queries, lookups).retainCurrentScenes(sceneSearch_, scriptSearch_, lastSelectedEpisodeUUID()));
    else
        scenes_ = queries.retainScenesCurrent(listEpisodeUUID());
    SceneSorter(lookups).sortByIdentifier(scenes_, sortIdentifier_);
}

// The count stays in the window beside the search: a modal alert at every
// search would stop the typing.
void SceneListsController::noteSearchMatches() {
    QString text;
    // The text stays empty when no search is on, so ending a search clears the label. Example: a
    // search finding 3 scenes gives "One or more matches were found in 3 scenes.".
    if (isSearching())
        text = scenes_.isEmpty() ? QStringLiteral("No scenes found.")
                                 : QStringLiteral("One or more matches were found in %1 scenes.").arg(scenes_.size());
    // The signal is sent only when the text really changes.
    if (text == searchResultText_) return;
    searchResultText_ = text;
    emit searchResultChanged();
}

void SceneListsController::clearSearchMarks() {
    criteriaMatches_.clear();
    matchingScriptParts_.clear();
}

void SceneListsController::applySearchResult(const SceneSearchResult& result) {
    scenes_ = result.scenes;
    matchingScriptParts_ = result.matchingScriptPartUUIDs;
    // Every scene in the result is marked as a criteria match. This adds to the marks, so it
    // relies on clearSearchMarks having run first, as displaySceneList does.
    for (const Record& scene : scenes_) criteriaMatches_.insert(scene.uuid());
}

void SceneListsController::updateTotalsControl() {
    // With fewer than two episodes the stored segment is forced back to 0 (EpisodeTotals); with
    // two or more it is left as it is.
    if (document_.episodes().size() < 2) defaults_.setValue(totalsKey(), 0);
}

void SceneListsController::refreshScenes() {
    displaySceneList(list_);
}

void SceneListsController::rebuildRows(const SceneLookups& lookups) {
    // Builds one row per scene, in order, so rows_[i] always describes scenes_[i]. rowOfScene,
    // reloadRow and selectedSceneHasNoShots depend on that match.
    const SceneRowBuilder builder(lookups, production()->productionType() == AppController::Episodic);
    rows_.clear();
    for (const Record& scene : scenes_)
        rows_ << builder.build(scene, list_, criteriaMatches_.contains(scene.uuid()),
                               matchingScriptParts_.value(scene.uuid()));
}

// An overload for callers that hold no lookups; it builds its own from a fresh SceneQueries.
void SceneListsController::setRowsAndSelect(const QString& sceneUUID) {
    const SceneQueries queries(*production());
    setRowsAndSelect(sceneUUID, SceneLookups(queries));
}

void SceneListsController::setRowsAndSelect(const QString& sceneUUID, const SceneLookups& lookups) {
    rebuildRows(lookups);
    // The selection follows the scene's UUID into the new rows. An empty UUID, or one not in the
    // list, leaves nothing selected (-1).
    selected_ = rowOfScene(sceneUUID);
    emit rowsReset();
    emit selectionChanged(selected_);
    emit buttonsChanged();
}

void SceneListsController::reloadRow(const QString& sceneUUID) {
    // Only a scene present in the shown list is reloaded. If the database no longer has it, the
    // row stays as it was.
    const int row = rowOfScene(sceneUUID);
    if (row < 0) return;
    const SceneQueries queries(*production());
    const std::optional<Record> scene = queries.getSceneForUUID(sceneUUID);
    if (!scene) return;
    // The record and its row are replaced at the same index, keeping them matched. Only that row
    // is signalled, and the list is not sorted again.
    scenes_[row] = *scene;
    const SceneLookups lookups(queries);
    rows_[row] = SceneRowBuilder(lookups, production()->productionType() == AppController::Episodic)
                     .build(*scene, list_, criteriaMatches_.contains(sceneUUID), matchingScriptParts_.value(sceneUUID));
    emit rowChanged(row);
}

int SceneListsController::rowOfScene(const QString& sceneUUID) const {
    // An empty UUID returns -1 at once; otherwise this is a linear scan of the rows.
    if (sceneUUID.isEmpty()) return -1;
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].sceneUUID == sceneUUID) return row;
    return -1;
}

// ---------------------------------------------------------------- selection

std::optional<Record> SceneListsController::selectedScene() const {
    // The bounds check covers both -1 and an index left over from a shorter list.
    if (selected_ < 0 || selected_ >= scenes_.size()) return std::nullopt;
    return scenes_[selected_];
}

void SceneListsController::selectRow(int row) {
    // Any row outside the list becomes -1, meaning no selection. Signals go out only when the
    // selection actually changes.
    const int wanted = row >= 0 && row < rows_.size() ? row : -1;
    if (wanted == selected_) return;
    selected_ = wanted;
    emit selectionChanged(selected_);
    emit buttonsChanged();
}

void SceneListsController::selectSceneInList(const QString& sceneUUID) {
    selectRow(rowOfScene(sceneUUID));
}

void SceneListsController::sceneEdit(int row) {
    if (row < 0 || row >= rows_.size()) return;
    // The flag is true for wish-list scenes, so the window opens in wish-list mode.
    emit sceneWindowRequested(rows_[row].sceneUUID, list_ == SceneList::WishList);
}

void SceneListsController::refreshSceneInScenesListForColumn(const QString& sceneUUID, const QString& column) {
    Q_UNUSED(column);  // a row is rebuilt whole: its cells share the scene's lookups
    guarded("refreshSceneInScenesListForColumn", [&] { reloadRow(sceneUUID); });
}

void SceneListsController::showScript() {
    if (list_ != SceneList::CurrentVersions || !mayChangeScript()) return;
    // With nothing selected the script is requested with an empty scene UUID.
    emit scriptWindowRequested(selectedScene() ? selectedScene()->uuid() : QString());
}

// ---------------------------------------------------------------- sorting

void SceneListsController::sortByColumn(const QString& identifier) {
    // Sorting applies only to current versions. The identifier is kept, so later fills and
    // searches use it too.
    if (list_ != SceneList::CurrentVersions || !production()) return;
    sortIdentifier_ = identifier;
    sortCurrentScenesList();
}

void SceneListsController::sortCurrentScenesList() {
    guarded("sortCurrentScenesList", [&] {
        // During a search edit the old selection is dropped, the same way displaySceneList drops
        // it.
        const QString remembered = skipFirstSceneVisible_ || !selectedScene() ? QString() : selectedScene()->uuid();
        const SceneQueries queries(*production());
        const SceneLookups lookups(queries);
        SceneSorter(lookups).sortByIdentifier(scenes_, sortIdentifier_);
        setRowsAndSelect(remembered, lookups);
    });
}

// ---------------------------------------------------------------- search

bool SceneListsController::searchChanged(QString& remembered, const QString& text) {
    // The check ignores case: "inn" after "INN" counts as no change. The remembered criteria are
    // stored in upper case.
    if (text.toUpper() == remembered) return false;
    remembered = text.toUpper();
    return true;
}

void SceneListsController::endSceneSearchEdit(const QString& text) {
    endSearchEdit(text, sceneSearch_, lastSceneSearchCriteria_, scriptSearch_, lastScriptSearchCriteria_);
}

void SceneListsController::endScriptSearchEdit(const QString& text) {
    endSearchEdit(text, scriptSearch_, lastScriptSearchCriteria_, sceneSearch_, lastSceneSearchCriteria_);
}

// One search at a time: a scene search empties the script search and the
// other way round. The list is refilled only when the criteria changed.
void SceneListsController::endSearchEdit(const QString& text, QString& search, QString& lastCriteria,
                                         QString& otherSearch, QString& otherLastCriteria) {
    search = text.trimmed();
    // Only a non-empty search clears the other one. searchTextsChanged lets the view empty the
    // other field.
    if (!search.isEmpty() && !otherSearch.isEmpty()) {
        otherSearch.clear();
        otherLastCriteria.clear();
        emit searchTextsChanged();
    }
    if (!searchChanged(lastCriteria, search)) return;
    // The flag is raised only around this refill, so the new result starts unselected; it is
    // lowered again once the refill is over.
    skipFirstSceneVisible_ = true;
    displaySceneList(SceneList::CurrentVersions);
    skipFirstSceneVisible_ = false;
}

void SceneListsController::sceneSearchEdited(const QString& text) { searchEdited(text, sceneSearch_); }

void SceneListsController::scriptSearchEdited(const QString& text) { searchEdited(text, scriptSearch_); }

// Emptying a search field shows the whole list again.
void SceneListsController::searchEdited(const QString& text, QString& search) {
    // Text that is not blank is ignored here; the search itself waits for the edit to end.
    if (!text.trimmed().isEmpty()) return;
    search.clear();
    // Both last criteria are cleared, so ending an edit later with the same text as before counts
    // as a change and refills the list.
    lastSceneSearchCriteria_.clear();
    lastScriptSearchCriteria_.clear();
    displaySceneList(SceneList::CurrentVersions);
}

// ---------------------------------------------------------------- adding

void SceneListsController::sceneAdd() {
    if (!production() || !mayChangeScript()) return;
    // Answer 2 is "NO", which ends the command before anything is written.
    if (ui_.alert(Messages::text("MESSAGE88TITLE"), QStringLiteral("Are you sure you want to add a new scene?"),
                  {kYes, kNo}) == 2)
        return;
    guarded("sceneAdd", [&] {
        const SceneQueries queries(*production());
        // A production without script revisions gets message 88 and no new scene.
        if (!queries.hasScriptRevisions()) {
            ui_.alert(Messages::text("MESSAGE88TITLE"), Messages::text("MESSAGE88"), {kOk});
            return;
        }
        Transaction transaction(production()->database());
        const Record scene =
            SceneCreator(*production(), queries).addScene(lastSelectedEpisodeUUID(), SceneCreator::Kind::Regular);
        // The change log records the new scene as Added with 1 eighth, against the scene's script
        // revision. This runs in the same transaction as the insert.
        ManualEighthsChangeLog(*production())
            .logManualChange(scene.text(QStringLiteral("sceneNumber")), {ManualEighthsChangeLog::ChangeType::Added, 1},
                             {QString(), SceneLogDay::todayText(QDate::currentDate())},
                             scene.text(QStringLiteral("scriptRevisionUUID")));
        // The commit comes before appendAndOpen, so the in-memory list changes only after the
        // database write succeeds.
        transaction.commit();
        appendAndOpen(scene, SceneList::CurrentVersions);
    });
}

// A placeholder is added without a confirmation, without the script-revision check and without a
// change-log entry.
void SceneListsController::addPlaceholderScene() {
    if (!production() || !mayChangeScript()) return;
    guarded("addPlaceholderScene", [&] {
        const SceneQueries queries(*production());
        Transaction transaction(production()->database());
        const Record scene =
            SceneCreator(*production(), queries).addScene(lastSelectedEpisodeUUID(), SceneCreator::Kind::Placeholder);
        transaction.commit();
        appendAndOpen(scene, SceneList::CurrentVersions);
    });
}

// A wish-list scene needs script revisions but gets no change-log entry.
void SceneListsController::wishSceneAdd() {
    guarded("wishSceneAdd", [&] {
        const SceneQueries queries(*production());
        if (!queries.hasScriptRevisions()) {
            ui_.alert(Messages::text("MESSAGE88TITLE"), Messages::text("MESSAGE88"), {kOk});
            return;
        }
        Transaction transaction(production()->database());
        const Record scene =
            SceneCreator(*production(), queries).addScene(lastSelectedEpisodeUUID(), SceneCreator::Kind::WishList);
        transaction.commit();
        appendAndOpen(scene, SceneList::WishList);
    });
}

void SceneListsController::appendAndOpen(const Record& scene, SceneList list) {
    // When the target list is shown, the scene is appended at the end without sorting again.
    // Otherwise that list is fetched again, with the new scene in it, and the scene is then
    // selected.
    if (list_ == list) {
        scenes_ << scene;
        setRowsAndSelect(scene.uuid());
    } else {
        displaySceneList(list);
        selectSceneInList(scene.uuid());
    }
    fillStatistics();
    emit sceneWindowRequested(scene.uuid(), list == SceneList::WishList);
}

void SceneListsController::menuAddScenesForCommercial() {
    if (!production() || !mayChangeScript()) return;
    const SceneQueries queries(*production());
    FormRequest request;
    request.title = kCommercialTitle;
    request.message = QStringLiteral("How many scenes does the commercial have, and what is the first scene number?");
    // Both fields start with defaults: a count of 1, and the number nextSceneNumber gives for the
    // episode.
    request.fields = {{QStringLiteral("count"), QStringLiteral("Number of scenes"), QStringLiteral("1"), {}, true},
                      {QStringLiteral("first"),
                       QStringLiteral("First scene number"),
                       SceneCreator(*production(), queries).nextSceneNumber(lastSelectedEpisodeUUID()),
                       {},
                       true}};
    const auto answer = ui_.form(request);
    // A cancelled form, or one with fewer than two answers, does nothing.
    if (!answer || answer->size() < 2) return;
    bool countIsNumber = false;
    bool firstIsNumber = false;
    const int count = answer->at(0).trimmed().toInt(&countIsNumber);
    const int first = answer->at(1).trimmed().toInt(&firstIsNumber);
    // Both answers must parse as whole numbers of at least 1. Example: "3" and "205" give three
    // scenes starting at 205; "0" or "abc" shows the alert instead.
    if (!countIsNumber || !firstIsNumber || count < 1 || first < 1) {
        ui_.alert(kCommercialTitle, QStringLiteral("Please enter a number of scenes and a first scene number."), {kOk});
        return;
    }
    proceedAddingScenesForCommercial(count, first);
}

void SceneListsController::proceedAddingScenesForCommercial(int count, int startingSceneNumber) {
    if (count < 1) return;
    guarded("proceedAddingScenesForCommercial", [&] {
        const SceneQueries queries(*production());
        // One log day is computed, and all the new scenes are logged on it.
        const LogDay day = SceneLogDay(queries).forDate(QDate::currentDate());
        Transaction transaction(production()->database());
        SceneCreator(*production(), queries)
            .addScenesForCommercial(lastSelectedEpisodeUUID(), count, startingSceneNumber, day);
        transaction.commit();
    });
    // The refresh runs even if the guarded work failed. A current list is fetched again with the
    // new scenes; otherwise only the totals change.
    if (list_ == SceneList::CurrentVersions)
        refreshScenes();
    else
        fillStatistics();
}

// ---------------------------------------------------------------- deleting

bool SceneListsController::confirmDeletion() {
    // True only when the second button, "YES", is the answer.
    return ui_.alert(Messages::text("MESSAGE82TITLE"), Messages::text("MESSAGE83"), {kNo, kYes}) == 2;
}

void SceneListsController::sceneDelete() {
    // Deleting needs a selected scene with no shots. Because rows_ and scenes_ match,
    // selectedScene() is set whenever this check passes.
    if (list_ != SceneList::CurrentVersions || !mayChangeScript() || !selectedSceneHasNoShots()) return;
    if (!confirmDeletion()) return;
    const Record scene = *selectedScene();
    // The scene's window is asked to close before the scene is deleted.
    emit sceneWindowCloseRequested(scene.uuid());
    guarded("sceneDelete", [&] {
        const SceneQueries queries(*production());
        const LogDay day = SceneLogDay(queries).forDate(QDate::currentDate());
        // All versions sharing the scene number are fetched before the delete, so their windows
        // can be closed afterwards.
        const QList<Record> versions =
            queries.retainScenesForSceneNumber(scene.text(QStringLiteral("sceneNumber")), lastSelectedEpisodeUUID());
        Transaction transaction(production()->database());
        // Only an included scene is logged as Removed, with its scripted eighths as the count.
        if (scene.integer(QStringLiteral("includedFlag")) == 1)
            ManualEighthsChangeLog(*production())
                .logManualChange(scene.text(QStringLiteral("sceneNumber")),
                                 {ManualEighthsChangeLog::ChangeType::Removed,
                                  int(scene.integer(QStringLiteral("scriptedEighths")))},
                                 day, scene.text(QStringLiteral("scriptRevisionUUID")));
        SceneRemover(*production(), queries)
            .deleteSceneWithVersions(scene, lastSelectedEpisodeUUID(), RecordStore::newUuid());
        transaction.commit();
        for (const Record& version : versions)
            if (version.uuid() != scene.uuid()) emit sceneWindowCloseRequested(version.uuid());
        // selected_ still points at the deleted scene here, because nothing in this work changes
        // it. The selection is then cleared.
        scenes_.removeAt(selected_);
        setRowsAndSelect({});
        fillStatistics();
    });
}

void SceneListsController::wishSceneDelete() {
    // A wish-list scene can be deleted even if it has shots; only this one scene is removed, not
    // the other versions.
    if (list_ != SceneList::WishList || !selectedScene()) return;
    if (!confirmDeletion()) return;
    const Record scene = *selectedScene();
    emit sceneWindowCloseRequested(scene.uuid());
    guarded("wishSceneDelete", [&] {
        const SceneQueries queries(*production());
        Transaction transaction(production()->database());
        SceneRemover(*production(), queries).deleteScene(scene, RecordStore::newUuid());
        transaction.commit();
        scenes_.removeAt(selected_);
        setRowsAndSelect({});
    });
}

// ---------------------------------------------------------------- versions

void SceneListsController::sceneRevise() {
    if (list_ != SceneList::CurrentVersions || !mayChangeScript()) return;
    // No selection shows message 85. A selected scene that has shots returns without any message.
    if (!selectedScene()) {
        ui_.alert(Messages::text("MESSAGE85TITLE"), Messages::text("MESSAGE85"), {kOk});
        return;
    }
    if (!selectedSceneHasNoShots()) return;
    guarded("sceneRevise", [&] {
        const SceneQueries queries(*production());
        const std::optional<Record> latest = queries.latestScriptRevisionForEpisodeUUID(lastSelectedEpisodeUUID());
        const Record scene = *selectedScene();
        // The episode must have a latest script revision, and the scene must not already be on it;
        // otherwise message 87 is shown.
        if (!latest || scene.text(QStringLiteral("scriptRevisionUUID")) == latest->uuid()) {
            ui_.alert(Messages::text("MESSAGE85TITLE"), Messages::text("MESSAGE87"), {kOk});
            return;
        }
        Transaction transaction(production()->database());
        const Record revised = SceneVersioning(*production(), queries).revise(scene, latest->uuid());
        transaction.commit();
        scenes_[selected_] = revised;
        const SceneLookups lookups(queries);
        // The revised record takes the old one's place. The list is then sorted by sort order, not
        // by sortIdentifier_, and the selection follows the revised scene, whose window is opened.
        SceneSorter(lookups).sortBySortOrder(scenes_);
        setRowsAndSelect(revised.uuid(), lookups);
        emit sceneWindowRequested(revised.uuid(), false);
    });
}

void SceneListsController::makeSceneCurrent() {
    if (list_ != SceneList::PreviousVersions || !selectedScene()) return;
    const Record chosen = *selectedScene();
    // The confirmation shows the scene number. Only the second button, "YES", goes on.
    if (ui_.alert(Messages::text("MESSAGE97TITLE"),
                  Messages::text("MESSAGE97").arg(chosen.text(QStringLiteral("sceneNumber"))), {kNo, kYes}) != 2)
        return;
    guarded("makeSceneCurrent", [&] {
        const SceneQueries queries(*production());
        const LogDay day = SceneLogDay(queries).forDate(QDate::currentDate());
        Transaction transaction(production()->database());
        // Uses the shown episode, unlike the other commands, which use the last selected one.
        SceneVersioning(*production(), queries).makeCurrent(chosen, listEpisodeUUID(), day);
        transaction.commit();
    });
    // The previous-versions list is shown again whether or not the change succeeded.
    displaySceneList(SceneList::PreviousVersions);
}

// ---------------------------------------------------------------- moving

bool SceneListsController::canMoveSelectedScene(int offset) const {
    // Moving needs the current list sorted by scene number, with no search on. Example: the first
    // row (selected_ 0) moving up gives target -1, so it is refused.
    if (list_ != SceneList::CurrentVersions || sortIdentifier_ != kSceneNumberSort || isSearching()) return false;
    const int target = selected_ + offset;
    return selected_ >= 0 && target >= 0 && target < scenes_.size();
}

void SceneListsController::sceneUp() {
    moveSelectedScene(-1);
}

void SceneListsController::sceneDown() {
    moveSelectedScene(1);
}

void SceneListsController::moveSelectedScene(int offset) {
    if (!mayChangeScript() || !canMoveSelectedScene(offset)) return;
    guarded(offset < 0 ? "sceneUp" : "sceneDown", [&] {
        // The move is made on a copy, and every scene gets sortOrder 1..n and is saved. Example:
        // A, B, C with B moved up become B, A, C with sort orders 1, 2, 3.
        QList<Record> moved = scenes_;
        moved.move(selected_, selected_ + offset);
        Transaction transaction(production()->database());
        for (int i = 0; i < moved.size(); ++i) {
            moved[i].setValue(QStringLiteral("sortOrder"), i + 1);
            production()->save(moved[i]);
        }
        transaction.commit();
        // The moved scene's UUID is taken before scenes_ is replaced, so the selection follows it
        // to its new row.
        const QString movedUUID = scenes_[selected_].uuid();
        scenes_ = moved;
        setRowsAndSelect(movedUUID);
    });
}

// ---------------------------------------------------------------- buttons

bool SceneListsController::selectedSceneHasNoShots() const {
    // No selection, or an index outside the rows, gives false.
    return selected_ >= 0 && selected_ < rows_.size() && !rows_[selected_].hasShots;
}

SceneListButtons SceneListsController::buttons() const {
    SceneListButtons buttons;
    // Without a production every button is hidden and disabled.
    if (!production()) return buttons;
    const bool selected = selectedScene().has_value();
    buttons.showScriptButtons = list_ == SceneList::CurrentVersions && mayChangeScript();
    buttons.enableDelete = buttons.showScriptButtons && selectedSceneHasNoShots();
    // Revise uses the same rule as delete: a permitted user and a selected scene with no shots.
    buttons.enableRevise = buttons.enableDelete;
    buttons.enableUp = buttons.showScriptButtons && canMoveSelectedScene(-1);
    buttons.enableDown = buttons.showScriptButtons && canMoveSelectedScene(1);
    buttons.showMakeCurrent = list_ == SceneList::PreviousVersions;
    buttons.enableMakeCurrent = buttons.showMakeCurrent && selected;
    buttons.showWishButtons = list_ == SceneList::WishList;
    buttons.enableWishDelete = buttons.showWishButtons && selected;
    buttons.showTotalsControl = document_.episodes().size() >= 2;
    return buttons;
}

// ---------------------------------------------------------------- statistics

int SceneListsController::totalsSegment() const {
    // With fewer than two episodes this is always EpisodeTotals, whatever is stored.
    return document_.episodes().size() < 2 ? EpisodeTotals : defaults_.integer(totalsKey());
}

void SceneListsController::totalsSegmentChanged(int segment) {
    // Any segment other than AllEpisodesTotals is stored as EpisodeTotals; for example, 5 becomes
    // 0.
    defaults_.setValue(totalsKey(), segment == AllEpisodesTotals ? AllEpisodesTotals : EpisodeTotals);
    fillStatistics();
}

void SceneListsController::fillStatistics() {
    if (!production()) return;
    const SceneQueries queries(*production());
    // An empty episode UUID asks for totals over all episodes.
    const QString episode = totalsSegment() == AllEpisodesTotals ? QString() : lastSelectedEpisodeUUID();
    statistics_ = SceneStatistics(queries).calcStatisticsForEpisodeUUID(episode);
    emit statisticsChanged();
}

// ---------------------------------------------------------------- notifications

void SceneListsController::onNotification(const QString& name, const QVariant& object) {
    if (name != QLatin1String(notifications::SceneCredited) || !production()) return;
    guarded("sceneCredited", [&] {
        // The notification's object carries the credited scene's UUID as a string. Its row is
        // rebuilt, and the totals are refreshed.
        reloadRow(object.toString());
        fillStatistics();
    });
}

}  // namespace kestrix
