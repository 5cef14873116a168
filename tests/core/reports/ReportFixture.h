/*
 * ReportFixture adds one shoot day on a fixed date and scene 12 to the shot fixture, plus helpers
 * that log takes through a ShotWindowController, change a camera's settings, make reports through
 * ReportFactory and write them to PDF. newSetup installs an after-take-notes handler that reads
 * nextStatus, so take() sets the status before rolling and the handler clears it after one take.
 * Reports and takes use fixed dates and times, so every run prints the same.
 */
#pragma once

#include <memory>

#include "../shots/ShotFixture.h"
#include "reports/ReportFactory.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPdfWriter.h"
#include "shots/AfterTakeNotes.h"

namespace kestrix::test {

// A production whose shoot day is logged through the shot window, for the
// reports to print.
class ReportFixture : public ShotFixture {
protected:
    // Runs before each test body, so dayUUID and scene are ready for newSetup and make.
    ReportFixture() {
        dayUUID = addDay(1, QDate(2025, 3, 3));
        scene = addScene(QStringLiteral("12"));
    }

    // Opens a new setup of scene 12 with the given cameras' rolls.
    std::unique_ptr<ShotWindowController> newSetup(const QStringList& rolls, const QString& soundRoll = QStringLiteral("S1")) {
        auto window = openWindow(dayUUID);
        window->addSceneToShot(QStringLiteral("12"));
        while (window->cameras().size() < rolls.size()) window->addCameraLineCopyingTakes(false);
        for (int i = 0; i < rolls.size(); ++i) window->setCameraRoll(window->cameras()[i].uuid(), rolls[i]);
        window->setSoundRoll(soundRoll);
        // A status set by take() applies to that take only and is cleared after the notes are
        // done; with no status the notes are finished unchanged.
        window->setAfterTakeNotesHandler([this](std::shared_ptr<AfterTakeNotes> notes) {
            if (!nextStatus.isEmpty()) notes->setStatus(nextStatus);
            notes->done();
            nextStatus.clear();
        });
        return window;
    }

    // The status must be stored before rollAndCut, because the notes handler reads it during the
    // take.
    void take(ShotWindowController& window, double seconds, const QString& status = {}, int rollType = 1) {
        nextStatus = status;
        rollAndCut(window, seconds, rollType);
    }

    // Changes one named column of the camera's tblCameraSetting record and saves it, so reports
    // read the new value.
    void setCameraValue(ShotWindowController& window, int camera, const char* column, const QVariant& value) {
        auto setting = production().get(QStringLiteral("tblCameraSetting"), window.cameras()[camera].cameraSettingUUID);
        setting->setValue(QString::fromLatin1(column), value);
        production().save(*setting);
    }

    // The request is pinned to this fixture's day, episode and scene with a fixed printed time. A
    // failed make is recorded as a test failure and returns an empty pointer.
    std::unique_ptr<BaseReport> make(const QString& kind, int version = 0) {
        ReportRequest request;
        request.kind = kind;
        request.stripBoardDayUUID = dayUUID;
        request.episodeUUID = episodeUUID();
        request.sceneUUID = scene.uuid();
        request.version = version;
        request.printedAt = QDateTime(QDate(2025, 3, 3), QTime(19, 0));
        ReportFactory::Result made = ReportFactory::make(production(), request);
        EXPECT_TRUE(made.report) << made.error.toStdString();
        return std::move(made.report);
    }

    // The path is returned even when writing failed; the failure is reported through EXPECT_FALSE.
    QString writePdf(const BaseReport& report, const QString& name = QStringLiteral("report.pdf")) {
        const QString path = env.path(name);
        const auto error = ReportPdfWriter::write(report, path);
        EXPECT_FALSE(error) << error.value_or(QString()).toStdString();
        return path;
    }

    QString dayUUID;
    // Starts as a fresh tblScene record and is replaced in the constructor by the scene addScene
    // creates.
    Record scene{production().newRecord(QStringLiteral("tblScene"))};
    QString nextStatus;
};

}  // namespace kestrix::test
