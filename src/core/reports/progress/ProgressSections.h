#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "reports/progress/ProgressBlock.h"
#include "reports/progress/ProgressCreditLine.h"
#include "reports/progress/ProgressDayTimes.h"
#include "reports/progress/ProgressSceneLine.h"

namespace kestrix {

// The pieces every progress report page design is made of, laid out in a
// body `width` points wide. Blocks taller than one page body (`bodyHeight`)
// are split at line boundaries.
class ProgressSections {
public:
    using Cell = std::pair<QString, QString>;  // caption, value

    ProgressSections(double width, double bodyHeight) : width_(width), bodyHeight_(bodyHeight) {}

    double width() const { return width_; }
    // The same pieces in a narrower body.
    ProgressSections narrowed(double width) const { return ProgressSections(width, bodyHeight_); }

    static QString caption(const char* key);
    static QString pages(int eighths);
    static QString minSec(int seconds);
    // The larger of `value` and 0 as minutes and seconds.
    static QString positiveMinSec(int seconds);

    ProgressBlock gap(double height = 6) const;
    // A bold heading, kept on the page of what follows it.
    ProgressBlock heading(const QString& text) const;
    // "Caption: value", the value wrapped beside the caption.
    ProgressBlock captionLine(const QString& captionText, const QString& value) const;
    // A ruled table: a bold header row, then rows whose first cell is a bold
    // label; the first column `firstColumnWidth` wide, the rest sharing the width.
    ProgressBlock table(const QStringList& header, const QList<QStringList>& rows, double firstColumnWidth) const;
    // One ruled row of such a table, for tables that may break between rows.
    ProgressBlock tableRow(const QStringList& cells, double firstColumnWidth, bool bold) const;
    // "Caption: value" cells, `columns` to a row.
    ProgressBlock cells(const QList<Cell>& cells, int columns) const;
    // A wrapped text in one block; one block per line when it is taller than
    // a page body, so that it runs on from wherever it starts.
    QList<ProgressBlock> paragraph(const QString& text, double indent = 0) const;

    // Sections shared by the page designs.
    QList<ProgressBlock> dayTimes(const ProgressDayTimes& times, bool withDayTitle, bool secondWrap) const;
    QList<ProgressBlock> fullyCredited(const QList<ProgressSceneLine>& scenes) const;
    QList<ProgressBlock> partials(const QList<ProgressCreditLine>& credits) const;
    // A heading and one wrapped line per entry; nothing when there are no entries.
    QList<ProgressBlock> list(const QString& headingText, const QStringList& entries) const;
    // The same with the entries across `columns` columns, row by row.
    QList<ProgressBlock> columnList(const QString& headingText, const QStringList& entries, int columns) const;
    QList<ProgressBlock> weather(const QString& text) const;
    QList<ProgressBlock> notes(const QStringList& notes) const;

private:
    ProgressBlock ruledTable(const QStringList& header, const QList<QStringList>& rows, double firstColumnWidth,
                             bool boldHeader) const;

    double width_;
    double bodyHeight_;
};

}  // namespace kestrix
