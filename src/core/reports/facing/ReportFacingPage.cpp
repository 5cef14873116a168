/*
 * Builds the fixed seven-column facing page, or the day's detailed editor's log. The constructor
 * works in a set order: it lays out the columns, selects the clips, sets the title and
 * sub-heading, and forms one unplaced Row per clip. paginate() then groups adjacent rows by shot
 * into slates and decides page breaks per slate from the keep-together and one-slate-per-page
 * options. It places each row through RowPaginator, splitting any row taller than a page body, and
 * only then draws every placed row. Row::clipIndex ties formed_ and rows_ back to
 * facingPageItems_, and placement writes each item's reportRect.
 */
#include "reports/facing/ReportFacingPage.h"

#include <algorithm>

#include "model/Production.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/clips/SetupNumbering.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/facing/FacingCameraInfo.h"
#include "reports/facing/FacingPageHeading.h"

namespace kestrix {

namespace {

// Inset on every side of each cell. Widths subtract twice this value and row heights add twice it.
constexpr double kPadding = 2;
const QColor kGridColor(160, 160, 160);
// Shares of the printable width, in column order.
const double kShares[] = {0.08, 0.07, 0.33, 0.08, 0.08, 0.07, 0.29};

// Any version of 1 or more marks the title as revised; version 0 leaves it unchanged.
QString revised(const QString& title, int version) {
    return version >= 1 ? title + QStringLiteral(" (REVISED)") : title;
}

// Maps a Column to the EditorLogCells kind of the same name. Any value not listed, Comments
// included, falls to Comments, but formRows builds the Comments cell itself and never asks for
// that kind.
EditorLogColumn::Kind editorLogKind(int column) {
    switch (column) {
        case ReportFacingPage::Slate:
            return EditorLogColumn::Slate;
        case ReportFacingPage::Take:
            return EditorLogColumn::Take;
        case ReportFacingPage::Description:
            return EditorLogColumn::Description;
        case ReportFacingPage::CameraRoll:
            return EditorLogColumn::CameraRoll;
        case ReportFacingPage::SoundRoll:
            return EditorLogColumn::SoundRoll;
        case ReportFacingPage::Time:
            return EditorLogColumn::Time;
        default:
            return EditorLogColumn::Comments;
    }
}

}  // namespace

// selectItems must run before formRows, because formRows indexes facingPageItems_. The columns
// must be laid out before any row is measured.
ReportFacingPage::ReportFacingPage(Production& production, const FacingPageRequest& request,
                                   const ReportPageSetup& setup, FacingPageMarks& marks)
    : BaseReport(&production, setup, 1, request.printedAt),
      request_(request),
      bodyFont_(ReportFonts::helvetica(10)),
      boldFont_(ReportFonts::helvetica(10, true)),
      infoFont_(ReportFonts::helvetica(8)) {
    // Columns are laid left to right from the left margin, each taking its share of the printable
    // width. The shares sum to 1.0, so the last column ends at the right margin. Example: with a
    // printable width of 540, Slate is 43.2 wide and Take starts 43.2 right of the margin.
    double left = leftMargin();
    for (const double share : kShares) {
        columns_ << ColumnPlace{left, share * printableWidth()};
        left += share * printableWidth();
    }
    selectItems(marks);
    setUpHeader();
    formRows();
}

// Detailed logs get a fixed title, marked revised from version 1 onward. Otherwise the user's
// title is used, unless it is blank after trimming, in which case the options' default title is
// used.
QString ReportFacingPage::titleFor(const FacingPageRequest& request) {
    if (request.detailedEditorLog)
        return revised(request.vfxOnly ? QStringLiteral("VFX SHOTS") : QStringLiteral("DETAILED EDITOR'S LOG"),
                       request.version);
    const QString title = request.options.title().trimmed();
    return title.isEmpty() ? FacingPageOptions::defaultTitle() : title;
}

// The headers are in Column order, so headers.at(column) matches each enum value.
QStringList ReportFacingPage::columnHeaders() {
    return {QStringLiteral("SLATE"), QStringLiteral("TAKE"), QStringLiteral("DESCRIPTION"), QStringLiteral("CR"),
            QStringLiteral("SR"),    QStringLiteral("TIME"), QStringLiteral("COMMENTS")};
}

// There are two paths. The facing page hands the selection, and the filling of scenesOnThisPage_,
// to FacingPageSelection. The detailed log takes every clip of the strip-board day, filters it and
// orders it here.
void ReportFacingPage::selectItems(FacingPageMarks& marks) {
    Production& production = *this->production();
    if (!request_.detailedEditorLog) {
        FacingPageSelection::Request selection;
        selection.stripBoardDayUUID = request_.stripBoardDayUUID;
        selection.scriptPage = request_.scriptPage;
        selection.sceneUUID = request_.sceneUUID;
        selection.episodeUUID = request_.episodeUUID;
        selection.todaysShotsOnly = request_.options.isOn(FacingPageOptions::TodaysShotsOnly);
        facingPageItems_ = FacingPageSelection(production, marks).facingPageItems(selection, &scenesOnThisPage_);
        return;
    }
    // Clips are filtered before numbering, so setup numbers run only across clips that will print.
    QList<ReportClip> clips = ReportClipQueries(production).clipsOfDay(request_.stripBoardDayUUID);
    if (!request_.episodeUUID.isEmpty())
        clips.removeIf([&](const ReportClip& clip) { return !clip.episodeUUIDs.contains(request_.episodeUUID); });
    if (request_.vfxOnly) clips.removeIf([](const ReportClip& clip) { return !clip.isVfx(); });
    // Setup numbers are assigned in face-sheet order. A sortOrder of 2 reorders by camera roll
    // afterwards, so the numbers keep their face-sheet sequence.
    FaceSheetOrder::sort(clips);
    SetupNumbering::assign(clips);
    if (request_.sortOrder == 2) FaceSheetOrder::sortByCameraRoll(clips);
    facingPageItems_ = clips;
}

void ReportFacingPage::setUpHeader() {
    Production& production = *this->production();
    setReportTitle(titleFor(request_));
    // The episode number is added only when the production has at least two episodes, an episode
    // was requested, and its record is found.
    if (production.episodes().size() >= 2 && !request_.episodeUUID.isEmpty())
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), request_.episodeUUID))
            setScreenplayTitle(
                QStringLiteral("%1 - Ep. %2").arg(production.title(), episode->text(QStringLiteral("episodeNumber"))));
    if (const auto day = production.get(QStringLiteral("tblStripBoardDay"), request_.stripBoardDayUUID)) {
        // An unparsable shootDate gives an invalid QDate, whose toString returns an empty string.
        const QDate date = QDate::fromString(day->text(QStringLiteral("shootDate")), QStringLiteral("yyyy-MM-dd"));
        setSubHeading(QStringLiteral("Day: %1      Date: %2")
                          .arg(day->text(QStringLiteral("title")), date.toString(QStringLiteral("MM/dd/yyyy"))));
    }
}

