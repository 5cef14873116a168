#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "reports/clips/ReportClip.h"
#include "reports/engine/BaseReport.h"
#include "reports/layouts/CompleteClipReportUtilities.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class Production;

// The day's editor's log drawn from a clip-row layout: one row per clip, each
// built from the layout and filled by the field code, the bare-value fields'
// headers above the rows, the day's editor notes after them.
class ReportEditorLog3 : public BaseReport {
public:
    struct Row {
        QRectF rect;                // in the report's tall space
        QList<ReportField> fields;  // laid out, positions relative to rect
    };

    ReportEditorLog3(Production& production, const ReportPageSetup& setup, const QString& stripBoardDayUUID,
                     const ReportLayout& layout, int version, int sortOrder, const QDateTime& printedAt);

    const QList<ReportClip>& clips() const { return clips_; }
    const QList<Row>& rows() const { return rows_; }
    const ReportLayout& layout() const { return layout_; }
    int notesStartOnPage() const { return notesStartOnPage_; }

protected:
    // The production setting that keeps circled takes only.
    virtual const char* circleOnlyKey() const;

    void paginate() override;
    void drawColumnHeadersForPage(int pageIndex) override;
    void drawCompleteClip(const Row& row);

private:
    void loadClips();
    QStringList editorNotes() const;
    static bool hasColumnHeaders(const ReportLayout& layout);

    Production& production_;
    QString dayUUID_;
    ReportLayout layout_;
    int version_;
    int sortOrder_;
    QList<ReportClip> clips_;
    QList<Row> rows_;
    int notesStartOnPage_ = 0;
};

}  // namespace kestrix
