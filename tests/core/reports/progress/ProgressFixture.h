/*
 * Helpers on top of ShootDayFixture for progress-report tests: credit goes through SceneCredits,
 * logChange through ManualEighthsChangeLog, addRecordedTake inserts takes, camera settings and
 * clips, setPartials writes the calculator's partials setting, and figures computes a day's
 * figures for the first episode. Two members cache rows between calls: the second-unit block and
 * one camera per shot and camera letter, so repeated calls reuse the same records.
 */
#pragma once

#include "app/scenes/ManualEighthsChangeLog.h"
#include "reports/progress/ProgressReportCalculator.h"
#include "shootdays/SceneCredits.h"
#include "shootdays/ShootDayFixture.h"

namespace kestrix::test {

// A production file with main-unit and second-unit days, scenes credited
// through the scene-credit rules and setups logged as the shot window stores
// them, for computing progress reports.
class ProgressFixture : public ShootDayFixture {
protected:
    // A second unit with its own block; its days join the report group of their date.
    QString secondUnitBlock() {
        // The block and its unit are created on the first call only; later calls return the same
        // block.
        if (secondBlock_.isEmpty())
            secondBlock_ = addBlock(addUnit(QStringLiteral("Second Unit")), QStringLiteral("2nd Block"));
        return secondBlock_;
    }

    void credit(const QString& sceneUUID, const QString& dayUUID, int eighths, int seconds, bool complete = false) {
        SceneCredits credits(production());
        const Record added = credits.addCredit(sceneUUID, dayUUID, eighths, seconds);
        // The fully-credited mark is set on the credit just added, and only when complete is true.
        if (complete) credits.setFullyCreditedThisDay(added.uuid(), true);
    }

    void logChange(const QString& sceneNumber, ManualEighthsChangeLog::ChangeType type, int eighths,
                   const QString& dayUUID) {
        // The change is logged for the given day with a fixed date string and an empty last
        // argument.
        ManualEighthsChangeLog(production())
            .logManualChange(sceneNumber, {type, eighths}, {dayUUID, QStringLiteral("2024-05-03")}, {});
    }

    // One complete clip per camera letter of a take of the shot.
    void addRecordedTake(const QString& shotUUID, int takeNumber, const QStringList& cameras, double seconds = 20,
                         bool complete = true) {
        // Each camera letter gets its own camera setting and take-camera-setting row, and one clip
        // with the given seconds, the complete flag and sound roll S1.
        const Record take = insert(QStringLiteral("tblTake"), {{QStringLiteral("shotUUID"), shotUUID},
                                                               {QStringLiteral("takeNumber"), takeNumber}});
        for (const QString& letter : cameras) {
            const QString camera = cameraOf(shotUUID, letter);
            const Record setting = insert(QStringLiteral("tblCameraSetting"), {{QStringLiteral("cameraUUID"), camera}});
            const Record takeSetting = insert(
                QStringLiteral("tblTakeCameraSetting"),
                {{QStringLiteral("takeUUID"), take.uuid()}, {QStringLiteral("cameraSettingUUID"), setting.uuid()}});
            insert(QStringLiteral("tblClip"), {{QStringLiteral("takeCameraSettingUUID"), takeSetting.uuid()},
                                               {QStringLiteral("recordedTime"), seconds},
                                               {QStringLiteral("takeComplete"), complete ? 1 : 0},
                                               {QStringLiteral("soundRoll"), QStringLiteral("S1")}});
        }
    }

    void setPartials(bool on) {
        // Writes "1" to turn partials on and "0" to turn them off.
        production().setSettingValue(on ? QStringLiteral("1") : QStringLiteral("0"),
                                     ProgressReportCalculator::kIncludePartialsKey);
    }

    ProgressReportFigures figures(const QString& dayUUID, bool includeOtherUnits = false) {
        // Always computes for the production's first episode, so second-episode figures need the
        // calculator called directly.
        return ProgressReportCalculator(production(), dayUUID, includeOtherUnits,
                                        production().episodes().first().uuid())
            .compute();
    }

private:
    QString cameraOf(const QString& shotUUID, const QString& letter) {
        // The key joins shot uuid and letter, so the same letter on two shots gives two cameras,
        // while repeat calls for one shot and letter reuse one camera.
        const QString key = shotUUID + letter;
        if (!cameras_.contains(key))
            cameras_.insert(key, insert(QStringLiteral("tblCamera"), {{QStringLiteral("shotUUID"), shotUUID}}).uuid());
        return cameras_.value(key);
    }

    // Stays empty until secondUnitBlock first runs.
    QString secondBlock_;
    // Maps shot uuid plus camera letter to the uuid of the camera inserted for it.
    QHash<QString, QString> cameras_;
};

}  // namespace kestrix::test