// The lines come in this order: tail-slate note, select type title, select comments, technical
// comments, then effects notes when that option is on. Select comments get a '-' prefix when a
// title precedes them, and effects notes on VFX clips are starred. Example: title "Circle" with
// comments "best" gives "Circle" and "-best" on two lines.
QString ReportFacingPage::commentsText(const ReportClip& clip) const {
    QStringList lines;
    if (clip.hasTailSlate()) lines << QStringLiteral("Tail Sticks");
    const QString selectTitle = clip.selectTypeTitle.trimmed();
    const QString selectComments = clip.clipText("selectComments").trimmed();
    if (!selectTitle.isEmpty()) lines << selectTitle;
    if (!selectComments.isEmpty())
        lines << (selectTitle.isEmpty() ? selectComments : QStringLiteral("-%1").arg(selectComments));
    lines << clip.clipText("technicalComments").trimmed();
    const QString effects = clip.settingText("effectsNotes").trimmed();
    if (!effects.isEmpty() && request_.options.isOn(FacingPageOptions::VfxEffectsNotes))
        lines << (clip.isVfx() ? QStringLiteral("* %1").arg(effects) : effects);
    // Removes blank entries, such as empty technical comments, so the joined text has no empty
    // lines.
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

// EditorLogCells keeps state from clip to clip, so advance must be called after each clip, in
// printed order.
void ReportFacingPage::formRows() {
    EditorLogCells::Options options;
    options.showSceneNumbers = request_.options.isOn(FacingPageOptions::ShowSceneNumbers);
    options.showShootDay = request_.options.isOn(FacingPageOptions::ShowShootDay);
    EditorLogCells cells(options);
    QString previousInfo;
    for (int index = 0; index < facingPageItems_.size(); ++index) {
        const ReportClip& clip = facingPageItems_.at(index);
        Row row;
        row.clipIndex = index;
        for (int column = Slate; column <= Comments; ++column)
            row.cells.insert(column, column == Comments ? EditorLogCell{commentsText(clip)}
                                                        : cells.cell(editorLogKind(column), clip));
        const QString info = FacingCameraInfo::line(clip, request_.options);
        // previousInfo tracks the computed line, not the printed one. A run of clips sharing a
        // camera line therefore shows it only on the first row.
        if (info != previousInfo) row.cameraInfo = info;
        previousInfo = info;
        cells.advance(clip);
        formed_ << row;
    }
}

// Camera info spans from the Description column's left edge to the right edge of the last column,
// less padding, in the smaller info font.
double ReportFacingPage::cameraInfoHeight(const Row& row) const {
    if (row.cameraInfo.isEmpty()) return 0;
    const double width = columns_.last().left + columns_.last().width - columns_.at(Description).left - 2 * kPadding;
    return TextMeasure::height(row.cameraInfo, infoFont_, width);
}

// A row is at least one body line tall even when every cell is empty. The tallest wrapped cell
// sets the height, and camera info and padding are added to it. Example: cells of 1 and 3 lines at
// a line height of 12, with no info, give 36 + 4 = 40.
double ReportFacingPage::determineRowHeight(const Row& row) const {
    double height = TextMeasure::lineHeight(bodyFont_);
    for (int column = Slate; column <= Comments; ++column)
        height = std::max(height, TextMeasure::height(row.cells.value(column).text, bodyFont_,
                                                      columns_.at(column).width - 2 * kPadding));
    return height + cameraInfoHeight(row) + 2 * kPadding;
}

// Adds up the consecutive formed rows that share the first item's shot, stopping at the first
// different shot.
double ReportFacingPage::determineSlateHeightForScene(int firstClipIndex) const {
    double height = 0;
    const QString shotUUID = facingPageItems_.at(firstClipIndex).shotUUID();
    for (int index = firstClipIndex; index < formed_.size() && facingPageItems_.at(index).shotUUID() == shotUUID;
         ++index)
        height += determineRowHeight(formed_.at(index));
    return height;
}

// Returns the index that starts each run of equal shot UUIDs. Only adjacent items group, so one
// shot split by another becomes two slates.
QList<int> ReportFacingPage::slateStarts() const {
    QList<int> starts;
    for (int index = 0; index < facingPageItems_.size(); ++index)
        if (index == 0 || facingPageItems_.at(index - 1).shotUUID() != facingPageItems_.at(index).shotUUID())
            starts << index;
    return starts;
}

// For each slate this chooses a break, places its rows, and records the page count. Only after
// that are all placed rows drawn.
void ReportFacingPage::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    const bool keepTogether = request_.options.isOn(FacingPageOptions::KeepSlatesTogether);
    const bool onePerPage = request_.options.isOn(FacingPageOptions::OneSlatePerPage);
    const QList<int> starts = slateStarts();
    for (int slate = 0; slate < starts.size(); ++slate) {
        const int first = starts.at(slate);
        const int end = slate + 1 < starts.size() ? starts.at(slate + 1) : int(formed_.size());
        // A page counts as started once the next y lies below its body top. An empty page never
        // takes an extra break.
        const bool pageHasRows = paginator.nextY() > bodyTop(paginator.currentPageIndex());
        if (onePerPage && pageHasRows) {
            paginator.startNewPage();
        } else if (keepTogether && pageHasRows) {
            // A block that fits an empty page moves there whole; a taller one
            // is split row by row where it stands.
            const double block = determineSlateHeightForScene(first);
            // Example: a 300-tall block with 200 left on the page moves to a fresh page when an
            // empty body holds 300. If the body is only 250, the block starts here and splits
            // across pages.
            if (!paginator.fits(block) && paginator.fitsOnEmptyPage(block)) paginator.startNewPage();
        }
        for (int index = first; index < end; ++index) placeRow(paginator, formed_.at(index));
    }
    setPageCount(paginator.pageCount());
    for (const Row& row : rows_) drawRow(row);
}

