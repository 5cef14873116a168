/*
 * Checks FaceSheetOrder::sort on hand-built ReportClips: by slate read as a number and then its
 * suffix, then by take number, then by camera title. clip() builds each clip from new, unsaved
 * records and sets its slate text and camera title.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/clips/FaceSheetOrder.h"

namespace kestrix::test {

namespace {

class FaceSheet : public ReportFixture {
protected:
    ReportClip clip(const QString& slates, int take, const QString& camera) {
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        // The shot UUID is made from the slate text, so clips with the same slate share a shot.
        shot.setUuid(QStringLiteral("shot-") + slates);
        Record takeRecord = production().newRecord(QStringLiteral("tblTake"));
        takeRecord.setValue(QStringLiteral("takeNumber"), take);
        CompleteClip complete{takeRecord, production().newRecord(QStringLiteral("tblTakeCameraSetting")),
                              production().newRecord(QStringLiteral("tblClip")), camera, QString(), camera};
        ReportClip made(complete, shot, production().newRecord(QStringLiteral("tblCameraSetting")),
                        production().newRecord(QStringLiteral("tblStripBoardDay")));
        made.slates = slates;
        made.cameraTypeTitle = camera;
        return made;
    }
};

// Slates are read as people read them: 2 before 10, 2 before 2A.
TEST_F(FaceSheet, SlatesSortAsNumbersThenTakesThenCameras) {
    // The input is scrambled. The expected result puts 2 before 2A before 10, whereas plain text
    // order would put "10" first.
    QList<ReportClip> clips = {clip(QStringLiteral("10"), 1, QStringLiteral("A")), clip(QStringLiteral("2A"), 1, QStringLiteral("A")),
                               clip(QStringLiteral("2"), 2, QStringLiteral("B")), clip(QStringLiteral("2"), 2, QStringLiteral("A")),
                               clip(QStringLiteral("2"), 1, QStringLiteral("A"))};
    FaceSheetOrder::sort(clips);
    QStringList order;
    // Each clip prints as slate/take followed by camera, e.g. "2/1A".
    for (const ReportClip& c : clips) order << QStringLiteral("%1/%2%3").arg(c.slates).arg(c.takeNumber()).arg(c.cameraTypeTitle);
    EXPECT_EQ(order, (QStringList{QStringLiteral("2/1A"), QStringLiteral("2/2A"), QStringLiteral("2/2B"),
                                  QStringLiteral("2A/1A"), QStringLiteral("10/1A")}));
}

}  // namespace

}  // namespace kestrix::test
