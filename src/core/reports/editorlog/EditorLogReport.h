#pragma once

#include <QHash>
#include <QList>
#include <memory>

#include "reports/editorlog/EditorLogCells.h"
#include "reports/editorlog/EditorLogColumn.h"
#include "reports/editorlog/EditorLogForm.h"
#include "reports/editorlog/EditorLogSource.h"
#include "reports/engine/BaseReport.h"

namespace kestrix {

class RowPaginator;

// The fixed-column editor's log of a day (standard, VFX only, red and
// timecode forms), of one scene over all days, or of an episode by scene.
class EditorLogReport : public BaseReport {
public:
    // One printed row: a clip's cells (or a part of them, when a row taller
    // than a page is split) at its place in the tall space.
    struct Row {
        int clipIndex = -1;  // into clips(); -1 for a scene heading
        QRectF rect;
        QHash<int, EditorLogCell> cells;  // by EditorLogColumn::Kind
    };

    EditorLogReport(Production& production, const EditorLogRequest& request, const ReportPageSetup& setup);

    static QString titleFor(const EditorLogRequest& request, const QString& sceneNumber);

    const QList<EditorLogColumn>& columns() const { return columns_; }
    const QList<ReportClip>& clips() const { return clips_; }
    const QList<Row>& rows() const { return rows_; }
    const QStringList& editorNotes() const { return source_.editorNotes(); }
    int notesStartOnPage() const { return notesStartOnPage_; }

protected:
    void paginate() override;
    void drawColumnHeadersForPage(int pageIndex) override;

private:
    void setUpHeader();
    void placeClip(RowPaginator& paginator, EditorLogCells& cells, const ReportClip& clip, int clipIndex);
    void placeHeading(RowPaginator& paginator, const QString& heading);
    void placeRowParts(RowPaginator& paginator, Row row, double height);
    double cellHeight(const EditorLogCell& cell, const EditorLogColumn& column) const;
    double photoStripHeight(const ReportClip& clip, bool firstOfTake) const;
    void drawRow(const Row& row);
    void drawRowBoxesAtY(double y, double height);
    void placePhotos(const ReportClip& clip, const QRectF& strip);
    void placeNotes(RowPaginator& paginator);
    bool isTimecodeForm() const;

    EditorLogRequest request_;
    EditorLogSource source_;
    QList<EditorLogColumn> columns_;
    QList<ReportClip> clips_;
    QList<Row> rows_;
    QFont bodyFont_;
    QFont boldFont_;
    int notesStartOnPage_ = 0;
};

}  // namespace kestrix
