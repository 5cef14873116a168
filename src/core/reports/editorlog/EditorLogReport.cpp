/*
 * Lays out and draws an editor's log. The constructor picks the columns for the form, flattens the
 * clips of every source group into clips_ and sets the title and headings. paginate() then walks
 * the same groups in the same order, placing headings, clip rows with optional photo strips, and
 * closing notes through a RowPaginator; clip rows are collected in rows_ and drawn only after the
 * page count is set. Because clipIndex counts in the same order as clips_, each clip's placed
 * rectangle is written back to clips_.
 */
#include "reports/editorlog/EditorLogReport.h"

#include <QImage>
#include <algorithm>

#include "model/DayNoteType.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ParagraphFlow.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

namespace {

// Padding insets text from cell edges; the photo size is the box each photo is scaled to fit.
constexpr double kPadding = 2;
constexpr double kPhotoHeight = 54;
constexpr double kPhotoWidth = 72;
const QColor kGridColor(160, 160, 160);

// A flag counts as set only when its stored text is exactly "1".
bool flagSet(const Production& production, const char* key) {
    return production.settingValueForKey(QString::fromLatin1(key)) == QStringLiteral("1");
}

// Any version of 1 or more marks the title as revised.
QString revised(const QString& title, int version) {
    return version >= 1 ? title + QStringLiteral(" (REVISED)") : title;
}

// Returns an empty string when no episode record is found.
QString episodeNumber(Production& production, const QString& episodeUUID) {
    const auto episode = production.get(QStringLiteral("tblEpisode"), episodeUUID);
    return episode ? episode->text(QStringLiteral("episodeNumber")) : QString();
}

}  // namespace

EditorLogReport::EditorLogReport(Production& production, const EditorLogRequest& request, const ReportPageSetup& setup)
    : BaseReport(&production, setup, 1, request.printedAt),
      request_(request),
      source_(production, request),
      bodyFont_(ReportFonts::system(8)),
      boldFont_(ReportFonts::system(8, true)) {
    columns_ = EditorLogColumn::forForm(request.form, leftMargin(), printableWidth());
    // paginate() walks source_.groups() in the same order, so its running clipIndex indexes this
    // list.
    for (const EditorLogGroup& group : source_.groups()) clips_ << group.clips;
    setUpHeader();
}

// Scene and episode scopes ignore form and version; only the day scope chooses by form and adds
// the revised mark.
QString EditorLogReport::titleFor(const EditorLogRequest& request, const QString& sceneNumber) {
    switch (request.scope) {
    case EditorLogRequest::Scope::Scene:
        return QStringLiteral("EDITOR'S LOG FOR SCENE %1").arg(sceneNumber);
    case EditorLogRequest::Scope::Episode:
        return QStringLiteral("EDITOR'S LOG BY SCENE");
    case EditorLogRequest::Scope::Day:
        break;
    }
    switch (request.form) {
    case EditorLogRequest::Form::VfxOnly:
        return revised(QStringLiteral("VFX SHOTS"), request.version);
    case EditorLogRequest::Form::Timecode:
    case EditorLogRequest::Form::TimecodeWithPhotos:
        return revised(QStringLiteral("DAILY TIMECODE LOG"), request.version);
    default:
        return revised(QStringLiteral("DAILY EDITOR'S LOG"), request.version);
    }
}

void EditorLogReport::setUpHeader() {
    Production& production = *this->production();
    QString sceneNumber;
    if (const auto scene = production.get(QStringLiteral("tblScene"), request_.sceneUUID))
        sceneNumber = scene->text(QStringLiteral("sceneNumber"));
    setReportTitle(titleFor(request_, sceneNumber));
    // The episode number is shown only when the production has at least two episodes and the
    // request names one.
    if (production.episodes().size() >= 2 && !request_.episodeUUID.isEmpty())
        setScreenplayTitle(QStringLiteral("%1 - Ep. %2").arg(production.title(), episodeNumber(production, request_.episodeUUID)));
    if (request_.scope == EditorLogRequest::Scope::Day) {
        if (const auto day = production.get(QStringLiteral("tblStripBoardDay"), request_.stripBoardDayUUID)) {
            // The shoot date is stored as yyyy-MM-dd and printed as MM/dd/yyyy; an unparsable date
            // prints as empty.
            const QDate date = QDate::fromString(day->text(QStringLiteral("shootDate")), QStringLiteral("yyyy-MM-dd"));
            setSubHeading(QStringLiteral("Day: %1      Date: %2")
                              .arg(day->text(QStringLiteral("title")), date.toString(QStringLiteral("MM/dd/yyyy"))));
        }
    }
    // Timecode forms use two header rows for their two-line column headers.
    setColumnHeaderRows(isTimecodeForm() ? 2 : 1);
}

