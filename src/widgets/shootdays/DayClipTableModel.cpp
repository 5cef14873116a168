/*
 * A table model over DayClipRow values, replaced as a whole by setRows with a model reset. Every
 * cell is read-only text built by textAt. An interrupted take gets a mark before its start time,
 * the interrupted status text, a tooltip on every cell and an orange background in the Start and
 * Status columns. A drag produces plain text from DayClips::dragText, built from the model's kind
 * and the clip UUID of the first dragged index.
 */
#include "shootdays/DayClipTableModel.h"

#include <QMimeData>

#include "measures/MeasureText.h"
#include "shots/InterruptedTakes.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

// These must match the positions of "Start" and "Status" in columnTitles and the case numbers in
// textAt.
constexpr int kStartColumn = 0;
constexpr int kStatusColumn = 10;

const QStringList& columnTitles() {
    // The order of this list sets the column indexes 0 to 11 that textAt switches on.
    static const QStringList titles = {QStringLiteral("Start"),  QStringLiteral("Slate"),  QStringLiteral("Take"),
                                       QStringLiteral("Camera"), QStringLiteral("Roll"),   QStringLiteral("Clip"),
                                       QStringLiteral("TC In"),  QStringLiteral("TC Out"), QStringLiteral("Duration"),
                                       QStringLiteral("Sound"),  QStringLiteral("Status"), QStringLiteral("Comments")};
    return titles;
}

}  // namespace

void DayClipTableModel::setRows(const QList<DayClipRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int DayClipTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columnTitles().size());
}

QString DayClipTableModel::textAt(const DayClipRow& row, int column) const {
    switch (column) {
        case 0: {
            // Only the time of day is shown, and it is empty for an invalid start. An interrupted
            // take gets the mark and a space even when the start is empty.
            const QString start =
                row.startDateTime.isValid() ? row.startDateTime.time().toString(QStringLiteral("HH:mm:ss")) : QString();
            return row.interrupted ? InterruptedTakes::mark() + QLatin1Char(' ') + start : start;
        }
        case 1:
            return row.slate;
        case 2:
            return QString::number(row.takeNumber);
        case 3:
            return row.camera;
        case 4:
            return row.cameraRoll;
        case 5:
            return row.clipNumber;
        case 6:
            return row.timecodeIn;
        case 7:
            return row.timecodeOut;
        case 8:
            // A recorded time of zero or less leaves the Duration cell blank.
            return row.recordedTime > 0 ? MeasureText::stringWithMinSecHundredths(row.recordedTime) : QString();
        case 9:
            return row.soundRoll;
        case 10:
            return row.interrupted ? InterruptedTakes::statusText() : row.clipStatus;
        case 11:
            return row.comments;
        default:
            return {};
    }
}

QVariant DayClipTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const DayClipRow& row = rows_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return textAt(row, index.column());
        case Qt::ToolTipRole:
            return row.interrupted ? QVariant(InterruptedTakes::explanation()) : QVariant();
        case Qt::BackgroundRole:
            return row.interrupted && (index.column() == kStartColumn || index.column() == kStatusColumn)
                       ? QVariant(kestriXOrange())
                       : QVariant();
        default:
            return {};
    }
}

QVariant DayClipTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // value() gives an empty string for a section outside the list.
    return columnTitles().value(section);
}

Qt::ItemFlags DayClipTableModel::flags(const QModelIndex& index) const {
    // Without ItemIsEditable the grid stays read-only, while ItemIsDragEnabled lets rows be
    // dragged.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

QStringList DayClipTableModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* DayClipTableModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    // Only the first index is used, so the drag carries one clip even when several rows are
    // selected. The drag machinery takes the returned object.
    mime->setText(DayClips::dragText(kind_, rows_.at(indexes.first().row()).clipUUID));
    return mime;
}

}  // namespace kestrix
