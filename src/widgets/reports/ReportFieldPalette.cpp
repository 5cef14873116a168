/*
 * A drag-only list of report fields, one row per field passed to setFields(), each row holding its
 * field type as item data. Dragging a row produces mime data under kMimeType carrying that type as
 * decimal text, which the layout view's drop handler parses back.
 */
#include "reports/ReportFieldPalette.h"

#include <QMimeData>

namespace kestrix {

ReportFieldPalette::ReportFieldPalette(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ReportFieldPalette::setFields(const QList<ReportField>& fields) {
    clear();
    for (const ReportField& field : fields) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(field.fieldType()).arg(field.labelText), this);
        item->setData(Qt::UserRole, field.fieldType());
        item->setToolTip(field.labelText);
    }
}

int ReportFieldPalette::fieldTypeAt(int row) const {
    const QListWidgetItem* found = item(row);
    // A row out of range gives 0.
    return found ? found->data(Qt::UserRole).toInt() : 0;
}

QMimeData* ReportFieldPalette::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // Only the first item's type is sent.
    data->setData(kMimeType, QByteArray::number(items.first()->data(Qt::UserRole).toInt()));
    return data;
}

}  // namespace kestrix
