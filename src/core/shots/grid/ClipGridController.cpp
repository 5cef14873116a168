/*
 * Holds the rows of one clip grid and keeps them in step with the production and with other
 * windows. reload() loads the rows for the grid kind from ClipGridSource, drops rows that fail an
 * active search, sorts day slates and signals rowsChanged. Cell edits go through ClipCellEditor.
 * apply() keeps each stored edit for undo, refreshes the changed rows and posts
 * CompleteClipChanged tagged with this controller. observe() answers other senders' posts by
 * refreshing only the named clips or by reloading.
 */
#include "shots/grid/ClipGridController.h"

#include <QVariantMap>
#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "reports/clips/NaturalOrder.h"
#include "shots/grid/ClipGridSource.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

QString key(const char* name) { return QString::fromLatin1(name); }

// When more than this many changed clips are shown, refreshClips reloads the whole grid instead;
// at 24 or fewer, each row is fetched and replaced.
constexpr qsizetype kRowsRefreshedOneByOne = 24;

// The start key that orders unrolled clips after every rolled one.
QString orderKey(const ClipGridRow& row) { return row.startKey.isEmpty() ? QStringLiteral("~") : row.startKey; }

}  // namespace

ClipGridController::ClipGridController(ClipGridServices services, Grid grid, QString stripBoardDayUUID,
                                       QString shotUUID, QObject* parent)
    : QObject(parent),
      services_(services),
      grid_(grid),
      dayUUID_(std::move(stripBoardDayUUID)),
      shotUUID_(std::move(shotUUID)),
      editor_(services.production, services.ui, services.notifications, services.timecodeType) {
    // Connected before the first load, so posts from other windows reach observe() from the start.
    connect(&services_.notifications, &NotificationCenter::posted, this, &ClipGridController::observe);
    reload();
}

void ClipGridController::setShot(const QString& shotUUID) {
    shotUUID_ = shotUUID;
    reload();
}

void ClipGridController::setDay(const QString& stripBoardDayUUID) {
    dayUUID_ = stripBoardDayUUID;
    reload();
}

void ClipGridController::reload() {
    const ClipGridSource source(services_.production);
    QList<ClipGridRow> rows;
    switch (grid_) {
    case Grid::DaySlates: rows = source.daySlates(dayUUID_); break;
    case Grid::DayWildTracks: rows = source.dayWildTracks(dayUUID_); break;
    // A takes grid with no shot set shows no rows instead of querying with an empty identifier.
    case Grid::ShotTakes: rows = shotUUID_.isEmpty() ? QList<ClipGridRow>() : source.shotTakes(shotUUID_); break;
    case Grid::OtherSlates: rows = source.otherSetups(dayUUID_, shotUUID_, false); break;
    case Grid::OtherWildTracks: rows = source.otherSetups(dayUUID_, shotUUID_, true); break;
    }
    // The search filters the loaded rows in memory before sorting, so the order and the row
    // indexes cover only the matching rows.
    if (searchActive_) rows.erase(std::remove_if(rows.begin(), rows.end(),
                                                 [this](const ClipGridRow& row) { return !matchesSearch(row); }),
                                  rows.end());
    sortRows(rows);
    rows_ = std::move(rows);
    emit rowsChanged();
}

int ClipGridController::rowOfClip(const QString& clipUUID) const {
    // A linear search over the shown rows. A result of -1 means the clip is not in this grid,
    // which refreshClips uses to skip clips shown elsewhere.
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].clipUUID == clipUUID) return i;
    return -1;
}

QList<ClipGridColumn> ClipGridController::columns() const {
    const Production& production = services_.production;
    // Each option counts as on only when it is stored as "1". An unset or other value leaves clip
    // numbers shown and the shot description in use.
    QList<ClipGridColumn> shown =
        ClipGridColumns::visible(production.settingValueForKey(key(keys::HideClipNumbers)) == QLatin1String("1"),
                                 production.settingValueForKey(key(keys::UseEditorDescriptionFlag)) == QLatin1String("1"));
    // The takes of the setup shown have their setup open already.
    if (grid_ == Grid::ShotTakes)
        shown.removeIf([](const ClipGridColumn& column) { return column.identifier == QLatin1String("openShot"); });
    return shown;
}

