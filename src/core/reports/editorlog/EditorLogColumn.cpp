/*
 * Defines the fixed column sets of the editor's log layouts and turns each column's share of the
 * printable width into an absolute left edge and width. Each set's shares add up to 1.00, so the
 * columns fill the printable width exactly. forForm() picks a set by form and lays the columns out
 * from left to right in list order, which is also the order drawRow() and the header drawing walk
 * them.
 */
#include "reports/editorlog/EditorLogColumn.h"

#include "reports/engine/ReportText.h"

namespace kestrix {

namespace {

// Used by the Standard and VfxOnly forms.
QList<EditorLogColumn> standardColumns() {
    return {{EditorLogColumn::Slate, QStringLiteral("Slate"), 0.09},
            {EditorLogColumn::Take, QStringLiteral("Take #"), 0.07},
            {EditorLogColumn::Description, QStringLiteral("Description"), 0.30},
            {EditorLogColumn::CameraRoll, QStringLiteral("CR"), 0.08},
            {EditorLogColumn::SoundRoll, QStringLiteral("SR"), 0.07},
            {EditorLogColumn::Time, QStringLiteral("Time"), 0.07},
            {EditorLogColumn::Lens, QStringLiteral("Lens"), 0.07},
            {EditorLogColumn::Comments, QStringLiteral("Comments"), 0.20},
            {EditorLogColumn::Setup, QStringLiteral("SU"), 0.05}};
}

// Adds a clip number column first and drops the Lens and Setup columns, widening Comments to keep
// the total at 1.00.
QList<EditorLogColumn> redColumns() {
    return {{EditorLogColumn::ClipNumber, QStringLiteral("%1 #").arg(ReportText::caption("CLIP")), 0.10},
            {EditorLogColumn::Slate, QStringLiteral("Slate"), 0.09},
            {EditorLogColumn::Take, QStringLiteral("Take #"), 0.07},
            {EditorLogColumn::Description, QStringLiteral("Description"), 0.30},
            {EditorLogColumn::CameraRoll, QStringLiteral("CR"), 0.08},
            {EditorLogColumn::SoundRoll, QStringLiteral("SR"), 0.07},
            {EditorLogColumn::Time, QStringLiteral("Time"), 0.07},
            {EditorLogColumn::Comments, QStringLiteral("Comments"), 0.22}};
}

// The two-line headers here need the two header rows the report sets for timecode forms.
QList<EditorLogColumn> timecodeColumns() {
    return {{EditorLogColumn::Slate, QStringLiteral("Slate"), 0.08},
            {EditorLogColumn::Take, QStringLiteral("Take #"), 0.07},
            {EditorLogColumn::TimecodeIn, QStringLiteral("Timecode In\nActual Time In"), 0.14},
            {EditorLogColumn::TimecodeOut, QStringLiteral("Timecode Out\nActual Time Out"), 0.14},
            {EditorLogColumn::Description, QStringLiteral("Description"), 0.28},
            {EditorLogColumn::CameraRoll, QStringLiteral("CR"), 0.08},
            {EditorLogColumn::SoundRoll, QStringLiteral("SR"), 0.07},
            {EditorLogColumn::Time, QStringLiteral("Time"), 0.08},
            {EditorLogColumn::Setup, QStringLiteral("SU"), 0.06}};
}

}  // namespace

QList<EditorLogColumn> EditorLogColumn::forForm(EditorLogRequest::Form form, double left, double printableWidth) {
    QList<EditorLogColumn> columns;
    // Any form not named below, Standard and VfxOnly, falls to the standard set.
    switch (form) {
    case EditorLogRequest::Form::Red:
        columns = redColumns();
        break;
    case EditorLogRequest::Form::Timecode:
    case EditorLogRequest::Form::TimecodeWithPhotos:
        columns = timecodeColumns();
        break;
    default:
        columns = standardColumns();
    }
    // Columns are laid end to end: with left 36 and width 540, Slate (0.09) spans 36 to 84.6 and
    // Take (0.07) starts at 84.6 and is 37.8 wide.
    double x = left;
    for (EditorLogColumn& column : columns) {
        column.left = x;
        column.width = column.share * printableWidth;
        x += column.width;
    }
    return columns;
}

}  // namespace kestrix
