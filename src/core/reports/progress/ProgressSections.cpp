/*
 * Lays out the progress report's pieces as ProgressBlocks of the fixed width_: headings, caption
 * lines, ruled tables, label grids, wrapped paragraphs and lists. Each builder draws into a fresh
 * ProgressBlockWriter, with y measured from the block's own top, and finishes the block with the
 * height it used so that blocks can be stacked. Sections that may run long return lists of blocks.
 */
#include "reports/progress/ProgressSections.h"

#include <algorithm>

#include "measures/MeasureText.h"
#include "reports/engine/TextMeasure.h"
#include "reports/progress/ProgressBlockWriter.h"
#include "reports/progress/ProgressReportCaptions.h"

namespace kestrix {

namespace {

// Each table row, grid row and heading line is 12 units tall. The padding insets table text on
// each side, and the gap separates labels from their values.
constexpr double kRowHeight = 12;
constexpr double kCellPadding = 2;
constexpr double kCaptionGap = 4;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

QString ProgressSections::caption(const char* key) {
    return ProgressReportCaptions::text(key);
}

QString ProgressSections::pages(int eighths) {
    return MeasureText::stringWithPages(eighths);
}

QString ProgressSections::minSec(int seconds) {
    return MeasureText::stringWithMinSec(seconds);
}

// Clamps negative durations to zero before formatting.
QString ProgressSections::positiveMinSec(int seconds) {
    return minSec(std::max(0, seconds));
}

ProgressBlock ProgressSections::gap(double height) const {
    return ProgressBlockWriter().finish(height);
}

// The text sits 4 units below the block's top and the rule under it at 16; the block is 18 tall,
// leaving 2 units below the rule.
ProgressBlock ProgressSections::heading(const QString& text) const {
    ProgressBlockWriter writer;
    const double top = 4;
    writer.text(QRectF(0, top, width_, kRowHeight), text, true, kLeftCentred);
    writer.line(QPointF(0, top + kRowHeight), QPointF(width_, top + kRowHeight));
    return writer.finish(top + kRowHeight + 2, true);
}

ProgressBlock ProgressSections::captionLine(const QString& captionText, const QString& value) const {
    ProgressBlockWriter writer;
    const QString label = captionText + QLatin1Char(':');
    // The bold label may take at most half the width. Example: with width_ 400, a label measuring
    // 250 is cut to 200, which leaves 196 for the value after the gap.
    const double labelWidth = std::min(width_ / 2, TextMeasure::width(label, ProgressBlockWriter::bodyFont(true)) + 1);
    writer.text(QRectF(0, 0, labelWidth, kRowHeight), label, true);
    const double valueWidth = width_ - labelWidth - kCaptionGap;
    // The value's block grows to the measured height of its text plus 2, but never below one row.
    const double valueHeight =
        std::max(kRowHeight, TextMeasure::height(value, ProgressBlockWriter::bodyFont(), valueWidth) + 2);
    writer.text(QRectF(labelWidth + kCaptionGap, 0, valueWidth, valueHeight), value, false,
                Qt::AlignLeft | Qt::AlignTop, true);
    return writer.finish(valueHeight);
}

ProgressBlock ProgressSections::table(const QStringList& header, const QList<QStringList>& rows,
                                      double firstColumnWidth) const {
    return ruledTable(header, rows, firstColumnWidth, true);
}

ProgressBlock ProgressSections::tableRow(const QStringList& cells, double firstColumnWidth, bool bold) const {
    return ruledTable(cells, {}, firstColumnWidth, bold);
}

ProgressBlock ProgressSections::ruledTable(const QStringList& header, const QList<QStringList>& rows,
                                           double firstColumnWidth, bool boldHeader) const {
    ProgressBlockWriter writer;
    // The header sets the column count. Cells past it in any row are dropped, and a row shorter
    // than the header leaves its last cells blank.
    const int columns = int(header.size());
    // Columns after the first share the rest evenly. Example: width_ 500, firstColumnWidth 140 and
    // 5 columns give 90 each, so column 3 starts at 140 + 2 × 90 = 320.
    const double otherWidth = columns > 1 ? (width_ - firstColumnWidth) / (columns - 1) : 0;
    const auto columnLeft = [&](int column) { return column == 0 ? 0 : firstColumnWidth + (column - 1) * otherWidth; };
    const auto columnWidth = [&](int column) { return column == 0 ? firstColumnWidth : otherWidth; };
    const auto writeRow = [&](const QStringList& cells, double y, bool bold) {
        for (int column = 0; column < columns && column < cells.size(); ++column) {
            const QRectF cell(columnLeft(column) + kCellPadding, y, columnWidth(column) - 2 * kCellPadding, kRowHeight);
            // The first column is always bold and left-aligned; the other columns are centred.
            writer.fittedText(cell, cells[column], bold || column == 0, column == 0 ? kLeftCentred : kCentred);
        }
    };
    writeRow(header, 0, boldHeader);
    for (int row = 0; row < rows.size(); ++row) writeRow(rows[row], (row + 1) * kRowHeight, false);
    // The height is one row for the header plus one per body row; the box, the row rules and the
    // column rules all span it.
    const double height = (rows.size() + 1) * kRowHeight;
    writer.box(QRectF(0, 0, width_, height));
    for (int row = 1; row <= rows.size(); ++row)
        writer.line(QPointF(0, row * kRowHeight), QPointF(width_, row * kRowHeight));
    for (int column = 1; column < columns; ++column)
        writer.line(QPointF(columnLeft(column), 0), QPointF(columnLeft(column), height));
    return writer.finish(height);
}

ProgressBlock ProgressSections::cells(const QList<Cell>& cells, int columns) const {
    ProgressBlockWriter writer;
    const double cellWidth = width_ / columns;
    // Cells fill the grid row by row: with 4 columns, index 5 lands in column 1 of row 1.
    for (int index = 0; index < cells.size(); ++index) {
        const double left = (index % columns) * cellWidth;
        const double top = (index / columns) * kRowHeight;
        const QString label = cells[index].first + QLatin1Char(':');
        const double labelWidth =
            std::min(cellWidth * 0.6, TextMeasure::width(label, ProgressBlockWriter::bodyFont(true)) + 1);
        writer.fittedText(QRectF(left, top, labelWidth, kRowHeight), label, true, kLeftCentred);
        writer.fittedText(
            QRectF(left + labelWidth + kCaptionGap, top, cellWidth - labelWidth - 2 * kCaptionGap, kRowHeight),
            cells[index].second, false, kLeftCentred);
    }
    // Rounds up so a partial last row still counts: 11 cells in 4 columns make 3 rows.
    const qsizetype rows = (cells.size() + columns - 1) / columns;
    return writer.finish(rows * kRowHeight);
}

QList<ProgressBlock> ProgressSections::paragraph(const QString& text, double indent) const {
    const double textWidth = width_ - indent;
    const double lineHeight = ProgressBlockWriter::lineHeight();
    const QStringList lines = TextMeasure::lines(text, ProgressBlockWriter::bodyFont(), textWidth);
    // When the whole paragraph would be taller than bodyHeight_, each line becomes its own block
    // instead of one block that could not fit. Example: 5 lines of height 10 need 51.
    const bool runsOn = lines.size() * lineHeight + 1 > bodyHeight_;
    QList<ProgressBlock> blocks;
    ProgressBlockWriter writer;
    double y = 0;
    for (const QString& line : lines) {
        writer.text(QRectF(indent, y, textWidth, lineHeight), line);
        y += lineHeight;
        if (runsOn) {
            blocks << writer.finish(lineHeight);
            y = 0;
        }
    }
    // In the single-block case the height is the lines' total plus 1; empty text gives no lines
    // and so no blocks.
    if (!runsOn && !lines.isEmpty()) blocks << writer.finish(y + 1);
    return blocks;
}

QList<ProgressBlock> ProgressSections::dayTimes(const ProgressDayTimes& times, bool withDayTitle,
                                                bool secondWrap) const {
    QList<ProgressBlock> blocks;
    if (withDayTitle) {
        ProgressBlockWriter writer;
        const QString title =
            times.unitTitle.isEmpty() ? times.dayTitle : QStringLiteral("%1 - %2").arg(times.dayTitle, times.unitTitle);
        writer.text(QRectF(0, 0, width_, kRowHeight), title, true, kLeftCentred);
        blocks << writer.finish(kRowHeight, true);
    }
    const QString firstShot = caption("FIRSTSHOT");
    // Nine fixed cells; the wrap cells added below bring the total to 11 or 12, which at 4 per row
    // fill 3 rows either way.
    QList<Cell> clock{
        {caption("CALL"), times.crewCall},
        {QStringLiteral("%1 2").arg(caption("CALL")), times.secondCall},
        {firstShot, times.firstShot},
        {QStringLiteral("%1 %2").arg(caption("LUNCH"), caption("OUT")), times.lunchOut},
        {QStringLiteral("%1 %2").arg(caption("LUNCH"), caption("IN")), times.lunchIn},
        {caption("FIRSTSHOTAFTERLUNCH"), times.firstShotAfterLunch},
        {QStringLiteral("%1 %2").arg(caption("DINNER"), caption("OUT")), times.dinnerOut},
        {QStringLiteral("%1 %2").arg(caption("DINNER"), caption("IN")), times.dinnerIn},
        {caption("FIRSTSHOTAFTERDINNER"), times.firstShotAfterDinner},
    };
    // With secondWrap, the camera and script wraps are labelled "Wrap" and "2nd Wrap", and no
    // sound wrap is shown.
    if (secondWrap) {
        clock << Cell{caption("WRAP"), times.cameraWrap} << Cell{caption("2NDWRAP"), times.scriptWrap};
    } else {
        clock << Cell{QStringLiteral("%1 %2").arg(caption("WRAP"), caption("CAMERA")), times.cameraWrap}
              << Cell{QStringLiteral("%1 %2").arg(caption("WRAP"), caption("SOUND")), times.soundWrap}
              << Cell{QStringLiteral("%1 %2").arg(caption("WRAP"), caption("SCRIPT")), times.scriptWrap};
    }
    blocks << cells(clock, 4);
    return blocks;
}

QList<ProgressBlock> ProgressSections::fullyCredited(const QList<ProgressSceneLine>& scenes) const {
    if (scenes.isEmpty()) return {};
    const QStringList header{QStringLiteral("#"), caption("PAGES"), caption("ERT"), caption("ART"),
                             QStringLiteral("+/-")};
    // Each column is an eighth of the width, so the five columns take five eighths. Numbers are
    // right-aligned and the scene label is left-aligned.
    const double column = width_ / 8;
    const auto row = [&](const QStringList& texts, bool bold) {
        ProgressBlockWriter writer;
        for (int index = 0; index < texts.size(); ++index)
            writer.fittedText(QRectF(index * column, 0, column - kCellPadding, kRowHeight), texts[index], bold,
                              index == 0 ? kLeftCentred : (Qt::AlignRight | Qt::AlignVCenter));
        return writer.finish(kRowHeight, bold);
    };
    // No scenes gives no heading either. Otherwise the heading and a bold header row come before
    // one row per scene, and the variance (actual minus estimated) may be negative.
    QList<ProgressBlock> blocks{heading(caption("SCENESFULLYCREDITED")), row(header, true)};
    for (const ProgressSceneLine& scene : scenes)
        blocks << row({scene.label, pages(scene.eighthsCredited), minSec(scene.estimatedSeconds),
                       minSec(scene.actualSeconds), minSec(scene.varianceSeconds())},
                      false);
    return blocks;
}

QList<ProgressBlock> ProgressSections::partials(const QList<ProgressCreditLine>& credits) const {
    QStringList lines;
    for (const ProgressCreditLine& credit : credits) {
        // Each credit reads "12: pages - time", or "12 (3): pages - time" when the credit carries
        // an episode number.
        lines << (credit.episodeNumber.isEmpty()
                      ? QStringLiteral("%1: %2 - %3")
                            .arg(credit.sceneNumber, pages(credit.eighths), minSec(credit.seconds))
                      : QStringLiteral("%1 (%2): %3 - %4")
                            .arg(credit.sceneNumber, credit.episodeNumber, pages(credit.eighths),
                                 minSec(credit.seconds)));
    }
    return list(caption("PARTIALS"), lines);
}

QList<ProgressBlock> ProgressSections::list(const QString& headingText, const QStringList& entries) const {
    if (entries.isEmpty()) return {};
    QList<ProgressBlock> blocks{heading(headingText)};
    // Each entry is its own paragraph, so a long entry may come back as one block per line.
    for (const QString& entry : entries) blocks << paragraph(entry);
    return blocks;
}

QList<ProgressBlock> ProgressSections::columnList(const QString& headingText, const QStringList& entries,
                                                  int columns) const {
    if (entries.isEmpty()) return {};
    QList<ProgressBlock> blocks{heading(headingText)};
    const double columnWidth = width_ / columns;
    const QFont font = ProgressBlockWriter::bodyFont();
    // Entries fill rows left to right, up to `columns` per row. Each row is as tall as its tallest
    // entry, at least one line, plus 1.
    for (qsizetype first = 0; first < entries.size(); first += columns) {
        ProgressBlockWriter writer;
        double height = ProgressBlockWriter::lineHeight();
        for (int column = 0; column < columns && first + column < entries.size(); ++column) {
            const QString& entry = entries[first + column];
            const double textWidth = columnWidth - kCaptionGap;
            const double entryHeight = TextMeasure::height(entry, font, textWidth);
            writer.text(QRectF(column * columnWidth, 0, textWidth, entryHeight), entry, false,
                        Qt::AlignLeft | Qt::AlignTop, true);
            height = std::max(height, entryHeight);
        }
        blocks << writer.finish(height + 1);
    }
    return blocks;
}

QList<ProgressBlock> ProgressSections::weather(const QString& text) const {
    if (text.isEmpty()) return {};
    return QList<ProgressBlock>{heading(caption("WEATHER"))} + paragraph(text);
}

QList<ProgressBlock> ProgressSections::notes(const QStringList& notes) const {
    // Unlike the other lists, the heading is emitted even when there are no notes; each note is
    // followed by a 3-unit gap.
    QList<ProgressBlock> blocks{heading(caption("NOTES"))};
    for (const QString& note : notes) {
        blocks << paragraph(note);
        blocks << gap(3);
    }
    return blocks;
}

}  // namespace kestrix
