/*
 * Tests the script view of a ShotWindow, where camera lines are drawn in strips beside the script
 * parts and notes mark selected words. SetUp creates a document, adds scene 24 with three script
 * parts on page 3, and adds a strip board day. It then opens a ShotWindow on that day in "SHOT"
 * mode and adds scene 24 to the shot. A selector handler returns the fixture's code, so every line
 * click gets whatever line type the test set last. Tests click beside parts or drag across text,
 * grab the view as an image to check drawn pixels, and undo through the window's button or the
 * undo stack.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotScriptViewController.h"
#include "script/notes/DialogueNotesController.h"
#include "settings/UserDefaults.h"
#include "shots/ShotScriptView.h"
#include "shots/ShotWindow.h"
#include "shots/ShotWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

// A shot window over a scene of a heading and two paragraphs of action.
class ShotScriptViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(
            QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
            folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        document = std::make_unique<Document>(*app);
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Lines.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        const QString dayUUID = addSceneAndDay();
        window = std::make_unique<ShotWindow>(*document, *app, dayUUID, QStringLiteral("SHOT"));
        ASSERT_TRUE(window->controller().addSceneToShot(QStringLiteral("24")));
        // The lambda reads code through this when each click is handled, so changing code between
        // clicks changes the line type.
        window->scriptController().setSelectorHandler([this](CameraLineSelectorWindowController&) { return code; });
    }

    QString addSceneAndDay() {
        Production& production = *document->currentProduction();
        Record scene = production.newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("episodeUUID"), document->lastSelectedEpisodeUUID());
        scene.setValue(QStringLiteral("sceneNumber"), QStringLiteral("24"));
        scene.setValue(QStringLiteral("includedFlag"), 1);
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
        production.insert(scene);
        const std::pair<int, const char*> parts[] = {
            {1, "INT. KITCHEN - NIGHT"},
            {2, "The kettle screams. Nobody moves to take it off the stove, and the window steams over."},
            {2, "At last TESS stands."},
        };
        int order = 0;
        for (const auto& [type, text] : parts) {
            Record part = production.newRecord(QStringLiteral("tblScriptPart"));
            part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
            part.setValue(QStringLiteral("partType"), type);
            // pageOrder counts up from 1, so the parts keep the order listed above.
            part.setValue(QStringLiteral("pageOrder"), ++order);
            part.setValue(QStringLiteral("pageNumber"), QStringLiteral("3"));
            part.setValue(QStringLiteral("scriptText"), QString::fromLatin1(text));
            production.insert(part);
        }
        Record day = production.newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("stripBoardUUID"),
                     production.store().select(QStringLiteral("tblStripBoard")).first().uuid());
        day.setValue(QStringLiteral("title"), QStringLiteral("Day 1"));
        day.setValue(QStringLiteral("accountingDayNumber"), 1);
        production.insert(day);
        return day.uuid();
    }

    // A click on the first strip beside the middle of a part of the column.
    void clickStripBeside(int view) {
        const ScriptTextView& part = window->scriptController().column().views().at(view);
        // x 9 lies in the first strip. The pixel checks later in the file use the same x.
        QTest::mouseClick(window->scriptView(), Qt::LeftButton, {}, QPoint(9, int(part.frame.center().y())));
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    std::unique_ptr<Document> document;
    std::unique_ptr<ShotWindow> window;
    int code = linetypes::OnCamera;
};

TEST_F(ShotScriptViewTest, AClickBesideTheTextLinesItAndUndoTakesItBack) {
    ShotScriptViewController& script = window->scriptController();
    // The view starts with one strip and one text view for each of the three parts.
    ASSERT_EQ(script.stripCount(), 1);
    ASSERT_EQ(script.column().views().size(), 3);
    // The first click lines part 1 as on camera. code is then switched, so the click on part 2
    // gets an end-of-line type, and the strip ends with two parts.
    clickStripBeside(1);
    code = linetypes::EndOfLine;
    clickStripBeside(2);
    ASSERT_EQ(script.strip(0).sortedParts().size(), 2);

    const QImage image = window->scriptView()->grab().toImage();
    const double middle = script.column().views().at(1).frame.center().y();
    // At x 9, 10 pixels below the middle of part 1, the straight line is black. Beside the
    // heading, part 0, nothing black is drawn.
    EXPECT_EQ(image.pixelColor(9, int(middle) + 10), QColor(Qt::black));  // the straight line
    EXPECT_NE(image.pixelColor(9, int(script.column().views().at(0).frame.center().y())), QColor(Qt::black));

    auto* undo = window->findChild<QPushButton*>(QStringLiteral("undoLineChanges"));
    ASSERT_TRUE(undo->isEnabled());
    // Undo takes back the last line change, leaving one part on the strip.
    undo->click();
    EXPECT_EQ(script.strip(0).sortedParts().size(), 1);
}

TEST_F(ShotScriptViewTest, CoverageIsShownOnRequestAndSwitchedOffWhenACameraIsAdded) {
    auto* show = window->findChild<QCheckBox*>(QStringLiteral("showCoverage"));
    const int narrow = window->scriptView()->width();
    show->setChecked(true);
    EXPECT_TRUE(window->scriptController().showCoverage());
    // Turning coverage on widens the script view.
    EXPECT_GT(window->scriptView()->width(), narrow);
    window->findChild<QPushButton*>(QStringLiteral("addCamera"))->click();
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(window->scriptController().showCoverage());
    // Adding a camera turns coverage off and unchecks the box, and the view then has two strips.
    EXPECT_EQ(window->scriptController().stripCount(), 2);
}

TEST_F(ShotScriptViewTest, ADragSelectsWordsThatANoteMarksAndUndoRemoves) {
    ShotScriptViewController& script = window->scriptController();
    ShotScriptView* view = window->scriptView();
    const ScriptTextView& part = script.column().views().at(1);
    // Frames are measured from the column's left edge, so columnLeft is added to each x.
    const double left = script.columnLeft();
    const int y = int(part.frame.top() + 7);
    // "The kettle" is the first ten characters of the first line.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(left + part.frame.left() + 1), y));
    // Sent by hand so the move carries LeftButton as held. With 7.2 pixels a character, 10 * 7.2 +
    // 1 is 73, which ends the selection after character 10. The press at +1 starts it at 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(left + part.frame.left() + 10 * 7.2 + 1, y), QPointF(),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    ASSERT_EQ(view->selection().scriptPartUUID, part.scriptPartUUID);
    EXPECT_EQ(view->selection().from, 0);
    EXPECT_EQ(view->selection().to, 10);

    // The note stores the selected words, "The kettle". An action note paints the marked text in
    // (30, 90, 200), checked 20 pixels in and 14 below the top of the part.
    ASSERT_TRUE(view->addNoteOnSelection(int(DialogueNoteKind::Action), QStringLiteral("Steam everywhere")));
    const QList<DialogueNote> notes = view->notes().notesOfScriptPart(part.scriptPartUUID);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].record.text(QStringLiteral("selectedText")), QStringLiteral("The kettle"));
    const QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(int(left + part.frame.left() + 20), int(part.frame.top() + 14)), QColor(30, 90, 200));

    // Removing the note pushes an undo step named "Delete Action Note", and undoing it brings the
    // note back.
    ASSERT_TRUE(view->removeNotesOnSelection());
    EXPECT_TRUE(view->notes().notesOfScriptPart(part.scriptPartUUID).isEmpty());
    EXPECT_EQ(script.undoStack().undoText(), QStringLiteral("Delete Action Note"));
    script.undoStack().undo();
    EXPECT_EQ(view->notes().notesOfScriptPart(part.scriptPartUUID).size(), 1);
}

}  // namespace
