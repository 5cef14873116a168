#pragma once

#include <QList>
#include <QString>

#include "reports/engine/BaseReport.h"

namespace kestrix {

// Camera roll sheets: per roll a header band (roll, film stock, processing
// notes), then the slates and takes shot on it, one a line. A roll that runs
// over a page break repeats its band on the next page.
class ReportCameraRolls : public BaseReport {
public:
    struct TakeLine {
        QString slates;
        QString take;
        bool circled = false;  // clip status "Circle"
        bool boxed = false;    // clip status "Hold"
    };
    struct Roll {
        QString uuid;
        QString rollText;
        QString filmStock;
        QString processingNotes;
        QList<TakeLine> lines;
        int firstPageIndex = 0;
    };

    // An empty roll UUID lists every roll of the production.
    ReportCameraRolls(Production& production, const QString& cameraRollUUID, const ReportPageSetup& setup,
                      const QDateTime& printedAt);

    const QList<Roll>& rolls() const { return rolls_; }
    static constexpr double bandHeight() { return 40; }
    static constexpr double lineHeight() { return 15; }

protected:
    void paginate() override;

private:
    void gatherRolls(const QString& cameraRollUUID);
    void gatherLines(const QString& cameraRollUUID);
    // Height of the roll's band: 40 points, more when its notes need it.
    double bandHeightFor(const Roll& roll) const;
    double processingBoxWidth() const;
    void placeBand(const Roll& roll, const QRectF& band);
    void placeLine(const TakeLine& line, double top);

    QList<Roll> rolls_;
};

}  // namespace kestrix
