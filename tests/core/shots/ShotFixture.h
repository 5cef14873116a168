/*
 * Shared base fixture for the shot window tests. It creates a production file, keeps a clock in
 * `now` that tests move by hand, and hands each ShotWindowController services that read that clock
 * and a timecode computed from it. Helpers add shoot days and scenes, roll and cut with set
 * pauses, and read stored days, clips and one column of the window's take list. A window needs the
 * day UUID that addDay returns and a scene added with addScene before a scene can be put into its
 * shot.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "TestEnvironment.h"
#include "mail/MailHandoff.h"
#include "measures/TimecodeCalculator.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "shots/ShotWindowController.h"

namespace kestrix::test {

// A production with shoot days and scenes, a simulated clock and a
// time-of-day timecode at 25 fps, for driving the shot window.
class ShotFixture : public ::testing::Test {
protected:
    // The clock starts at 08:00:00 on 3 March 2025. A file that cannot be created throws, so the
    // test fails before its body runs.
    ShotFixture() : now(QDate(2025, 3, 3), QTime(8, 0, 0)) {
        document = env.create(QStringLiteral("Shots.kestrixss"));
        if (!document) throw std::runtime_error("no production");
    }

    Production& production() { return *document->currentProduction(); }
    QString episodeUUID() { return production().episodes().first().uuid(); }

    ShotWindowServices services() {
        // The first callable counts every reading in timecodeReadings, even one that yields
        // nothing. It returns an empty string while timecodeSet is false; otherwise it converts
        // the time of day to seconds with milliseconds (10:15:30.500 gives 36930.5) for the 25 fps
        // calculation.
        TimecodeSource timecode{[this](const QDateTime& instant) {
                                    ++timecodeReadings;
                                    if (!timecodeSet) return QString();
                                    return TimecodeCalculator::calc25FPS(instant.time().msecsSinceStartOfDay() / 1000.0);
                                },
                                [this] { return timecodeSet; }};
        // The clock callable returns the current `now`, so advance() moves what every open window
        // sees. The timecode's second callable reads timecodeSet on each call, so a test can
        // change it before opening a window.
        return {production(), env.ui, env.notifications, mail, [this] { return now; }, timecode};
    }

    std::unique_ptr<ShotWindowController> openWindow(const QString& dayUUID, const QString& shotType = QStringLiteral("SHOT"),
                                                     const QString& takeUUID = {}) {
        // The window opens on the given take, or with an empty take UUID when none is passed.
        auto window = std::make_unique<ShotWindowController>(services(), episodeUUID(), dayUUID, shotType);
        window->open(takeUUID);
        return window;
    }

    QString addDay(int number, const QDate& date) {
        // The day joins the production's first strip board; its title and all three day numbers
        // come from `number`.
        const QList<Record> blocks = production().store().select(QStringLiteral("tblStripBoard"));
        Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("stripBoardUUID"), blocks.first().uuid());
        day.setValue(QStringLiteral("title"), QStringLiteral("Day %1").arg(number));
        day.setValue(QStringLiteral("accountingDayNumber"), number);
        day.setValue(QStringLiteral("phaseDayNumber"), number);
        day.setValue(QStringLiteral("reportGroup"), number);
        // The shoot date is stored as ISO text, such as 2025-03-03.
        day.setValue(QStringLiteral("shootDate"), date.toString(Qt::ISODate));
        production().insert(day);
        return day.uuid();
    }

    Record addScene(const QString& number, bool withScript = true) {
        Record scene = production().newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        scene.setValue(QStringLiteral("episodeUUID"), episodeUUID());
        scene.setValue(QStringLiteral("sceneNumber"), number);
        scene.setValue(QStringLiteral("sceneHeading"), QStringLiteral("INT. KITCHEN - DAY"));
        scene.setValue(QStringLiteral("includedFlag"), 1);
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
        scene.setValue(QStringLiteral("scriptedEighths"), 8);
        production().insert(scene);
        // With withScript, one script part of type 1 carries the scene heading text.
        if (withScript) {
            Record part = production().newRecord(QStringLiteral("tblScriptPart"));
            part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
            part.setValue(QStringLiteral("partType"), 1);
            part.setValue(QStringLiteral("scriptText"), QStringLiteral("INT. KITCHEN - DAY"));
            production().insert(part);
        }
        return scene;
    }

    void setSetting(const char* key, const QString& value) {
        production().setSettingValue(value, QString::fromLatin1(key));
    }

    // Seconds become whole milliseconds, so 7.25 moves the clock 7250 ms; negative values move it
    // back.
    void advance(double seconds) { now = now.addMSecs(qint64(seconds * 1000.0)); }

    // Rolls `rollType` now and cuts `seconds` later.
    void rollAndCut(ShotWindowController& window, double seconds, int rollType = 1) {
        // The second press with the same roll type cuts. The 30 seconds after it separate this
        // take from the next roll, so with seconds at 12, successive rolls start 42 seconds apart.
        window.rollCamera(rollType);
        advance(seconds);
        window.rollCamera(rollType);
        advance(30);
    }

    Record day(const QString& uuid) { return *production().get(QStringLiteral("tblStripBoardDay"), uuid); }
    Record clip(const QString& uuid) { return *production().get(QStringLiteral("tblClip"), uuid); }

    // Lists one field of every take-list row, in the window's order.
    QStringList column(const ShotWindowController& window, const char* name) {
        QStringList values;
        for (const CompleteClip& row : window.takeList()) values << row.clip.text(QString::fromLatin1(name));
        return values;
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
    QDateTime now;
    MailHandoff mail{QStringLiteral("true")};
    // Counted by the timecode callable; tests compare it with the number of roll presses.
    int timecodeReadings = 0;
    // When false, the timecode source reports no timecode and gives empty text.
    bool timecodeSet = true;
};

}  // namespace kestrix::test