bool EditorLogReport::isTimecodeForm() const {
    return request_.form == EditorLogRequest::Form::Timecode || request_.form == EditorLogRequest::Form::TimecodeWithPhotos;
}

void EditorLogReport::paginate() {
    Production& production = *this->production();
    EditorLogCells::Options options;
    options.showSceneNumbers = flagSet(production, keys::ShowSceneNumbersOnReportsFlag);
    // Scene and episode scopes gather clips from several days, so the shoot day line is always
    // shown for them.
    options.showShootDay = flagSet(production, keys::ShowShootDayOnReportsFlag) ||
                           request_.scope != EditorLogRequest::Scope::Day;
    options.useEditorDescription = flagSet(production, keys::UseEditorDescriptionFlag);
    options.cameraDataUnderDescription = isTimecodeForm();
    EditorLogCells cells(options);
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    int clipIndex = 0;
    for (const EditorLogGroup& group : source_.groups()) {
        // A group with a heading resets the cells, so its first clip prints its slate and full
        // description again.
        if (!group.heading.isEmpty()) {
            placeHeading(paginator, group.heading);
            cells.reset();
        }
        for (const ReportClip& clip : group.clips) {
            placeClip(paginator, cells, clip, clipIndex);
            cells.advance(clip);
            // rows_.last() is the last row placed for this clip, the final part when a tall row
            // was split.
            clips_[clipIndex].reportRect = rows_.last().rect;
            ++clipIndex;
        }
    }
    placeNotes(paginator);
    setPageCount(paginator.pageCount());
    // Headings and notes were drawn as they were placed; clip rows are drawn only now, after the
    // page count is set, and drawRow skips rows with a negative clip index.
    for (const Row& row : rows_) drawRow(row);
}

double EditorLogReport::cellHeight(const EditorLogCell& cell, const EditorLogColumn& column) const {
    // Measures the wrapped height within the column's width less padding on both sides.
    return TextMeasure::height(cell.text, bodyFont_, column.width - 2 * kPadding);
}

// A strip is reserved only in the photo form and only on the first row of a take, and only when
// the take has photos not flagged deleted.
double EditorLogReport::photoStripHeight(const ReportClip& clip, bool firstOfTake) const {
    if (request_.form != EditorLogRequest::Form::TimecodeWithPhotos || !firstOfTake) return 0;
    const int photos = production()->store().count(QStringLiteral("tblTakePhoto"),
                                                   QStringLiteral("takeUUID = ? AND DeletedFlag = 0"), {clip.takeUUID()});
    return photos > 0 ? kPhotoHeight + kPadding : 0;
}

void EditorLogReport::placeClip(RowPaginator& paginator, EditorLogCells& cells, const ReportClip& clip, int clipIndex) {
    Row row;
    row.clipIndex = clipIndex;
    const double lineHeight = TextMeasure::lineHeight(bodyFont_);
    // Timecode rows are at least three lines tall, two for timecode and clock time plus the camera
    // data line.
    double height = lineHeight * (isTimecodeForm() ? 3 : 1);
    for (const EditorLogColumn& column : columns_) {
        const EditorLogCell cell = cells.cell(column.kind, clip);
        row.cells.insert(column.kind, cell);
        height = std::max(height, cellHeight(cell, column));
    }
    // Compares with the previous clip in clips_, so a take continuing across a group heading gets
    // no second strip.
    const bool firstOfTake = clipIndex == 0 || clips_[clipIndex - 1].takeUUID() != clip.takeUUID();
    const double photos = photoStripHeight(clip, firstOfTake);
    height += 2 * kPadding;
    // The row and its strip are kept together only when both fit an empty page; otherwise the
    // strip is not drawn and the row is placed alone, possibly split.
    if (photos > 0 && paginator.fitsOnEmptyPage(height + photos)) {
        const QRectF rect = paginator.place(height + photos);
        row.rect = QRectF(rect.left(), rect.top(), rect.width(), height);
        rows_ << row;
        placePhotos(clip, QRectF(rect.left(), rect.top() + height, rect.width(), photos));
        // The strip's grid lines are drawn here because drawRow only covers the row's own
        // rectangle.
        drawRowBoxesAtY(rect.top() + height, photos);
        return;
    }
    placeRowParts(paginator, row, height);
}

