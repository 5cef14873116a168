#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// One clock time of a shoot day: its column and the label the day book shows.
struct ClockTimeField {
    QString column;
    QString label;
};

// The clock times of a shoot day, in the order of the day: calls, first
// shots, meals and wraps. Each is stored as a transport time text, "" while
// not recorded.
class ClockTimeFields {
public:
    static const QList<ClockTimeField>& all();
    static bool isClockTime(const QString& column);
    static QString labelOf(const QString& column);

    static inline const QString kCameraWrap = QStringLiteral("cameraWrapTime");
    static inline const QString kFirstShot = QStringLiteral("firstShotTime");
    static inline const QString kFirstShotAfterLunch = QStringLiteral("firstShotAfterLunchTime");
    static inline const QString kFirstShotAfterDinner = QStringLiteral("firstShotAfterDinnerTime");
};

}  // namespace kestrix
