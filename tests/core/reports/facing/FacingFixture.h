/*
 * FacingFixture gives the report fixture a fixed script: scene 12 ordered first, scene 13 second,
 * and exactly six script parts. The list parts holds their UUIDs: indices 0 and 1 are page 12, 2
 * is page 13 and 3 is page 14, all in scene 12; 4 and 5 are scene 13 on page 14. setupOf opens a
 * one-camera setup on roll A001, line() adds a start part and an end part to that camera's line,
 * and makeFacing asks ReportFactory for a facing-style report of one script page.
 */
#pragma once

#include "../ReportFixture.h"
#include "script/lining/CameraLineRecords.h"

namespace kestrix::test {

// Scene 12 runs over script pages 12 to 14 and scene 13 starts on page 14;
// setups are lined by adding parts to their cameras' lines.
class FacingFixture : public ReportFixture {
protected:
    FacingFixture() {
        scene13 = addScene(QStringLiteral("13"), false);
        scene13.setValue(QStringLiteral("sortOrder"), 2);
        production().save(scene13);
        scene.setValue(QStringLiteral("sortOrder"), 1);
        production().save(scene);
        // Removes every existing script part, so the six added below are the only ones.
        for (const Record& part : production().store().select(QStringLiteral("tblScriptPart")))
            production().deleteRecord(part, {});
        parts << addPart(scene, QStringLiteral("12"), 1, 1) << addPart(scene, QStringLiteral("12"), 2, 2)
              << addPart(scene, QStringLiteral("13"), 3, 2) << addPart(scene, QStringLiteral("14"), 4, 2)
              << addPart(scene13, QStringLiteral("14"), 1, 1) << addPart(scene13, QStringLiteral("14"), 2, 2);
    }

    // Returns the new part's UUID. The text names the part's order and page, so each part prints
    // differently.
    QString addPart(const Record& ofScene, const QString& page, int order, int type) {
        Record part = production().newRecord(QStringLiteral("tblScriptPart"));
        part.setValue(QStringLiteral("sceneUUID"), ofScene.uuid());
        part.setValue(QStringLiteral("pageNumber"), page);
        part.setValue(QStringLiteral("pageOrder"), order);
        part.setValue(QStringLiteral("partType"), type);
        part.setValue(QStringLiteral("scriptText"), QStringLiteral("Text of part %1 on page %2.").arg(order).arg(page));
        production().insert(part);
        return part.uuid();
    }

    // A setup of one scene with one camera on roll A001.
    std::unique_ptr<ShotWindowController> setupOf(const QString& sceneNumber, const QString& onDayUUID = {}) {
        // An empty day UUID means the fixture's day.
        auto window = openWindow(onDayUUID.isEmpty() ? dayUUID : onDayUUID);
        window->addSceneToShot(sceneNumber);
        window->setCameraRoll(window->cameras()[0].uuid(), QStringLiteral("A001"));
        window->setSoundRoll(QStringLiteral("S1"));
        // Notes are finished at once, with no status.
        window->setAfterTakeNotesHandler([](std::shared_ptr<AfterTakeNotes> notes) { notes->done(); });
        return window;
    }

    // Lines a camera of the window's setup from one part (index in `parts`)
    // to another, ending there.
    void line(ShotWindowController& window, int camera, int fromPart, int toPart) {
        // Reuses the camera's first line, or creates one if the camera has none, and adds the end
        // part at 1.0 and then the start part at 0.0.
        CameraLineRecords records(production());
        const QString cameraUUID = window.cameras()[camera].uuid();
        QList<Record> lines = records.linesOfCamera(cameraUUID);
        const QString lineUUID = lines.isEmpty() ? records.insertLine(cameraUUID, {}, 1).uuid() : lines.first().uuid();
        records.insertPart(lineUUID, parts.at(toPart), 1.0, 4, 0);
        records.insertPart(lineUUID, parts.at(fromPart), 0.0, 1, 0);
    }

    // Unlike make, this sets no expectation on failure, so a refused request returns an empty
    // pointer to the test.
    std::unique_ptr<BaseReport> makeFacing(const QString& page, const QString& kind = QStringLiteral("facing-pages")) {
        ReportRequest request;
        request.kind = kind;
        request.stripBoardDayUUID = dayUUID;
        request.scriptPage = page;
        request.printedAt = QDateTime(QDate(2025, 3, 3), QTime(19, 0));
        return std::move(ReportFactory::make(production(), request).report);
    }

    Record scene13{production().newRecord(QStringLiteral("tblScene"))};
    QStringList parts;
};

}  // namespace kestrix::test
