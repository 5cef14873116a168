/*
 * A table model over DaySceneRow values, replaced as a whole by setRows with a model reset,
 * listing a day's scenes. Page counts are held in eighths and running times in seconds, and
 * MeasureText formats them as text. Each row's credit state sets its background colour. New shows
 * newToday as a check state. Owe Inserts is user-checkable, but setData leaves the row as it is
 * and only emits oweInsertsToggled, so the box changes only after a later setRows.
 */
#include "shootdays/DaySceneTableModel.h"

#include "measures/MeasureText.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

// The helper takes eighths of a page, not pages.
QString pages(int eighths) {
    return MeasureText::stringWithPages(eighths);
}
// The helper takes seconds.
QString minSec(int seconds) {
    return MeasureText::stringWithMinSec(seconds);
}

}  // namespace

void DaySceneTableModel::setRows(const QList<DaySceneRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// NewToday and OweInserts fall to the default case and show no text, since they are shown through
// the check state. CreditScene shows a fixed "Credit…" label, not row data.
QString DaySceneTableModel::textAt(const DaySceneRow& row, int column) const {
    switch (column) {
        case Episode:
            return row.episodeNumber;
        case SceneNumber:
            return row.sceneNumber;
        case SceneHeading:
            return row.sceneHeading;
        case PageNumber:
            return row.pageNumber;
        case ScriptedPages:
            return pages(row.scriptedEighths);
        case CreditedPages:
            return pages(row.totalEighthsCredited);
        case TodayPages:
            return pages(row.eighthsCreditedToday);
        case RemainingPages:
            // The remaining eighths and the variance are worked out by the row itself, not stored
            // in the model.
            return pages(row.remainingEighths());
        case ShootDayStarted:
            return row.shootDayStarted;
        case ShootDayCredited:
            return row.shootDayCredited;
        case CreditScene:
            return QStringLiteral("Credit\u2026");
        case EstimatedRunningTime:
            return minSec(row.estimatedRunningTime);
        case ActualRunningTime:
            return minSec(row.totalSecondsCredited);
        case Variance:
            return minSec(row.runningTimeVariance());
        default:
            return {};
    }
}

QVariant DaySceneTableModel::backgroundAt(const DaySceneRow& row, int column) const {
    // A credited row is green in every column. A partly credited row is yellow, except its
    // Completed column, which turns red when its pages are complete but not credited. A row with
    // no credit gets no colour.
    switch (row.creditState) {
        case DaySceneRow::CreditState::Credited:
            return kestriXGreen();
        case DaySceneRow::CreditState::PartlyCredited:
            return column == ShootDayCredited && row.pagesCompleteButNotCredited() ? kestriXRed() : kestriXYellow();
        case DaySceneRow::CreditState::None:
            break;
    }
    return {};
}

QVariant DaySceneTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const DaySceneRow& row = rows_.at(index.row());
    if (role == Qt::DisplayRole) return textAt(row, index.column());
    if (role == Qt::BackgroundRole) return backgroundAt(row, index.column());
    if (role == Qt::CheckStateRole && index.column() == NewToday) return row.newToday ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::CheckStateRole && index.column() == OweInserts) return row.oweInserts ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant DaySceneTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The list follows the column enum order across sixteen sections, one of which has an empty
    // title. A section outside the list gets an empty title.
    static const QStringList titles = {QStringLiteral("Ep."),
                                       QStringLiteral("Scene"),
                                       QStringLiteral("Heading"),
                                       QStringLiteral("Page"),
                                       QStringLiteral("Scripted"),
                                       QStringLiteral("Credited"),
                                       QStringLiteral("Today"),
                                       QStringLiteral("Remaining"),
                                       QStringLiteral("Started"),
                                       QStringLiteral("Completed"),
                                       QStringLiteral("New"),
                                       QStringLiteral("Owe Inserts"),
                                       QString(),
                                       QStringLiteral("ERT"),
                                       QStringLiteral("ART"),
                                       QStringLiteral("Variance")};
    return titles.value(section);
}

Qt::ItemFlags DaySceneTableModel::flags(const QModelIndex& index) const {
    // The base flags are kept; only Owe Inserts becomes checkable, and no column becomes editable.
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == OweInserts) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool DaySceneTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only a check-state change on Owe Inserts is accepted. It returns true without changing rows_
    // or emitting dataChanged, so the stored value stays as it was until the rows are replaced.
    if (!index.isValid() || index.column() != OweInserts || role != Qt::CheckStateRole) return false;
    emit oweInsertsToggled(rows_.at(index.row()).sceneUUID, value.toInt() == Qt::Checked);
    return true;
}

}  // namespace kestrix
