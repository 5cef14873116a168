#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

class ReportCanvas;
class RowPaginator;

// A captioned table flowed down the pages: the caption, the column headers,
// then rows whose cells wrap inside their columns. A page break inside the
// table repeats the column headers.
class ReportTable {
public:
    struct Column {
        QString header;
        double share;  // of the table width
    };

    ReportTable(QString caption, QList<Column> columns);
    void addRow(const QStringList& cells) { rows_ << cells; }
    int rowCount() const { return int(rows_.size()); }

    void place(RowPaginator& paginator, ReportCanvas& canvas, double left, double width) const;

private:
    void placeHeaders(RowPaginator& paginator, ReportCanvas& canvas, const QList<double>& lefts,
                      const QList<double>& widths) const;

    QString caption_;
    QList<Column> columns_;
    QList<QStringList> rows_;
    QFont captionFont_;
    QFont headerFont_;
    QFont bodyFont_;
};

}  // namespace kestrix
