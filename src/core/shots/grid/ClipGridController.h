#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "shots/grid/ClipCellEditor.h"
#include "shots/grid/ClipEdit.h"
#include "shots/grid/ClipGridColumns.h"
#include "shots/grid/ClipGridRow.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

struct ClipGridServices {
    Production& production;
    UserInterface& ui;
    NotificationCenter& notifications;
    int timecodeType = 0;  // the timecode type in use, 0 when none is set
};

// The background a grid cell is drawn with.
enum class ClipCellColor { None, SearchActive, SearchDisabled, Selected, Missing, Unrecorded, Circled, NewSlate, Interrupted };

// One clip grid: the day's slates or wild tracks, or a setup's takes or the
// day's other slates or wild tracks. Every cell edit goes through here: the column's rules,
// the changed notification to the other windows, and undo.
class ClipGridController : public QObject {
    Q_OBJECT
public:
    enum class Grid { DaySlates, DayWildTracks, ShotTakes, OtherSlates, OtherWildTracks };

    ClipGridController(ClipGridServices services, Grid grid, QString stripBoardDayUUID, QString shotUUID = {},
                       QObject* parent = nullptr);

    Grid grid() const { return grid_; }
    bool hasSearchRow() const { return grid_ == Grid::DaySlates || grid_ == Grid::DayWildTracks; }
    bool showsWildTracks() const { return grid_ == Grid::DayWildTracks || grid_ == Grid::OtherWildTracks; }
    void setShot(const QString& shotUUID);
    QString shotUUID() const { return shotUUID_; }
    void setDay(const QString& stripBoardDayUUID);
    QString stripBoardDayUUID() const { return dayUUID_; }
    void reload();
    const QList<ClipGridRow>& rows() const { return rows_; }
    int rowOfClip(const QString& clipUUID) const;
    QList<ClipGridColumn> columns() const;
    QStringList comboItems(const QString& column) const { return editor_.comboItems(column); }
    // A cell can be edited now: an editable column of a clip that is not
    // having that column stamped by a rolling take.
    bool cellEditable(int row, const QString& column) const;

    // Editing; true when the value was stored.
    bool controlTextDidEndEditing(const QString& clipUUID, const QString& column, const QString& text);
    bool comboBoxSelectionDidChange(const QString& clipUUID, const QString& column, const QString& title);
    bool checkBoxChanged(const QString& clipUUID, const QString& column, bool on);

    // An edit of this grid is being stored and shown.
    bool isStoring() const { return storing_; }

    // Undo and redo of this grid's edits.
    bool canUndo() const { return !undoStack_.isEmpty(); }
    bool canRedo() const { return !redoStack_.isEmpty(); }
    bool undo();
    bool redo();

    // Search (day grids): one criterion per column.
    void setSearchCriterion(const QString& column, const QString& text);
    QString searchCriterion(const QString& column) const { return criteria_.value(column); }
    bool searchActive() const { return searchActive_; }
    void setSearchActive(bool active);
    void searchSlates() { search(); }
    void searchWildTracks() { search(); }
    void clearSearchCriteria();
    void clearSearchCriteriaWildTracks() { clearSearchCriteria(); }

    // Order (slate grid): "openShot" (face sheet) or a column identifier.
    QString slatesOrderIdentifier() const { return order_; }
    bool setSlatesOrderIdentifier(const QString& identifier);

    // The colour of a cell; `row` -1 is the search row.
    ClipCellColor setCellColors(int row, const QString& column, int selectedRow) const;

signals:
    // The rows were reloaded.
    void rowsChanged();
    // These rows' values changed.
    void rowsRefreshed(const QList<int>& rows);
    // The production's options changed which columns are shown.
    void columnsChanged();

private:
    void observe(const QString& name, const QVariant& object);
    bool apply(ClipEdit edit);
    void post(const ClipEdit& edit);
    void refreshClips(const QStringList& clips);
    void search();
    bool matchesSearch(const ClipGridRow& row) const;
    void sortRows(QList<ClipGridRow>& rows) const;
    bool restore(const ClipEdit& edit, bool undoing);
    void show(const ClipEdit& edit);

    ClipGridServices services_;
    Grid grid_;
    QString dayUUID_;
    QString shotUUID_;
    ClipCellEditor editor_;
    QList<ClipGridRow> rows_;
    QHash<QString, QString> criteria_;
    bool searchActive_ = false;
    QString order_ = QStringLiteral("openShot");
    QList<ClipEdit> undoStack_;
    QList<ClipEdit> redoStack_;
    bool storing_ = false;
};

}  // namespace kestrix
