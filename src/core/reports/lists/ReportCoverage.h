#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "reports/engine/BaseReport.h"

namespace kestrix {

struct ReportClip;

// Photo coverage of a shoot day or of a scene: each setup's slate, its takes
// and description, then the photos of its takes. A photo whose picture is
// missing or unreadable prints as a marked placeholder.
class ReportCoverage : public BaseReport {
public:
    struct Photo {
        QString caption;  // "Take 3"
        QImage image;     // null: the placeholder prints
    };
    struct Setup {
        QString slates;
        QString takes;  // "Takes: 1, 2, 3"
        QString description;
        QList<Photo> photos;
    };

    // A day's coverage when `stripBoardDayUUID` is set, else the scene's.
    ReportCoverage(Production& production, const QString& stripBoardDayUUID, const QString& sceneUUID,
                   const ReportPageSetup& setup, const QDateTime& printedAt);

    const QList<Setup>& setups() const { return setups_; }
    static constexpr double photoWidth() { return 126; }
    static constexpr double photoHeight() { return 94.5; }

protected:
    void paginate() override;

private:
    void gather(QList<ReportClip> clips);
    QList<Photo> photosOfTake(const QString& takeUUID, int takeNumber) const;
    void placePhoto(const Photo& photo, const QRectF& cell);

    bool allPhotos_ = false;
    QList<Setup> setups_;
};

}  // namespace kestrix
