/*
 * Turns progress figures computed beforehand into a printed report. The constructor fixes the
 * title and the sub-heading from the options. paginate asks a page design, chosen by kind and
 * style, for a list of blocks, stacks them down the pages through a RowPaginator, and copies each
 * block's items onto the canvas at the block's position. Each page then gets its own header: the
 * print date, the screenplay title with an optional subtitle, the report title, the date and
 * shoot-day line, and a rule of width 2. The footer is the base report's page number.
 */
#include "reports/progress/DailyProgressReport.h"

#include <QLocale>

#include "model/Production.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/progress/ProgressCumulativeDesign.h"
#include "reports/progress/ProgressReportCaptions.h"
#include "reports/progress/ProgressSections.h"
#include "reports/progress/ProgressStyleOneDesign.h"
#include "reports/progress/ProgressStyleThreeDesign.h"
#include "reports/progress/ProgressStyleTwoDesign.h"
#include "reports/progress/ProgressWrapDesign.h"

namespace kestrix {

namespace {

// Heights of the header rows. The header stacks them and adds kSubtitleRow only when the
// production has a subtitle.
constexpr double kTitleRow = 20;
constexpr double kSubtitleRow = 15;
constexpr double kDayRow = 15;

}  // namespace

DailyProgressReport::DailyProgressReport(Production& production, ProgressReportFigures figures, const Options& options,
                                         const ReportPageSetup& setup, const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), figures_(std::move(figures)), options_(options) {
    setReportTitle(titleFor(options.kind, options.version));
    // The day line stands where the base header puts a sub-heading.
    setSubHeading(shootDayLine());
}

DailyProgressReport::~DailyProgressReport() = default;

QString DailyProgressReport::titleFor(ProgressReportKind kind, int version) {
    // Daily, or any kind other than Cumulative and Wrap, uses the daily caption.
    const char* key = kind == ProgressReportKind::Cumulative ? "CUMULATIVEPROGRESSREPORT"
                      : kind == ProgressReportKind::Wrap     ? "WRAPPROGRESSREPORT"
                                                             : "DAILYPROGRESSREPORT";
    QString title = ProgressReportCaptions::text(key);
    // Version 0 gives the plain title; version 1 and later add the REVISED caption after a space.
    if (version >= 1) title += QLatin1Char(' ') + ProgressReportCaptions::text("REVISED");
    return title;
}

QString DailyProgressReport::screenPlayTitle() const {
    // The " - Ep." form is used only when the figures carry an episode number.
    if (figures_.episodeNumber.isEmpty()) return figures_.productionTitle;
    return QStringLiteral("%1 - Ep. %2").arg(figures_.productionTitle, figures_.episodeNumber);
}

QString DailyProgressReport::shootDayLine() const {
    // The wrap report ignores the day and unit and always shows the last-day caption.
    if (options_.kind == ProgressReportKind::Wrap) return ProgressReportCaptions::text("LASTDAYALLUNITS");
    // includeOtherUnits replaces the unit's title with the all-units caption.
    const QString unit = options_.includeOtherUnits ? ProgressReportCaptions::text("ALLUNITS") : figures_.unitTitle;
    return QStringLiteral("%1 - %2").arg(figures_.dayTitle, unit);
}

std::unique_ptr<ProgressPageDesign> DailyProgressReport::design() const {
    switch (options_.kind) {
        case ProgressReportKind::Cumulative:
            return std::make_unique<ProgressCumulativeDesign>();
        case ProgressReportKind::Wrap:
            return std::make_unique<ProgressWrapDesign>();
        case ProgressReportKind::Daily:
            break;
    }
    // Cumulative and Wrap ignore style. For Daily, styles 2 and 3 pick their designs, and any
    // other value, 1 included, gives style one.
    if (options_.style == 2) return std::make_unique<ProgressStyleTwoDesign>();
    if (options_.style == 3) return std::make_unique<ProgressStyleThreeDesign>();
    return std::make_unique<ProgressStyleOneDesign>();
}

// Blocks go top to bottom; one that does not fit starts the next page, and a
// heading moves with the block after it.
void DailyProgressReport::paginate() {
    // Designs are given the first page's body height, bodyBottom(0) minus bodyTop(0), to size
    // their blocks.
    const ProgressSections sections(printableWidth(), bodyBottom(0) - bodyTop(0));
    const QList<ProgressBlock> blocks = design()->blocks(figures_, sections);
    RowPaginator rows(*this, leftMargin(), printableWidth());
    for (qsizetype index = 0; index < blocks.size(); ++index) {
        const ProgressBlock& block = blocks[index];
        // atPageTop holds while nothing has been placed yet on the current page.
        const bool atPageTop = rows.nextY() <= bodyTop(rows.currentPageIndex());
        // A block with no items is a gap. It is dropped at a page top, so a page never begins with
        // blank space.
        if (block.items.isEmpty()) {
            if (!atPageTop) rows.skip(block.height);
            continue;
        }
        double needed = block.height;
        // A keepWithNext heading asks for room for itself plus the next block, so both move to a
        // new page together. The last block has no follower.
        if (block.keepWithNext && index + 1 < blocks.size()) needed += blocks[index + 1].height;
        // A new page starts only if the block (with any follower) does not fit in the space left
        // but would fit an empty page. For example, 80 needed with 50 left on a 700 body starts a
        // new page. A block taller than a whole page stays where it is.
        if (!atPageTop && !rows.fits(needed) && rows.fitsOnEmptyPage(needed)) rows.startNewPage();
        // place reserves the block's height and returns its rectangle; the items are offset by its
        // top-left corner.
        addBlockItems(block.items, rows.place(block.height).topLeft());
    }
    setPageCount(rows.pageCount());
}

void DailyProgressReport::addBlockItems(const QList<ReportItem>& items, const QPointF& origin) {
    ReportCanvas& canvas = mutableCanvas();
    for (const ReportItem& item : items) {
        // Item rectangles are relative to their block; translating by the origin gives page
        // coordinates.
        const QRectF rect = item.rect.translated(origin);
        switch (item.kind) {
            case ReportItem::Text:
                canvas.addText(rect, item.text, item.font, item.alignment, item.wrap, item.color);
                break;
            case ReportItem::Line:
                // A line's two ends are stored as its rectangle's top-left and bottom-right
                // corners.
                canvas.addLine(rect.topLeft(), rect.bottomRight(), item.lineWidth, item.color);
                break;
            case ReportItem::Box:
                canvas.addBox(rect, item.lineWidth, item.color);
                break;
            case ReportItem::Circle:
                canvas.addCircle(rect, item.lineWidth, item.color);
                break;
            case ReportItem::Image:
                canvas.addImage(rect, item.image);
                break;
        }
    }
}

void DailyProgressReport::addHeaderForPage(int pageIndex) {
    // Each header part works out its own top from pageTop, so the order of these calls does not
    // change the layout.
    addReportDate(pageIndex);
    addScreenPlayTitle(pageIndex);
    addReportTitle(pageIndex);
    addShootDay(pageIndex);
    // The rule sits one unit above the bottom of the header and spans the printable width.
    const double ruleY = pageTop(pageIndex) + totalHeaderHeight() - 1;
    mutableCanvas().addLine(QPointF(leftMargin(), ruleY), QPointF(leftMargin() + printableWidth(), ruleY), 2);
}

void DailyProgressReport::addFooterForPage(int pageIndex) {
    addReportPageNumber(pageIndex);
}

QString DailyProgressReport::subtitle() const {
    // Whitespace around the subtitle is trimmed, so a blank subtitle counts as none everywhere it
    // is checked.
    return production()->record().text(QStringLiteral("subtitle")).trimmed();
}

void DailyProgressReport::addReportDate(int pageIndex) {
    // The print date and time use the current locale's short format, in a box 110 wide at the
    // page's top-left.
    const QString printed = QLocale().toString(printedAt(), QLocale::ShortFormat);
    mutableCanvas().addText(QRectF(leftMargin(), pageTop(pageIndex), 110, kTitleRow), printed, ReportFonts::system(10));
}

void DailyProgressReport::addScreenPlayTitle(int pageIndex) {
    const QFont font = ReportFonts::system(15, true);
    const double top = pageTop(pageIndex);
    // Clear of the print date on the left, centred on the page.
    const QRectF title(leftMargin() + 115, top, printableWidth() - 230, kTitleRow);
    // The title font shrinks to fit the box width, down to no less than 9.
    mutableCanvas().addText(title, screenPlayTitle(), TextMeasure::fitted(screenPlayTitle(), font, title.width(), 9),
                            Qt::AlignHCenter | Qt::AlignTop);
    // The subtitle line is drawn only when non-blank, fitted the same way, and it pushes the
    // report title and day line down by kSubtitleRow.
    if (!subtitle().isEmpty())
        mutableCanvas().addText(QRectF(title.left(), top + kTitleRow, title.width(), kSubtitleRow), subtitle(),
                                TextMeasure::fitted(subtitle(), font, title.width(), 9),
                                Qt::AlignHCenter | Qt::AlignTop);
}

void DailyProgressReport::addReportTitle(int pageIndex) {
    // The report title sits one title row below the page top, plus one subtitle row when there is
    // a subtitle.
    const double top = pageTop(pageIndex) + kTitleRow + (subtitle().isEmpty() ? 0 : kSubtitleRow);
    mutableCanvas().addText(QRectF(leftMargin(), top, printableWidth(), kTitleRow), reportTitle(),
                            ReportFonts::helvetica(15, true), Qt::AlignHCenter | Qt::AlignTop);
}

void DailyProgressReport::addShootDay(int pageIndex) {
    // Without a subtitle the day line starts 40 below the page top; with one it starts 55 below.
    const double top = pageTop(pageIndex) + 2 * kTitleRow + (subtitle().isEmpty() ? 0 : kSubtitleRow);
    const QString date = QStringLiteral("%1 %2").arg(ProgressReportCaptions::text("DATE"),
                                                     QLocale().toString(figures_.dayDate, QLocale::ShortFormat));
    // The date takes the left 115, and the day line is centred in the width left after 115 is
    // taken from each side.
    const double side = 115;
    mutableCanvas().addText(QRectF(leftMargin(), top, side, kDayRow), date, ReportFonts::helvetica(10));
    const QRectF day(leftMargin() + side, top, printableWidth() - 2 * side, kDayRow);
    mutableCanvas().addText(day, shootDayLine(),
                            TextMeasure::fitted(shootDayLine(), ReportFonts::helvetica(12), day.width()),
                            Qt::AlignHCenter | Qt::AlignTop);
}

void DailyProgressReport::addReportPageNumber(int pageIndex) {
    // The page number is drawn by the base report's own footer.
    BaseReport::addFooterForPage(pageIndex);
}

}  // namespace kestrix
