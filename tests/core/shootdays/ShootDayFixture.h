/*
 * Sets up a production file, a settable clock and a recording mail command for shoot-day tests.
 * SetUp creates the file in the TestEnvironment and writes a shell script that appends every
 * argument list it receives to mail.log. It builds a MailHandoff that waits for that script, so a
 * mail is fully logged when send returns. Days are added through AddShootDayController, while
 * scenes, shots, clips and report-group members are inserted straight into the production. Books
 * made by newDayBook share env.ui, env.notifications, the mail handoff and the now clock, and
 * mailsHandedOver reads the log back one invocation at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <memory>

#include "TestEnvironment.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/ShootDaySchedule.h"
#include "shootdays/ShootDaysViewController.h"

namespace kestrix::test {

// A production file with helpers that build shoot days, scenes, shots and
// clips the way the windows do, a settable clock and a mail command that
// records what it is handed.
class ShootDayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("Film.kestrixss"));
        ASSERT_TRUE(document);
        // The script must exist before the MailHandoff that points at it is used.
        writeMailRecorder();
        mail = std::make_unique<MailHandoff>(env.path(QStringLiteral("record-mail.sh")),
                                             MailHandoff::Launch::WaitForFinish);
    }

    Production& production() { return *document->currentProduction(); }

    // A fresh production in its own file, for each case of a table.
    void startNewProduction(const QString& name) {
        // The old document is released before the new one is created.
        document.reset();
        document = env.create(name);
        ASSERT_TRUE(document);
        // The group UUID belonged to the old production, so the next recipient creates a new group
        // in the new one.
        cameraWrapGroup.clear();
    }
    ShootDaySchedule schedule() { return ShootDaySchedule(production()); }
    QString mainUnit() { return production().mainUnitUUID(); }
    // Takes the first active strip board of the main unit, so the production must have at least
    // one.
    QString mainBlock() { return schedule().activeStripBoardsForUnit(mainUnit()).first().uuid(); }

    static QDate date(const char* isoDate) { return QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate); }

    std::unique_ptr<ShootDaysViewController> newDayBook() {
        // The clock lambda reads now on each call, so tests can move the time after the book is
        // made; the book must not outlive the fixture.
        auto book = std::make_unique<ShootDaysViewController>(production(), env.ui, env.notifications, *mail,
                                                              [this] { return now; });
        // Loads the day list so the book has rows before a day is selected.
        book->refreshShootDays();
        return book;
    }

    // Adds a day through the add-day window's rules; "" when refused.
    QString addDay(const char* isoDate, const QString& blockUUID = {}) {
        AddShootDayController adding(production(), env.ui, env.notifications);
        // An empty block means the main block, and the unit is read from the block so the day
        // lands in that block's unit.
        const QString block = blockUUID.isEmpty() ? mainBlock() : blockUUID;
        const QString unit = schedule().stripBoard(block)->text(QStringLiteral("unitUUID"));
        return adding.save({date(isoDate), unit, block}).stripBoardDayUUID;
    }

    // Dereferences without a check, so the day must still be found; a deleted day still is.
    Record day(const QString& uuid) { return *schedule().day(uuid); }
    QString title(const QString& uuid) { return day(uuid).text(QStringLiteral("title")); }
    int integer(const QString& uuid, const char* column) { return int(day(uuid).integer(QString::fromLatin1(column))); }
    // Saves straight to the record, skipping the book's title checks, so tests can set up clashing
    // titles.
    void setTitle(const QString& uuid, const QString& text) {
        Record found = day(uuid);
        found.setValue(QStringLiteral("title"), text);
        production().save(found);
    }

    QString addUnit(const QString& unitTitle) {
        Record unit = production().newRecord(QStringLiteral("tblUnit"));
        unit.setValue(QStringLiteral("title"), unitTitle);
        unit.setValue(QStringLiteral("sortOrder"), 5);
        production().insert(unit);
        return unit.uuid();
    }

    QString addBlock(const QString& unitUUID, const QString& blockTitle) {
        Record block = production().newRecord(QStringLiteral("tblStripBoard"));
        block.setValue(QStringLiteral("unitUUID"), unitUUID);
        block.setValue(QStringLiteral("title"), blockTitle);
        block.setValue(QStringLiteral("activeFlag"), 1);
        block.setValue(QStringLiteral("sortOrder"), 9);
        production().insert(block);
        return block.uuid();
    }

    QString addScene(const QString& number, int scriptedEighths, int estimatedSeconds) {
        Record scene = production().newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        scene.setValue(QStringLiteral("episodeUUID"), production().episodes().first().uuid());
        scene.setValue(QStringLiteral("sceneNumber"), number);
        scene.setValue(QStringLiteral("scriptedEighths"), scriptedEighths);
        scene.setValue(QStringLiteral("estimatedRunningTime"), estimatedSeconds);
        scene.setValue(QStringLiteral("includedFlag"), 1);
        scene.setValue(QStringLiteral("currentVersionFlag"), 1);
        // Scenes sort by their number, and a non-numeric number sorts as 0.
        scene.setValue(QStringLiteral("sortOrder"), number.toInt());
        production().insert(scene);
        return scene.uuid();
    }

    Record scene(const QString& uuid) { return *production().get(QStringLiteral("tblScene"), uuid); }

    // An empty scene list makes a shot linked to no scene.
    QString addShot(const QString& dayUUID, const QString& slate, const QStringList& sceneUUIDs,
                    const QString& shotType = QStringLiteral("Regular")) {
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        shot.setValue(QStringLiteral("episodeUUID"), production().episodes().first().uuid());
        shot.setValue(QStringLiteral("shotType"), shotType);
        shot.setValue(QStringLiteral("slates"), slate);
        production().insert(shot);
        for (const QString& sceneUUID : sceneUUIDs) {
            Record shotScene = production().newRecord(QStringLiteral("tblShotScene"));
            shotScene.setValue(QStringLiteral("shotUUID"), shot.uuid());
            shotScene.setValue(QStringLiteral("sceneUUID"), sceneUUID);
            production().insert(shotScene);
        }
        return shot.uuid();
    }

    // A take of the shot with one clip on camera A; returns the clip's UUID.
    QString addClip(const QString& shotUUID, int takeNumber, const QString& startDateTime) {
        // Builds the chain take, camera, camera setting, take-camera setting and clip; each call
        // adds a new camera.
        Record take = insert(QStringLiteral("tblTake"),
                             {{QStringLiteral("shotUUID"), shotUUID}, {QStringLiteral("takeNumber"), takeNumber}});
        Record camera = insert(QStringLiteral("tblCamera"), {{QStringLiteral("shotUUID"), shotUUID}});
        Record setting = insert(QStringLiteral("tblCameraSetting"), {{QStringLiteral("cameraUUID"), camera.uuid()}});
        Record takeSetting =
            insert(QStringLiteral("tblTakeCameraSetting"),
                   {{QStringLiteral("takeUUID"), take.uuid()}, {QStringLiteral("cameraSettingUUID"), setting.uuid()}});
        return insert(QStringLiteral("tblClip"), {{QStringLiteral("takeCameraSettingUUID"), takeSetting.uuid()},
                                                  {QStringLiteral("clipNumber"), QString::number(takeNumber)},
                                                  {QStringLiteral("startDateTime"), startDateTime}})
            .uuid();
    }

    Record insert(const QString& table, const QList<std::pair<QString, QVariant>>& values) {
        Record record = production().newRecord(table);
        // Values are set in list order before the single insert.
        for (const auto& [column, value] : values) record.setValue(column, value);
        production().insert(record);
        // Returned after the insert so callers can use its UUID.
        return record;
    }

    int count(const char* table, const QString& where = QStringLiteral("DeletedFlag = 0"),
              const QVariantList& values = {}) {
        // The default filter counts only rows whose DeletedFlag is 0.
        return production().store().count(QString::fromLatin1(table), where, values);
    }

    // A participant in the report group that receives the camera-wrap report.
    QString addCameraWrapRecipient(const QString& firstName, const QString& email) {
        // The group and its link to the report are created once, on the first recipient; later
        // recipients join the same group.
        if (cameraWrapGroup.isEmpty()) {
            cameraWrapGroup =
                insert(QStringLiteral("tblKestrixReportGroup"), {{QStringLiteral("title"), QStringLiteral("Camera")}})
                    .uuid();
            insert(QStringLiteral("tblKestrixReportGroupReport"),
                   {{QStringLiteral("kestrixReportGroupUUID"), cameraWrapGroup},
                    {QStringLiteral("kestrixReportUUID"), QStringLiteral("KESTRIX0-0000-0102-94c3-4d5f896b19e9")}});
        }
        // Blank or empty addresses are stored as given, and leaving them out is up to the mail
        // hand-off.
        const Record participant =
            insert(QStringLiteral("tblParticipant"), {{QStringLiteral("firstName"), firstName},
                                                      {QStringLiteral("lastName"), QStringLiteral("Crew")},
                                                      {QStringLiteral("emailAddress"), email}});
        insert(QStringLiteral("tblKestrixReportGroupParticipant"),
               {{QStringLiteral("kestrixReportGroupUUID"), cameraWrapGroup},
                {QStringLiteral("participantUUID"), participant.uuid()}});
        return participant.uuid();
    }

    // The argument lists of every hand-off to the mail command, in order.
    QList<QStringList> mailsHandedOver() const {
        QList<QStringList> mails;
        const QString log = QString::fromUtf8(TestEnvironment::bytes(env.path(QStringLiteral("mail.log"))));
        // Each invocation ends with the separator printed after the argument loop, and skipping
        // empty parts drops the empty piece after the last one.
        for (const QString& invocation : log.split(QChar(0x1e), Qt::SkipEmptyParts)) {
            // Every argument is followed by a separator, so the split always ends with an empty
            // piece, which is removed.
            QStringList arguments = invocation.split(QChar(0x1f));
            arguments.removeLast();  // after the last separator
            mails << arguments;
        }
        return mails;
    }

    QDateTime at(const char* isoDate, int hour, int minute, int second = 0) {
        // No time zone is given, so this is local time.
        return QDateTime(date(isoDate), QTime(hour, minute, second));
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
    std::unique_ptr<MailHandoff> mail;
    // The default clock falls on 2024-05-03 at 18:30:10, the date the clock tests use.
    QDateTime now = QDateTime(QDate(2024, 5, 3), QTime(18, 30, 10));
    QString cameraWrapGroup;

private:
    void writeMailRecorder() {
        QFile script(env.path(QStringLiteral("record-mail.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Arguments and invocations end with the control bytes \037 and \036 instead of newlines,
        // so a mail body with line breaks stays one argument. The >> appends, so the log keeps
        // every hand-off in order.
        script.write(
            "#!/bin/sh\n"
            "log=\"$(dirname \"$0\")/mail.log\"\n"
            "for argument in \"$@\"; do printf '%s\\037' \"$argument\" >> \"$log\"; done\n"
            "printf '\\036' >> \"$log\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

}  // namespace kestrix::test