bool ClipGridController::cellEditable(int row, const QString& column) const {
    if (row < 0 || row >= rows_.size()) return false;
    const std::optional<ClipGridColumn> found = ClipGridColumns::find(column);
    if (!found || !found->editable()) return false;
    // Example: timecodeIn on a rolling clip is not editable, while lens on the same clip is. Row
    // indexes out of range, unknown identifiers and read-only or button cells are never editable.
    return !(services_.production.isClipRolling(rows_[row].clipUUID) && ClipGridColumns::stampedByRollOrCut(column));
}

// ---------------------------------------------------------------- editing

bool ClipGridController::controlTextDidEndEditing(const QString& clipUUID, const QString& column, const QString& text) {
    return apply(editor_.edit(clipUUID, column, text));
}

bool ClipGridController::comboBoxSelectionDidChange(const QString& clipUUID, const QString& column,
                                                    const QString& title) {
    return apply(editor_.edit(clipUUID, column, title));
}

bool ClipGridController::checkBoxChanged(const QString& clipUUID, const QString& column, bool on) {
    // A check box is stored as the text "1" or "0", through the same editor path as typed text.
    return apply(editor_.edit(clipUUID, column, on ? QStringLiteral("1") : QStringLiteral("0")));
}

bool ClipGridController::apply(ClipEdit edit) {
    if (!edit.stored) {
        // The cell shows the stored value again.
        emit rowsChanged();
        return false;
    }
    // A stored edit that wrote no values is shown but not kept for undo. Keeping an edit empties
    // the redo stack, so redo only ever follows an undo.
    if (!edit.changes.isEmpty()) {
        undoStack_ << edit;
        redoStack_.clear();
    }
    show(edit);
    return true;
}

// Shows the edit here, then tells the other windows.
void ClipGridController::show(const ClipEdit& edit) {
    // storing_ stays true while this controller refreshes its rows and posts the change.
    storing_ = true;
    if (edit.column == QLatin1String("setup")) reload();  // the rows of a slate move together
    else refreshClips(edit.changedClips);
    post(edit);
    storing_ = false;
}

void ClipGridController::post(const ClipEdit& edit) {
    // The sender field carries this controller's address, so observe() skips its own post after
    // show() has already refreshed the rows.
    if (edit.changedClips.isEmpty()) return;
    services_.notifications.post(key(notifications::CompleteClipChanged),
                                 QVariantMap{{QStringLiteral("sender"), quintptr(this)},
                                             {QStringLiteral("column"), edit.column},
                                             {QStringLiteral("clips"), edit.changedClips}});
}

void ClipGridController::observe(const QString& name, const QVariant& object) {
    if (name == key(notifications::ProductionOptionsChanged)) {
        const QString option = object.toString();
        // Only the two options that change the visible columns are passed on; any other option is
        // ignored here.
        if (option == key(keys::HideClipNumbers) || option == key(keys::UseEditorDescriptionFlag)) emit columnsChanged();
        return;
    }
    if (name == key(notifications::CompleteClipChanged)) {
        const QVariantMap info = object.toMap();
        if (info.value(QStringLiteral("sender")).value<quintptr>() == quintptr(this)) return;
        // A post without a clips list also reloads the whole grid, because there is nothing to
        // refresh row by row.
        const QString column = info.value(QStringLiteral("column")).toString();
        // A setup's kind or slate moves its rows within or between grids.
        if (column == QLatin1String("shotType") || column == QLatin1String("setup") ||
            !info.contains(QStringLiteral("clips")))
            return reload();
        refreshClips(info.value(QStringLiteral("clips")).toStringList());
        return;
    }
    // New clips and changes made in the shot window can add, move or drop rows, so these reload
    // instead of refreshing.
    if (name == key(notifications::ShotCompleteClipAdded) || name == key(notifications::WildTrackCompleteClipAdded) ||
        name == key(notifications::ShotChangedInShotWindow) || name == key(notifications::CamerasChangedInShotWindow))
        reload();
}

