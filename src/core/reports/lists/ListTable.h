#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace kestrix {

class ReportCanvas;
class RowPaginator;

// One cell of a list report row: its text and its mark.
struct ListCell {
    QString text;
    bool circled = false;  // "Circle" takes, first appearance of a roll
    bool boxed = false;    // "Hold" takes
    bool struck = false;   // "Ignore" takes
};

// The rows of a list report under their column headers, in groups (a sound
// roll, an act) whose heading repeats with "CONT" on each page the group runs
// on to. Cells wrap inside their columns; marks go round the cell's text.
class ListTable {
public:
    struct Column {
        QString header;
        double share;  // of the table width
    };
    struct Row {
        QList<ListCell> cells;
        bool bold = false;  // totals
    };
    struct Group {
        QString heading;  // "" for rows without a heading
        QList<Row> rows;
    };

    explicit ListTable(QList<Column> columns);

    void startGroup(const QString& heading);
    void addRow(const QList<ListCell>& cells, bool bold = false);
    const QList<Group>& groups() const { return groups_; }

    void place(RowPaginator& paginator, ReportCanvas& canvas, double left, double width) const;

private:
    double rowHeight(const Row& row, const QList<double>& widths) const;
    void placeHeading(RowPaginator& paginator, ReportCanvas& canvas, const QString& heading, double left, double width) const;
    void placeColumnHeaders(RowPaginator& paginator, ReportCanvas& canvas, const QList<double>& lefts,
                            const QList<double>& widths) const;
    void placeRow(const Row& row, const QRectF& rect, ReportCanvas& canvas, const QList<double>& lefts,
                  const QList<double>& widths) const;

    QList<Column> columns_;
    QList<Group> groups_;
    QFont bodyFont_;
    QFont boldFont_;
};

}  // namespace kestrix