// A row taller than a page body is split at line boundaries into parts that
// each fit an empty page.
void EditorLogReport::placeRowParts(RowPaginator& paginator, Row row, double height) {
    if (paginator.fitsOnEmptyPage(height)) {
        row.rect = paginator.place(height);
        rows_ << row;
        return;
    }
    const double lineHeight = TextMeasure::lineHeight(bodyFont_);
    // Lines per part are those fitting the page body less padding, at least one: a 700 body,
    // padding 2 and 10-high lines give 69.
    const int linesPerPart = std::max(1, int((paginator.bodyHeight() - 2 * kPadding) / lineHeight));
    QHash<int, QStringList> lines;
    int mostLines = 0;
    for (const EditorLogColumn& column : columns_) {
        lines[column.kind] = TextMeasure::lines(row.cells.value(column.kind).text, bodyFont_, column.width - 2 * kPadding);
        mostLines = std::max(mostLines, int(lines[column.kind].size()));
    }
    // Each part takes the same line slice from every column so columns stay aligned; 150 lines at
    // 69 per part give parts of 69, 69 and 12.
    for (int first = 0; first < mostLines; first += linesPerPart) {
        Row part;
        part.clipIndex = row.clipIndex;
        for (const EditorLogColumn& column : columns_) {
            EditorLogCell cell = row.cells.value(column.kind);
            cell.text = lines[column.kind].mid(first, linesPerPart).join(QLatin1Char('\n'));
            // Circles and boxes stay on the first part, where the marked text's first line is.
            if (first > 0) cell.circled = cell.boxed = false;
            part.cells.insert(column.kind, cell);
        }
        const int count = std::min(linesPerPart, mostLines - first);
        part.rect = paginator.place(count * lineHeight + 2 * kPadding);
        rows_ << part;
    }
}

void EditorLogReport::placeHeading(RowPaginator& paginator, const QString& heading) {
    // Headings span the full printable width, drawn at once after a 4-point gap; their row keeps
    // no clip index, so drawRow skips it.
    const double height = TextMeasure::height(heading, boldFont_, printableWidth() - 2 * kPadding) + 2 * kPadding;
    paginator.skip(4);
    const QRectF rect = paginator.place(height);
    mutableCanvas().addText(rect.adjusted(kPadding, kPadding, -kPadding, 0), heading, boldFont_,
                            Qt::AlignLeft | Qt::AlignTop, true);
    Row row;
    row.rect = rect;
    rows_ << row;
}

void EditorLogReport::drawRow(const Row& row) {
    if (row.clipIndex < 0) return;
    ReportCanvas& canvas = mutableCanvas();
    for (const EditorLogColumn& column : columns_) {
        const EditorLogCell cell = row.cells.value(column.kind);
        const QRectF textRect(column.left + kPadding, row.rect.top() + kPadding, column.width - 2 * kPadding,
                              row.rect.height() - 2 * kPadding);
        canvas.addText(textRect, cell.text, bodyFont_, Qt::AlignLeft | Qt::AlignTop, true);
        if (!cell.circled && !cell.boxed) continue;
        // The mark is one line tall and as wide as the text plus 4, capped at the column's text
        // width, offset slightly left and up to enclose the first line.
        const double width = std::min(textRect.width(), TextMeasure::width(cell.text, bodyFont_) + 4);
        const QRectF mark(textRect.left() - 1.5, textRect.top() - 1, width + 1, TextMeasure::lineHeight(bodyFont_) + 2);
        if (cell.circled) canvas.addCircle(mark, 0.75);
        if (cell.boxed) canvas.addBox(mark, 0.75);
    }
    drawRowBoxesAtY(row.rect.top(), row.rect.height());
}