// A row taller than a page body is split at line boundaries into parts that
// each fit an empty page; the camera information stays with the last part.
void ReportFacingPage::placeRow(RowPaginator& paginator, const Row& row) {
    const double height = determineRowHeight(row);
    if (paginator.fitsOnEmptyPage(height)) {
        Row placed = row;
        placed.rect = paginator.place(height);
        // The item's reportRect records where its row landed, for readers of facingPageItems()
        // after pagination.
        facingPageItems_[row.clipIndex].reportRect = placed.rect;
        rows_ << placed;
        return;
    }
    // Each cell is wrapped to its column. mostLines is the tallest cell's line count and decides
    // how many parts are needed.
    QHash<int, QStringList> lines;
    int mostLines = 0;
    for (int column = Slate; column <= Comments; ++column) {
        lines[column] =
            TextMeasure::lines(row.cells.value(column).text, bodyFont_, columns_.at(column).width - 2 * kPadding);
        mostLines = std::max(mostLines, int(lines[column].size()));
    }
    // As many lines as an empty page holds, fewer when a part measures taller.
    QList<Row> parts;
    // Starts with as many lines as an empty body holds by line height alone. It tries one fewer
    // each time padding or camera info make a part too tall, and at one line per part it keeps
    // that split regardless. Example: a body of 600 with lines of 12 gives 50, but 600 + 4 padding
    // is too tall, so 49 is tried next.
    for (int linesPerPart = std::max(1, int(paginator.bodyHeight() / TextMeasure::lineHeight(bodyFont_)));
         linesPerPart >= 1; --linesPerPart) {
        parts = splitRow(row, lines, mostLines, linesPerPart);
        const bool allFit = std::all_of(parts.cbegin(), parts.cend(), [&](const Row& part) {
            return paginator.fitsOnEmptyPage(determineRowHeight(part));
        });
        if (allFit) break;
    }
    for (int index = 0; index < parts.size(); ++index) {
        Row part = parts.at(index);
        part.rect = paginator.place(determineRowHeight(part));
        // Only the first part sets the item's reportRect.
        if (index == 0) facingPageItems_[row.clipIndex].reportRect = part.rect;
        rows_ << part;
    }
}

