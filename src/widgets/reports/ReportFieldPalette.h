#pragma once

#include <QListWidget>

#include "reports/layouts/ReportField.h"

namespace kestrix {

// The layout editor's palette: one field of every type, dragged onto the
// layout area.
class ReportFieldPalette : public QListWidget {
    Q_OBJECT
public:
    static inline const QString kMimeType = QStringLiteral("application/x-kestrix-report-field");

    explicit ReportFieldPalette(QWidget* parent = nullptr);

    void setFields(const QList<ReportField>& fields);
    int fieldTypeAt(int row) const;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override { return {kMimeType}; }
};

}  // namespace kestrix
