#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "../../shots/ShotFixture.h"
#include "../readers/ReaderTestFiles.h"
#include "model/RecordStore.h"
#include "script/import/ImportParsedScript.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotScriptViewController.h"
#include "script/readers/FountainReader.h"
#include "script/revisions/ScriptRevisions.h"

namespace kestrix::test {

// The "Night Ferry" script imported into a production with one shoot day,
// and a shot window whose script column is lined through the controllers.
class LiningFixture : public ShotFixture {
protected:
    LiningFixture() {
        importNightFerry();
        dayUUID = addDay(1, QDate(2025, 3, 3));
    }

    void importNightFerry() {
        const ScriptReadResult read =
            FountainReader::read(fileBytes(ownFixture(QStringLiteral("night-ferry.fountain"))));
        ImportRequest request;
        request.script = read.script;
        request.episodeUUID = episodeUUID();
        request.scriptRevisionUUID = ScriptRevisions(production(), episodeUUID()).emptyRevision({}).uuid();
        const ImportResult result = ImportParsedScript(production(), request).run();
        ASSERT_TRUE(result.succeeded) << result.failureReason.toStdString();
    }

    // A new setup over the scenes, followed by a script view.
    void newSetup(const QStringList& scenes) {
        if (!window) {
            window = openWindow(dayUUID);
        } else {
            env.ui.answerButton(QStringLiteral("No"));
            window->setupNewShot();
        }
        for (const QString& scene : scenes) ASSERT_TRUE(window->addSceneToShot(scene)) << scene.toStdString();
        if (!script) script = std::make_unique<ShotScriptViewController>(production(), env.ui);
        script->follow(*window);
    }

    CameraLineViewController& strip(int index = 0) { return script->strip(index); }

    // The point of a part of the column, by its index there.
    CameraLineViewController::Point at(int viewIndex, double percentage = 0) {
        return {script->column().views().at(viewIndex).scriptPartUUID, percentage};
    }
    int viewIndexOf(const QString& scriptPartUUID) { return script->column().indexOfScriptPart(scriptPartUUID); }

    // The strip's parts as "type@view:percent" in line order.
    QStringList partsOf(int stripIndex = 0) {
        QStringList shown;
        for (const Record& part : script->strip(stripIndex).sortedParts())
            shown << QStringLiteral("%1@%2:%3")
                         .arg(part.integer(QStringLiteral("lineType")))
                         .arg(viewIndexOf(part.text(QStringLiteral("scriptPartUUIDStart"))))
                         .arg(part.real(QStringLiteral("scriptPartPercentage")));
        return shown;
    }

    int count(const QString& table) { return production().store().count(table); }

    QString dayUUID;
    std::unique_ptr<ShotWindowController> window;
    std::unique_ptr<ShotScriptViewController> script;
};

}  // namespace kestrix::test
