#pragma once

#include <QHash>
#include <QList>

#include "reports/editorlog/EditorLogCells.h"
#include "reports/engine/BaseReport.h"
#include "reports/facing/FacingPageRequest.h"
#include "reports/facing/FacingPageSelection.h"

namespace kestrix {

class RowPaginator;

// The facing page of one script page (or of one scene of it): every take of
// the setups whose camera lines start on that page. Its day-wide form is the
// detailed editor's log, the same rows over the whole day.
class ReportFacingPage : public BaseReport {
public:
    enum Column { Slate, Take, Description, CameraRoll, SoundRoll, Time, Comments };

    struct Row {
        int clipIndex = -1;
        QRectF rect;
        QHash<int, EditorLogCell> cells;  // by Column
        QString cameraInfo;               // "" when it repeats the previous row's
    };

    ReportFacingPage(Production& production, const FacingPageRequest& request, const ReportPageSetup& setup,
                     FacingPageMarks& marks);

    bool anyFacingPageItems() const { return !facingPageItems_.isEmpty(); }
    const QList<ReportClip>& facingPageItems() const { return facingPageItems_; }
    const QList<Record>& scenesOnThisPage() const { return scenesOnThisPage_; }
    const QList<Row>& rows() const { return rows_; }
    static QString titleFor(const FacingPageRequest& request);
    static QStringList columnHeaders();

    // Heights as pagination measures them.
    double determineRowHeight(const Row& row) const;
    double determineSlateHeightForScene(int firstClipIndex) const;

protected:
    void paginate() override;
    void addHeaderForPage(int pageIndex) override;
    void drawColumnHeadersForPage(int pageIndex) override;

private:
    struct ColumnPlace {
        double left;
        double width;
    };

    void selectItems(FacingPageMarks& marks);
    void setUpHeader();
    void formRows();
    QString commentsText(const ReportClip& clip) const;
    QList<int> slateStarts() const;
    void placeRow(RowPaginator& paginator, const Row& row);
    QList<Row> splitRow(const Row& row, const QHash<int, QStringList>& lines, int mostLines, int linesPerPart) const;
    void drawRow(const Row& row);
    double cameraInfoHeight(const Row& row) const;

    FacingPageRequest request_;
    QList<ReportClip> facingPageItems_;
    QList<Record> scenesOnThisPage_;
    QList<Row> formed_;  // one per item, before pagination
    QList<Row> rows_;    // as placed (a row taller than a page in parts)
    QList<ColumnPlace> columns_;
    QFont bodyFont_;
    QFont boldFont_;
    QFont infoFont_;
};

}  // namespace kestrix