// Rows are matched by their clip, so one run never shows another's values.
void ClipGridController::refreshClips(const QStringList& clips) {
    QStringList shown;
    for (const QString& clip : clips)
        if (rowOfClip(clip) >= 0) shown << clip;
    if (shown.isEmpty()) return;
    // Many rows at once (a sound roll followed on through the day) come
    // faster with the grid's one query.
    if (shown.size() > kRowsRefreshedOneByOne) return reload();
    QList<int> refreshed;
    // Each fresh row belongs to a clip kept in shown, so rowOfClip finds it. The row is replaced
    // in place and its index is reported through rowsRefreshed.
    for (const ClipGridRow& fresh : ClipGridSource(services_.production).clipRows(shown)) {
        const int row = rowOfClip(fresh.clipUUID);
        rows_[row] = fresh;
        refreshed << row;
    }
    emit rowsRefreshed(refreshed);
}

// ---------------------------------------------------------------- undo

bool ClipGridController::undo() {
    if (undoStack_.isEmpty()) return false;
    // A refused restore leaves both stacks as they were, so the same edit can be tried again.
    if (!restore(undoStack_.last(), true)) return false;
    redoStack_ << undoStack_.takeLast();
    return true;
}

bool ClipGridController::redo() {
    if (redoStack_.isEmpty()) return false;
    if (!restore(redoStack_.last(), false)) return false;
    undoStack_ << redoStack_.takeLast();
    return true;
}

// Puts back (or sets again) every value of the edit, refused when any of them
// was changed since. Records the edit created stay.
bool ClipGridController::restore(const ClipEdit& edit, bool undoing) {
    Production& production = services_.production;
    // A "setting" change refers to a production setting keyed by the field. Other changes read the
    // record, and a record that no longer exists reads as an empty value.
    auto current = [&](const FieldChange& change) -> QVariant {
        if (change.table == QLatin1String("setting")) return production.settingValueForKey(change.field);
        const std::optional<Record> record = production.get(change.table, change.uuid);
        return record ? record->value(change.field) : QVariant();
    };
    for (const FieldChange& change : edit.changes) {
        // Values are compared as strings, so a null value and an empty string count as equal.
        // Example: undoing an edit that set lens from "35" to "50" goes ahead only while lens
        // still reads "50"; otherwise the alert is shown and nothing is written.
        if (current(change).toString() != (undoing ? change.after : change.before).toString()) {
            services_.ui.alert(Messages::text("MESSAGE147TITLE"), Messages::text("MESSAGE147"), {QStringLiteral("OK")});
            return false;
        }
    }
    Transaction transaction(production.database());
    QList<FieldChange> ordered = edit.changes;
    // Undoing writes in reverse order, so a field the edit wrote twice ends at the value it had
    // before the first write.
    if (undoing) std::reverse(ordered.begin(), ordered.end());
    for (const FieldChange& change : ordered) {
        const QVariant value = undoing ? change.before : change.after;
        if (change.table == QLatin1String("setting")) {
            production.setSettingValue(value.toString(), change.field);
            continue;
        }
        Record record = *production.get(change.table, change.uuid);
        record.setValue(change.field, value);
        production.save(record);
    }
    transaction.commit();
    show(edit);
    return true;
}

// ---------------------------------------------------------------- search

void ClipGridController::setSearchCriterion(const QString& column, const QString& text) {
    // Criteria are kept trimmed, and an empty text removes the column's criterion. Nothing reloads
    // here; search() or setSearchActive applies the criteria.
    if (text.trimmed().isEmpty()) criteria_.remove(column);
    else criteria_.insert(column, text.trimmed());
}

void ClipGridController::setSearchActive(bool active) {
    searchActive_ = active;
    reload();
}

void ClipGridController::search() {
    searchActive_ = !criteria_.isEmpty();
    reload();
}

void ClipGridController::clearSearchCriteria() {
    criteria_.clear();
    searchActive_ = false;
    reload();
}