QList<ReportFacingPage::Row> ReportFacingPage::splitRow(const Row& row, const QHash<int, QStringList>& lines,
                                                        int mostLines, int linesPerPart) const {
    QList<Row> parts;
    for (int first = 0; first < mostLines; first += linesPerPart) {
        Row part;
        part.clipIndex = row.clipIndex;
        for (int column = Slate; column <= Comments; ++column) {
            EditorLogCell cell = row.cells.value(column);
            cell.text = lines.value(column).mid(first, linesPerPart).join(QLatin1Char('\n'));
            if (first > 0) cell.circled = cell.boxed = false;
            part.cells.insert(column, cell);
        }
        if (first + linesPerPart >= mostLines) part.cameraInfo = row.cameraInfo;
        parts << part;
    }
    return parts;
}

void ReportFacingPage::drawRow(const Row& row) {
    ReportCanvas& canvas = mutableCanvas();
    const double infoHeight = cameraInfoHeight(row);
    // The cells fill the row's height less the camera info, which sits at the bottom of the row.
    const double cellsHeight = row.rect.height() - infoHeight;
    for (int column = Slate; column <= Comments; ++column) {
        const EditorLogCell cell = row.cells.value(column);
        const ColumnPlace& place = columns_.at(column);
        const QRectF textRect(place.left + kPadding, row.rect.top() + kPadding, place.width - 2 * kPadding,
                              cellsHeight - 2 * kPadding);
        canvas.addText(textRect, cell.text, column == Slate ? boldFont_ : bodyFont_, Qt::AlignLeft | Qt::AlignTop,
                       true);
        if (!cell.circled && !cell.boxed) continue;
        // The mark is the measured text width plus 4, capped at the cell width, and one body line
        // tall. It is shifted slightly up and to the left of the text.
        const double width = std::min(textRect.width(), TextMeasure::width(cell.text, bodyFont_) + 4);
        const QRectF mark(textRect.left() - 1.5, textRect.top() - 1, width + 1, TextMeasure::lineHeight(bodyFont_) + 2);
        if (cell.circled) canvas.addCircle(mark, 0.75);
        if (cell.boxed) canvas.addBox(mark, 0.75);
    }
    if (infoHeight > 0) {
        const double left = columns_.at(Description).left + kPadding;
        const double right = columns_.last().left + columns_.last().width - kPadding;
        canvas.addText(QRectF(left, row.rect.bottom() - infoHeight - kPadding, right - left, infoHeight),
                       row.cameraInfo, infoFont_, Qt::AlignLeft | Qt::AlignTop, true);
    }
    // The grid is a bottom rule, a vertical line at each column's left edge, and one at the right
    // edge of the printable width.
    const double right = leftMargin() + printableWidth();
    canvas.addLine(QPointF(leftMargin(), row.rect.bottom()), QPointF(right, row.rect.bottom()), 0.5, kGridColor);
    for (const ColumnPlace& place : columns_)
        canvas.addLine(QPointF(place.left, row.rect.top()), QPointF(place.left, row.rect.bottom()), 0.5, kGridColor);
    canvas.addLine(QPointF(right, row.rect.top()), QPointF(right, row.rect.bottom()), 0.5, kGridColor);
}

// Scene headings appear only on the facing page, never on the detailed editor's log.
void ReportFacingPage::addHeaderForPage(int pageIndex) {
    BaseReport::addHeaderForPage(pageIndex);
    if (!request_.detailedEditorLog)
        FacingPageHeading::add(*this, mutableCanvas(), pageIndex, request_.scriptPage, scenesOnThisPage_);
}

// TextMeasure::fitted shrinks each header to its column's inner width. Each header sits
// bottom-aligned in a box 16 tall.
void ReportFacingPage::drawColumnHeadersForPage(int pageIndex) {
    const double top = columnHeaderTop(pageIndex);
    const QStringList headers = columnHeaders();
    for (int column = Slate; column <= Comments; ++column) {
        const ColumnPlace& place = columns_.at(column);
        mutableCanvas().addText(QRectF(place.left + kPadding, top, place.width - 2 * kPadding, 16), headers.at(column),
                                TextMeasure::fitted(headers.at(column), boldFont_, place.width - 2 * kPadding),
                                Qt::AlignLeft | Qt::AlignBottom);
    }
}

}  // namespace kestrix