// Draws each row's bottom edge and the vertical lines at every column's left and the right margin;
// a row draws no top edge of its own.
void EditorLogReport::drawRowBoxesAtY(double y, double height) {
    ReportCanvas& canvas = mutableCanvas();
    const double right = leftMargin() + printableWidth();
    canvas.addLine(QPointF(leftMargin(), y + height), QPointF(right, y + height), 0.5, kGridColor);
    for (const EditorLogColumn& column : columns_)
        canvas.addLine(QPointF(column.left, y), QPointF(column.left, y + height), 0.5, kGridColor);
    canvas.addLine(QPointF(right, y), QPointF(right, y + height), 0.5, kGridColor);
}

void EditorLogReport::placePhotos(const ReportClip& clip, const QRectF& strip) {
    // Photos are placed in sortOrder, then rowid, left to right, stopping once a full-width photo
    // would pass the strip's right edge.
    const QList<Record> photos = production()->store().select(
        QStringLiteral("tblTakePhoto"), QStringLiteral("takeUUID = ? AND DeletedFlag = 0"), {clip.takeUUID()},
        QStringLiteral("sortOrder, rowid"));
    double x = strip.left() + kPadding;
    for (const Record& photo : photos) {
        if (x + kPhotoWidth > strip.right()) break;
        const auto attachment = production()->get(QStringLiteral("tblAttachment"), photo.text(QStringLiteral("attachmentUUID")));
        if (!attachment) continue;
        QImage image = QImage::fromData(attachment->value(QStringLiteral("thumbnail")).toByteArray());
        // The thumbnail is preferred and the full file used as a fallback; a photo whose data
        // decodes neither way is skipped.
        if (image.isNull()) image = QImage::fromData(attachment->value(QStringLiteral("fileObject")).toByteArray());
        if (image.isNull()) continue;
        // Scaled to fit 72 by 54 keeping aspect ratio, so x advances by the scaled width.
        const QSizeF size = QSizeF(image.size()).scaled(kPhotoWidth, kPhotoHeight, Qt::KeepAspectRatio);
        mutableCanvas().addImage(QRectF(QPointF(x, strip.top()), size), image);
        x += size.width() + kPadding;
    }
}

void EditorLogReport::placeNotes(RowPaginator& paginator) {
    const QFont legendFont = ReportFonts::helvetica(8);
    const QFont noteFont = ReportFonts::helvetica(10);
    paginator.skip(6);
    ParagraphFlow::place(paginator, mutableCanvas(), QStringLiteral("* - VFX shot"), legendFont, leftMargin(),
                         printableWidth());
    // Records the one-based number of the page the legend ended on, before the notes are placed.
    notesStartOnPage_ = paginator.currentPageIndex() + 1;
    for (const QString& note : source_.editorNotes()) {
        paginator.skip(1);
        ParagraphFlow::place(paginator, mutableCanvas(), note, noteFont, leftMargin() + 1, printableWidth() - 2);
    }
}

void EditorLogReport::drawColumnHeadersForPage(int pageIndex) {
    const double top = columnHeaderTop(pageIndex);
    // Header height is 12 per header row plus 4: 16 for one row, 28 for the timecode forms.
    const double height = (isTimecodeForm() ? 2 : 1) * 12 + 4;
    for (const EditorLogColumn& column : columns_) {
        // The font is fitted to the header's first line only, such as "Timecode In", while the
        // full header text is drawn.
        const QFont font = TextMeasure::fitted(column.header.section(QLatin1Char('\n'), 0, 0), boldFont_,
                                               column.width - 2 * kPadding);
        mutableCanvas().addText(QRectF(column.left + kPadding, top, column.width - 2 * kPadding, height), column.header,
                                font, Qt::AlignLeft | Qt::AlignBottom, true);
    }
}

}  // namespace kestrix