// Every criterion is found in the row's shown value, ignoring case; the
// criteria are compared in memory, never written into a query.
bool ClipGridController::matchesSearch(const ClipGridRow& row) const {
    for (auto criterion = criteria_.constBegin(); criterion != criteria_.constEnd(); ++criterion) {
        const std::optional<ClipGridColumn> column = ClipGridColumns::find(criterion.key());
        // A key that names a column by an older identifier is read under the current one, and a
        // key matching no column is read as given. With no criteria, every row matches.
        const QString id = column ? column->identifier : criterion.key();
        if (!row.value(id).contains(criterion.value(), Qt::CaseInsensitive)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- order

bool ClipGridController::setSlatesOrderIdentifier(const QString& identifier) {
    // An identifier outside the order list is rejected and leaves the order and the rows
    // unchanged.
    if (!ClipGridColumns::orderIdentifiers().contains(identifier)) return false;
    order_ = identifier;
    reload();
    return true;
}

void ClipGridController::sortRows(QList<ClipGridRow>& rows) const {
    // Only the day slates grid is sorted here; the other grids keep the order the source returns.
    if (grid_ != Grid::DaySlates) return;
    if (order_ == QLatin1String("openShot")) {
        // Face sheet: setups as first rolled, then take, run and camera.
        QHash<QString, QString> firstRolled;
        // Each setup's key is the smallest start key among its rows. Example: setup A, with takes
        // keyed "b" and "a", gets "a" and sorts before setup B, whose first key is "b". Setups
        // with equal keys fall back to shot order.
        for (const ClipGridRow& row : rows) {
            const QString start = orderKey(row);
            auto found = firstRolled.find(row.shotUUID);
            if (found == firstRolled.end() || start < *found) firstRolled.insert(row.shotUUID, start);
        }
        std::stable_sort(rows.begin(), rows.end(), [&](const ClipGridRow& a, const ClipGridRow& b) {
            if (a.shotUUID != b.shotUUID) {
                const QString& firstA = firstRolled[a.shotUUID];
                const QString& firstB = firstRolled[b.shotUUID];
                if (firstA != firstB) return firstA < firstB;
                return a.shotOrder < b.shotOrder;
            }
            if (a.takeNumber != b.takeNumber) return a.takeNumber < b.takeNumber;
            if (a.run != b.run) return a.run < b.run;
            return NaturalOrder::less(a.value(QStringLiteral("cameraTypeDescription")),
                                      b.value(QStringLiteral("cameraTypeDescription")));
        });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const ClipGridRow& a, const ClipGridRow& b) {
        // Rows are ordered by the natural order of the chosen column's shown value, then by start
        // key; stable_sort keeps the source order for rows equal in both.
        const int byValue = NaturalOrder::compare(a.value(order_), b.value(order_));
        if (byValue != 0) return byValue < 0;
        return orderKey(a) < orderKey(b);
    });
}

// ---------------------------------------------------------------- colours

ClipCellColor ClipGridController::setCellColors(int row, const QString& column, int selectedRow) const {
    // A negative row is the search row, coloured by whether a search is on.
    if (row < 0) return searchActive_ ? ClipCellColor::SearchActive : ClipCellColor::SearchDisabled;
    if (row >= rows_.size()) return ClipCellColor::None;
    const ClipGridRow& clip = rows_[row];
    const bool takeCell = column == QLatin1String("displayTakeNumber");
    const bool dayGrid = hasSearchRow();
    // The checks run in priority order: selection in grids with a search row (except a circled
    // take's take cell), then a missing clip, an interruption on the take, end or status cells, a
    // recorded time of exactly zero, a circled take, and last a new slate.
    if (dayGrid && row == selectedRow && !(takeCell && clip.circled())) return ClipCellColor::Selected;
    if (!clip.hasClip()) return ClipCellColor::Missing;
    if (clip.interrupted && (takeCell || column == QLatin1String("endDateTime") || column == QLatin1String("clipStatus")))
        return ClipCellColor::Interrupted;
    if (column == QLatin1String("recordedTime") && clip.recordedTime == 0.0) return ClipCellColor::Unrecorded;
    if (takeCell && clip.circled()) return ClipCellColor::Circled;
    // Outside the takes grid, the first row and any row whose slate or episode differs from the
    // row above start a new slate. Example: slates 12A, 12A, 12B colour rows 0 and 2.
    if (grid_ != Grid::ShotTakes) {
        if (row == 0) return ClipCellColor::NewSlate;
        const ClipGridRow& above = rows_[row - 1];
        if (above.slate != clip.slate || above.episodeUUID != clip.episodeUUID) return ClipCellColor::NewSlate;
    }
    return ClipCellColor::None;
}

}  // namespace kestrix
