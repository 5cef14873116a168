/*
 * Tests editing of a camera line through a strip's selector codes, mouse clicks, undo, copy and
 * paste, and the records behind them. Each test builds a setup from script scenes through
 * LiningFixture, places parts with applyCode at a view index and fraction, and compares partsOf()
 * text of the form "type@view:fraction". Answers to questions are queued on env.ui before the
 * command that asks them, and lastMessage reads back what was shown. Several tests check that a
 * command adds exactly one undo step when it changes the line and none otherwise.
 */
#include <gtest/gtest.h>

#include "LiningFixture.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotQueries.h"
#include "ui/Messages.h"

namespace kestrix::test {
namespace {

namespace lt = linetypes;

// A selector command at a part of the column: code, view index, fraction.
struct Click {
    // Selector code passed to applyCode, using the same numbers as the line types.
    int code;
    // Index into the column's views, in the order listed in the fixture's SetUp.
    int view;
    // Fraction of the way down the view; applyCode clamps values outside 0 to 1.
    double percentage;
};

// Converts expected part texts written as C strings into the QStringList that partsOf() returns.
QStringList texts(const QList<const char*>& values) {
    QStringList list;
    for (const char* value : values) list << QString::fromLatin1(value);
    return list;
}

class CameraLineEditing : public LiningFixture {
protected:
    // Scenes 1 to 3 give exactly ten views, and every view index in the tests below relies on this
    // order.
    void SetUp() override {
        newSetup({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // Views: 0 heading 1, 1 action, 2 MARA, 3 TOM, 4 heading 2, 5 action,
        // 6 heading 3, 7 action, 8 TOM, 9 CAPTAIN.
        ASSERT_EQ(script->column().views().size(), 10);
    }

    // Clicks run in list order, so later codes act on the parts earlier ones placed.
    void apply(const QList<Click>& clicks, int stripIndex = 0) {
        for (const Click& click : clicks) strip(stripIndex).applyCode(click.code, at(click.view, click.percentage));
    }

    // Sets the line style on the current camera's type record and saves it. Style 1 keeps one line
    // per setup, and style 2 lets a take above 1 have its own line.
    void setLineStyle(int lineStyle) {
        Record type = *production().get(QStringLiteral("tblCameraType"), strip().camera().cameraTypeUUID);
        type.setValue(QStringLiteral("lineStyle"), lineStyle);
        production().save(type);
    }

    // Returns an empty string when no message has been shown.
    QString lastMessage() { return env.ui.last() ? env.ui.last()->message : QString(); }
};

// Expected parts come back sorted by view and then fraction, whatever the click order, as the
// marks case shows. An end mark removes every part below it, code 50 removes everything from its
// point upward, and code 99 changes nothing.
TEST_F(CameraLineEditing, EachCodePlacesItsPartOrClearsTheLine) {
    const struct {
        const char* name;
        QList<Click> clicks;
        QList<const char*> parts;
    } cases[] = {
        {"on camera", {{1, 1, 0.5}}, {"1@1:0.5"}},
        {"off camera", {{2, 0, 0}}, {"2@0:0"}},
        {"dirty", {{3, 5, 0.25}}, {"3@5:0.25"}},
        {"wild track", {{13, 1, 0}}, {"13@1:0"}},
        {"marks",
         {{1, 0, 0},
          {5, 1, 0.5},
          {6, 0, 0.5},
          {7, 7, 1},
          {8, 1, 0.75},
          {9, 5, 0},
          {14, 5, 0.5},
          {15, 6, 0},
          {16, 7, 0},
          {17, 7, 0.5}},
         {"1@0:0", "6@0:0.5", "5@1:0.5", "8@1:0.75", "9@5:0", "14@5:0.5", "15@6:0", "16@7:0", "17@7:0.5", "7@7:1"}},
        {"end clears the line below it", {{1, 0, 0}, {2, 5, 0}, {3, 7, 0}, {4, 5, 0}}, {"1@0:0", "4@5:0"}},
        {"clear up from here", {{1, 0, 0}, {2, 5, 0}, {3, 7, 0}, {50, 5, 0}}, {"3@7:0"}},
        {"cancel", {{1, 0, 0}, {99, 5, 0}}, {"1@0:0"}},
        {"percentages kept within the part", {{1, 1, -0.5}, {2, 5, 1.5}}, {"1@1:0", "2@5:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first keeps each case independent of the one before.
        strip().applyCode(lt::ClearAll, at(0));
        apply(c.clicks);
        EXPECT_EQ(partsOf(), texts(c.parts));
    }
}

TEST_F(CameraLineEditing, MarksCarryTheCurrentTakeNumber) {
    // Each roll and cut advances the take, so two of them leave take 2 current.
    rollAndCut(*window, 10);
    rollAndCut(*window, 10);
    ASSERT_EQ(script->context().takeNumber, 2);
    apply({{6, 1, 0}, {1, 1, 0}, {7, 5, 0}});
    for (const Record& part : strip().sortedParts()) EXPECT_EQ(part.integer(QStringLiteral("takeNumber")), 2);
}

// The question depends on the line style and the take. A per-take setup on a take above 1 asks
// MESSAGE1016A, and every other case asks MESSAGE1016.
TEST_F(CameraLineEditing, ClearAllAsksByLineStyleAndTakeAndDoesWhatTheAnswerSays) {
    const struct {
        const char* name;
        int lineStyle;
        int takes;
        const char* answer;
        const char* message;
        int oldLineParts;
        int lines;
        int shownParts;
    } cases[] = {
        {"one line, yes", 1, 1, "YES", "MESSAGE1016", 0, 1, 0},
        {"one line, no", 1, 1, "NO", "MESSAGE1016", 2, 1, 2},
        {"one line on take 2, yes", 1, 2, "YES", "MESSAGE1016", 0, 1, 0},
        {"per take on take 1, yes", 2, 1, "YES", "MESSAGE1016", 0, 1, 0},
        {"per take on take 2, yes: a line for the take", 2, 2, "YES", "MESSAGE1016A", 2, 2, 0},
        {"per take on take 2, no: the whole line cleared", 2, 2, "NO", "MESSAGE1016A", 0, 1, 0},
        {"per take on take 2, cancel", 2, 2, "CANCEL", "MESSAGE1016A", 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLineStyle(c.lineStyle);
        newSetup({QStringLiteral("1")});
        // Rolls only when more than one take is wanted, and then as many times as there are takes,
        // so the current take equals c.takes.
        for (int roll = 0; c.takes > 1 && roll < c.takes; ++roll) rollAndCut(*window, 5);
        apply({{1, 0, 0}, {2, 1, 0}});
        const QString oldLine = strip().cameraLine()->uuid();
        const int undoSteps = script->undoStack().count();
        env.ui.answerButton(QString::fromLatin1(c.answer));
        strip().applyCode(lt::ClearAll, at(0));
        EXPECT_EQ(lastMessage(), Messages::text(c.message));
        EXPECT_EQ(CameraLineRecords(production()).partsOfLine(oldLine).size(), c.oldLineParts);
        EXPECT_EQ(CameraLineRecords(production()).linesOfCamera(strip().cameraUUID()).size(), c.lines);
        EXPECT_EQ(strip().sortedParts().size(), c.shownParts);
        // Only a cancel, or a "no" on a one-line style, leaves the line untouched and so adds no
        // undo step.
        const bool changed = QString::fromLatin1(c.answer) != QStringLiteral("CANCEL") &&
                             !(c.lineStyle == 1 && QString::fromLatin1(c.answer) == QStringLiteral("NO"));
        EXPECT_EQ(script->undoStack().count(), undoSteps + (changed ? 1 : 0));
    }
}

// With per-take lines, take 3 has no line of its own and falls back to take 2's, the latest
// earlier one. Take 1 falls back to the setup's line, which is still empty.
TEST_F(CameraLineEditing, ANewTakeStartsNoLineAndAStripShowsTheLatestEarlierLine) {
    setLineStyle(2);
    newSetup({QStringLiteral("1")});
    rollAndCut(*window, 5);
    rollAndCut(*window, 5);  // take 2
    const int lines = count(QStringLiteral("tblCameraLine"));
    env.ui.answerButton(QStringLiteral("YES"));
    strip().applyCode(lt::ClearAll, at(0));  // a line for take 2
    apply({{2, 1, 0}});
    rollAndCut(*window, 5);  // take 3 shows take 2's line
    // Only the "yes" on take 2 created a line record.
    EXPECT_EQ(count(QStringLiteral("tblCameraLine")), lines + 1);
    EXPECT_EQ(partsOf(), QStringList{QStringLiteral("2@1:0")});
    window->takePrevious();
    window->takePrevious();  // take 1 shows the line of the whole setup
    EXPECT_TRUE(partsOf().isEmpty());
}

// Every click lands at the start of view 3, TOM's speech in scene 1, and always asks MESSAGE126
// whether to repeat on his later speeches. The only later TOM speech is view 8, so "yes" repeats
// there.
TEST_F(CameraLineEditing, DialogueRepeatsOnTheCharactersLaterSpeechesUpToTheEndMark) {
    const struct {
        const char* name;
        QList<Click> before;
        int code;
        const char* answer;
        QList<const char*> parts;
    } cases[] = {
        {"yes: later speeches, the line continuing after each",
         {{2, 0, 0}, {1, 7, 0}},
         3,
         "YES",
         {"2@0:0", "3@3:0", "1@7:0", "3@8:0", "1@9:0"}},
        {"no: only the click", {{2, 0, 0}, {1, 7, 0}}, 3, "NO", {"2@0:0", "3@3:0", "1@7:0"}},
        {"stops at the end mark below", {{2, 0, 0}, {4, 5, 0}}, 1, "YES", {"2@0:0", "1@3:0", "4@5:0"}},
        {"a segment at the top of the next part is kept",
         {{2, 0, 0}, {2, 9, 0}},
         1,
         "YES",
         {"2@0:0", "1@3:0", "1@8:0", "2@9:0"}},
        {"parts inside the later speech are replaced",
         {{2, 0, 0}, {2, 8, 0.5}},
         1,
         "YES",
         {"2@0:0", "1@3:0", "1@8:0", "2@9:0"}},
        {"eye lines repeat as marks", {{1, 0, 0}}, 11, "YES", {"1@0:0", "11@3:0", "11@8:0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strip().applyCode(lt::ClearAll, at(0));
        apply(c.before);
        env.ui.answerButton(QString::fromLatin1(c.answer));
        strip().applyCode(c.code, at(3, 0));
        EXPECT_EQ(lastMessage(), Messages::text("MESSAGE126"));
        EXPECT_EQ(partsOf(), texts(c.parts));
    }
}

// The expected types follow the table below. With nothing above, view 0 gets 0, and view 7, where
// the on-camera part sits at its own start, also gets 0. Views 5 and 6 continue the dirty segment
// past the wild track at view 5.
TEST_F(CameraLineEditing, LineTypeToContinueFollowsTheNearestSegmentAbove) {
    apply({{2, 0, 0}, {3, 1, 0.5}, {13, 5, 0}, {1, 7, 0}});
    const struct {
        int view;
        int type;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {5, 3}, {6, 3}, {7, 0}, {8, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(strip().lineTypeToContinueForScriptPart(at(c.view).scriptPartUUID), c.type) << c.view;
    strip().applyCode(lt::ClearAll, at(0));
    // With no parts at all, on camera is the default.
    EXPECT_EQ(strip().lineTypeToContinueForScriptPart(at(5).scriptPartUUID), lt::OnCamera);
}

// Code 0 and the clear-up code 50 count as commands too. Queuing "yes" before each click answers
// any question a command raises.
TEST_F(CameraLineEditing, UndoPutsEachCommandBackExactlyInOneStep) {
    const QList<Click> clicks = {{1, 0, 0}, {2, 1, 0.5}, {6, 5, 0}, {4, 7, 0.5}, {50, 1, 0}, {0, 0, 0}};
    QList<CameraLineSnapshot> states{strip().sendToUndo()};
    for (const Click& click : clicks) {
        env.ui.answerButton(QStringLiteral("YES"));
        ASSERT_TRUE(strip().applyCode(click.code, at(click.view, click.percentage))) << click.code;
        states << strip().sendToUndo();
    }
    ASSERT_EQ(script->undoStack().count(), clicks.size());
    EXPECT_EQ(script->undoStack().undoText(), QStringLiteral("Line Changes"));
    // Undoing from the last step back must match each earlier snapshot in turn. Redoing forward
    // must then reproduce them again.
    for (int i = int(clicks.size()) - 1; i >= 0; --i) {
        ASSERT_TRUE(script->undo());
        EXPECT_TRUE(CameraLineRecords::sameContents(strip().sendToUndo(), states[i])) << "after undoing step " << i;
    }
    for (int i = 1; i <= clicks.size(); ++i) {
        ASSERT_TRUE(script->redo());
        EXPECT_TRUE(CameraLineRecords::sameContents(strip().sendToUndo(), states[i])) << "after redoing step " << i;
    }
}

// Clicks are in strip coordinates, which start under the label, so the view's centre is shifted up
// by the label height. A click in the label area opens camera settings and a click at x 12 is off
// the line column.
TEST_F(CameraLineEditing, ClicksPickThePartUnderThePointAndOnlyTheLineColumnCounts) {
    QString settingsFor;
    int selectorCalls = 0;
    script->setSettingsHandler([&](const QString& cameraUUID) { settingsFor = cameraUUID; });
    script->setSelectorHandler([&](CameraLineSelectorWindowController& selector) {
        ++selectorCalls;
        EXPECT_EQ(selector.windowTitle(), QStringLiteral("Select Camera Line Part"));
        // An x far past the text is clamped to the view's width, as linkAtX shows below.
        selector.placeHere(QPointF(5000, 3));  // kept within the part's text
        return int(lt::OnCamera);
    });
    const ScriptTextView& action = script->column().views().at(1);
    const double middle = action.frame.center().y() - CameraLineDrawing::kLabelHeight;

    EXPECT_TRUE(strip().mouseDown(QPointF(5, 10)));
    EXPECT_EQ(settingsFor, strip().cameraUUID());
    EXPECT_FALSE(strip().mouseDown(QPointF(12, middle)));
    EXPECT_EQ(selectorCalls, 0);
    EXPECT_TRUE(strip().mouseDown(QPointF(5, middle)));
    ASSERT_EQ(partsOf(), QStringList{QStringLiteral("1@1:0.5")});
    const Record part = strip().sortedParts().first();
    EXPECT_EQ(part.text(QStringLiteral("linkScriptPartUUID")), action.scriptPartUUID);
    EXPECT_EQ(part.real(QStringLiteral("linkAtX")), action.frame.width());
    EXPECT_EQ(part.real(QStringLiteral("linkAtY")), 3.0);
}

// A user not in the main unit's participants is refused without a part being placed. Adding the
// membership lets the same click succeed.
TEST_F(CameraLineEditing, AUserOutsideTheDaysUnitCannotLine) {
    Record outsider = production().newRecord(QStringLiteral("tblParticipant"));
    outsider.setValue(QStringLiteral("productionUUID"), production().productionUUID());
    production().insert(outsider);
    const std::optional<Record> creator = production().currentUser();
    production().setCurrentUser(outsider);
    script->setSelectorHandler([](CameraLineSelectorWindowController&) { return int(lt::OnCamera); });
    const double y = script->column().views().at(1).frame.center().y() - CameraLineDrawing::kLabelHeight;
    EXPECT_FALSE(strip().mouseDown(QPointF(5, y)));
    EXPECT_TRUE(partsOf().isEmpty());

    Record membership = production().newRecord(QStringLiteral("tblUnitParticipant"));
    membership.setValue(QStringLiteral("unitUUID"), production().mainUnitUUID());
    membership.setValue(QStringLiteral("participantUUID"), outsider.uuid());
    production().insert(membership);
    EXPECT_TRUE(strip().mouseDown(QPointF(5, y)));
    EXPECT_EQ(partsOf().size(), 1);
    // Restores the original user so later tests run as the creator.
    production().setCurrentUser(creator);
}

// Paste fails with MESSAGE152 both when nothing is copied and when the copied line covers a scene
// the new setup lacks.
TEST_F(CameraLineEditing, PasteReplacesTheStripsPartsInTheSharedScenes) {
    apply({{1, 0, 0}, {6, 1, 0}, {2, 5, 0}, {3, 7, 0}});
    strip().applyCode(lt::Copy, at(0));
    newSetup({QStringLiteral("2"), QStringLiteral("3")});
    // Views now: 0 heading 2, 1 action, 2 heading 3, 3 action, 4 TOM, 5 CAPTAIN.
    rollAndCut(*window, 5);
    rollAndCut(*window, 5);
    apply({{2, 0, 0}, {1, 4, 0}});
    script->setCopiedLine({});
    EXPECT_FALSE(strip().applyCode(lt::Paste, at(0)));
    EXPECT_EQ(lastMessage(), Messages::text("MESSAGE152"));

    newSetup({QStringLiteral("1")});
    strip().applyCode(lt::Copy, at(0));
    const ShotScriptViewController::CopiedLine copied = script->copiedLine();
    newSetup({QStringLiteral("2"), QStringLiteral("3")});
    apply({{2, 0, 0}, {1, 4, 0}});
    script->setCopiedLine(copied);
    // The first setup's scene 1 is not in this one.
    EXPECT_FALSE(strip().applyCode(lt::Paste, at(0)));
    EXPECT_EQ(lastMessage(), Messages::text("MESSAGE152"));
}

// Parts from the scenes shared by both setups replace the new strip's parts, with views
// renumbered. Old views 4 to 9 become new views 0 to 5, and the scene 1 part is dropped.
TEST_F(CameraLineEditing, PastedTakeMarksTakeTheCurrentTake) {
    apply({{1, 0, 0}, {6, 4, 0.5}, {2, 5, 0}, {3, 7, 0}, {7, 7, 0.5}});
    strip().applyCode(lt::Copy, at(0));
    newSetup({QStringLiteral("2"), QStringLiteral("3")});
    rollAndCut(*window, 5);
    rollAndCut(*window, 5);
    apply({{2, 0, 0.5}, {1, 4, 0}});
    ASSERT_TRUE(strip().applyCode(lt::Paste, at(0)));
    // For example, the take start at old view 4, 0.5 lands at new view 0, 0.5, and the dirty part
    // at old view 7 lands at new view 3.
    EXPECT_EQ(partsOf(), texts({"6@0:0.5", "2@1:0", "3@3:0", "7@3:0.5"}));
    for (const Record& part : strip().sortedParts()) {
        const int type = int(part.integer(QStringLiteral("lineType")));
        if (type == lt::TakeStarts || type == lt::TakeEnds) {
            EXPECT_EQ(part.integer(QStringLiteral("takeNumber")), 2);
        }
    }
    // The whole paste is undone in one step, bringing back the strip's own two parts.
    EXPECT_TRUE(script->undo());
    EXPECT_EQ(partsOf(), texts({"2@0:0.5", "1@4:0"}));
}

// The trigger makes every part insert fail. The end mark has already cleared the parts below it
// before failing, so the line must be rolled back.
TEST_F(CameraLineEditing, AFailedCommandLeavesTheLineAsItWasAndSaysWhere) {
    apply({{1, 0, 0}, {2, 5, 0}, {3, 7, 0}});
    const CameraLineSnapshot before = strip().sendToUndo();
    const int undoSteps = script->undoStack().count();
    production().database().execute(QStringLiteral(
        "CREATE TRIGGER refuseParts BEFORE INSERT ON tblCameraLinePart BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_FALSE(strip().applyCode(lt::EndOfLine, at(1, 0.5)));  // would clear below, then fails to place the end
    ASSERT_TRUE(env.ui.last());
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Error"));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("Shot Window, mouseDown")))
        << lastMessage().toStdString();
    // Neither the parts nor the undo stack keep anything from the failed command.
    EXPECT_TRUE(CameraLineRecords::sameContents(strip().sendToUndo(), before));
    EXPECT_EQ(script->undoStack().count(), undoSteps);
    // Dropping the trigger keeps the shared database usable for other tests.
    production().database().execute(QStringLiteral("DROP TRIGGER refuseParts"));
}

// The sound strip of a wild track window is titled WT, and its first drawn primitive, the label,
// carries that text.
TEST_F(CameraLineEditing, AWildTracksSoundLineIsLabelledWT) {
    auto wildTracks = openWindow(dayUUID, QStringLiteral("Wild Track"));
    ShotScriptViewController sound(production(), env.ui);
    sound.load(ShotScriptViewController::contextOf(*wildTracks));
    ASSERT_EQ(sound.stripCount(), 1);
    EXPECT_EQ(sound.strip(0).title(), QStringLiteral("WT"));
    EXPECT_TRUE(sound.context().isWildTrack);
    QStringList links;
    EXPECT_EQ(sound.strip(0).drawCameraLine(links).first().text, QStringLiteral("WT"));
}

// The inserted part points at a script part UUID that is in no view, so it is neither listed nor
// drawn.
TEST_F(CameraLineEditing, APartOutsideTheColumnIsNeitherDrawnNorLost) {
    apply({{1, 0, 0}});
    const Record orphan = CameraLineRecords(production())
                              .insertPart(strip().cameraLine()->uuid(), RecordStore::newUuid(), 0.5, lt::OffCamera, 1);
    script->refresh();
    EXPECT_EQ(partsOf(), QStringList{QStringLiteral("1@0:0")});
    QStringList links;
    EXPECT_FALSE(strip().drawCameraLine(links).isEmpty());
    // An end mark at the top and a clear-up from the bottom remove every visible part, yet the
    // orphan record must survive.
    apply({{4, 0, 0}, {50, 9, 1}});
    EXPECT_TRUE(partsOf().isEmpty());
    EXPECT_TRUE(production().get(QStringLiteral("tblCameraLinePart"), orphan.uuid()).has_value());
}

// Parts are tied to script parts by UUID, so an identical reimport must leave them on the same
// views and fractions.
TEST_F(CameraLineEditing, LinesStayOnTheirWordsThroughAnIdenticalReimport) {
    apply({{1, 0, 0}, {2, 3, 0.5}, {4, 8, 1}});
    const QStringList before = partsOf();
    importNightFerry();
    script->follow(*window);
    EXPECT_EQ(partsOf(), before);
}

// One extension is expected for each scene end the line still runs through.
TEST_F(CameraLineEditing, ExtensionsFollowFromTheParts) {
    const struct {
        const char* name;
        QList<Click> clicks;
        int extensions;
    } cases[] = {
        {"running through both scene ends", {{1, 0, 0}}, 2},
        {"ended in scene 2", {{1, 0, 0}, {4, 5, 0.5}}, 1},
        {"starting in scene 3", {{1, 7, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strip().applyCode(lt::ClearAll, at(0));
        apply(c.clicks);
        EXPECT_EQ(strip().extensions().size(), c.extensions);
    }
}

}  // namespace
}  // namespace kestrix::test
