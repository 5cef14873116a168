/*
 * The daily editor's log driven by a clip-row layout. The constructor sets title and subheading;
 * paginate() loads the day's clips, filters and sorts them, fills each clip's row from the layout,
 * places rows through a RowPaginator, slicing rows too tall for a page, and draws them. It then
 * flows the day's public editor notes after the rows and records the page count. Column headers
 * are drawn per page from the same layout, for bare-value fields that have a header text.
 */
#include "reports/layouts/ReportEditorLog3.h"

#include <algorithm>

#include "model/DayNoteType.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/ParagraphFlow.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/layouts/LayoutRowPainter.h"
#include "reports/layouts/LayoutRowSlicer.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {
constexpr double kHeaderFontSize = 8;
constexpr double kNoteFontSize = 10;
}  // namespace

ReportEditorLog3::ReportEditorLog3(Production& production, const ReportPageSetup& setup,
                                   const QString& stripBoardDayUUID, const ReportLayout& layout, int version,
                                   int sortOrder, const QDateTime& printedAt)
    : BaseReport(&production, setup, hasColumnHeaders(layout) ? 1 : 0, printedAt),
      production_(production),
      dayUUID_(stripBoardDayUUID),
      layout_(layout),
      version_(version),
      sortOrder_(sortOrder) {
    // Any version of 1 or more marks the title as revised.
    setReportTitle(version >= 1 ? QStringLiteral("DAILY EDITOR'S LOG (REVISED)")
                                : QStringLiteral("DAILY EDITOR'S LOG"));
    // Without the day record there is no subheading; an unparsable shootDate leaves the date text
    // empty.
    if (const std::optional<Record> day = production.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID)) {
        const QDate date = QDate::fromString(day->text(QStringLiteral("shootDate")), Qt::ISODate);
        setSubHeading(QStringLiteral("Day: %1      Date: %2")
                          .arg(day->text(QStringLiteral("title")), date.toString(QStringLiteral("MM/dd/yyyy"))));
    }
}

const char* ReportEditorLog3::circleOnlyKey() const {
    return keys::EditorLogCircleOnlyFlag;
}

// The constructor reserves the column-header row only when this holds; drawColumnHeadersForPage
// skips fields by the same test, so the two agree.
bool ReportEditorLog3::hasColumnHeaders(const ReportLayout& layout) {
    return std::any_of(layout.fields.begin(), layout.fields.end(), [](const ReportLayoutField& field) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, field.fieldType);
        return kind.bareValue && !kind.columnHeader.isEmpty();
    });
}

void ReportEditorLog3::loadClips() {
    clips_ = ReportClipQueries(production_).clipsOfDay(dayUUID_);
    // Only the exact value "1" filters, leaving only clips whose status is Circle.
    if (production_.settingValueForKey(QString::fromLatin1(circleOnlyKey())) == QStringLiteral("1"))
        clips_.removeIf([](const ReportClip& clip) { return clip.status() != QStringLiteral("Circle"); });
    // 1 sorts in face-sheet order, 2 by camera roll; any other value keeps the query order.
    if (sortOrder_ == 1)
        FaceSheetOrder::sort(clips_);
    else if (sortOrder_ == 2)
        FaceSheetOrder::sortByCameraRoll(clips_);
}

QStringList ReportEditorLog3::editorNotes() const {
    QStringList notes;
    // Only editor-type notes not marked private, in sortOrder; whitespace-only notes are dropped,
    // but kept notes are not trimmed.
    for (const Record& note : production_.store().select(
             QStringLiteral("tblStripBoardDayNote"),
             QStringLiteral("DeletedFlag = 0 AND stripBoardDayUUID=? AND noteType=? AND privateFlag = 0"),
             {dayUUID_, int(DayNoteType::Editor)}, QStringLiteral("sortOrder")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty()) notes << note.text(QStringLiteral("noteText"));
    return notes;
}

void ReportEditorLog3::paginate() {
    loadClips();
    const CompleteClipReportUtilities::Options options = CompleteClipReportUtilities::Options::of(production_);
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    // Built once and copied for each clip, so every fill starts from blank fields.
    const QList<ReportField> emptyRow = CompleteClipReportUtilities::buildView(layout_, printableWidth());
    rows_.clear();
    for (int i = 0; i < clips_.size(); ++i) {
        QList<ReportField> fields = emptyRow;
        const double height = CompleteClipReportUtilities::fillInReportView(fields, clips_, i, options);
        // A row taller than a page body runs on over the next pages in slices.
        QList<LayoutRowSlicer::Slice> slices{{height, fields}};
        // A row that fits on an empty page is placed whole even when the current page is full;
        // only taller rows are sliced to the body height.
        if (!paginator.fitsOnEmptyPage(height)) slices = LayoutRowSlicer::slice(fields, paginator.bodyHeight());
        for (int slice = 0; slice < slices.size(); ++slice) {
            const Row row{paginator.place(slices.at(slice).height), slices.at(slice).fields};
            // The clip keeps the rectangle of its first slice.
            if (slice == 0) clips_[i].reportRect = row.rect;
            drawCompleteClip(row);
            rows_ << row;
        }
    }
    const QFont noteFont = ReportFonts::helvetica(kNoteFontSize);
    const double noteWidth = printableWidth() - 2;
    bool firstNote = true;
    for (const QString& note : editorNotes()) {
        if (firstNote) {
            // A note taller than a page starts with its first line where that fits.
            const double height = TextMeasure::height(note, noteFont, noteWidth);
            const double first = paginator.fitsOnEmptyPage(height) ? height : TextMeasure::lineHeight(noteFont);
            // Current page index plus 1 when the first piece fits where the paginator stands, plus
            // 2 otherwise, since the note then starts on the next page.
            notesStartOnPage_ = paginator.currentPageIndex() + (paginator.fits(first) ? 1 : 2);
        }
        firstNote = false;
        // Placed 1 point inside the margin with a width 2 points narrower, the same width the
        // height above was measured at.
        ParagraphFlow::place(paginator, mutableCanvas(), note, noteFont, leftMargin() + 1, noteWidth);
    }
    // Counts pages after both the rows and the notes are placed.
    setPageCount(paginator.pageCount());
}

void ReportEditorLog3::drawCompleteClip(const Row& row) {
    // The section rule is allowed only when the row starts below its page's body top, the page
    // found by dividing the row's top by paper height; a row at the top of a page gets no rule.
    LayoutRowPainter::draw(mutableCanvas(), row.rect, row.fields,
                           row.rect.top() > bodyTop(int(row.rect.top() / paperHeight())));
}

void ReportEditorLog3::drawColumnHeadersForPage(int pageIndex) {
    const QFont font = ReportFonts::system(kHeaderFontSize, true);
    const double top = columnHeaderTop(pageIndex);
    for (const ReportField& field : CompleteClipReportUtilities::buildView(layout_, printableWidth())) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, field.fieldType());
        if (!kind.bareValue || kind.columnHeader.isEmpty()) continue;
        // Uses the same inset as row text so headers sit over their values; height 12 matches the
        // blank fields' height.
        const QRectF rect(leftMargin() + field.frame().left() + ReportRowLayout::kTextInset, top,
                          field.frame().width() - 2 * ReportRowLayout::kTextInset, 12);
        // Each header is fitted to its field's inner width before drawing.
        const QFont fitted = TextMeasure::fitted(kind.columnHeader, font, rect.width(), 6);
        mutableCanvas().addText(rect, kind.columnHeader, fitted, qtAlignment(field.textAlignment));
    }
}

}  // namespace kestrix
