/*
 * Tests how ShootDaysViewController edits clock times, the title, meals, weather and notes on one
 * shoot day, including the camera-wrap mail it hands to the fixture's recording mail command.
 * SetUp adds a single day on 2024-05-03 and opens a book on it. Tests move the fixture clock by
 * assigning now, which the book reads each time it records a time. Stored times are compared in
 * MeasureText's transport form, and displayed times in its localized form of the stored string.
 */
#include "ShootDayFixture.h"
#include "measures/MeasureText.h"
#include "shootdays/ClockTimeFields.h"
#include "ui/Messages.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

class ShootDayClock : public test::ShootDayFixture {
protected:
    void SetUp() override {
        ShootDayFixture::SetUp();
        dayUUID = addDay("2024-05-03");
        book = newDayBook();
        book->setCurrentlyEditingShootDay(dayUUID);
    }
    // Reads the column straight from the day record, bypassing the book's display formatting.
    QString stored(const QString& column) { return day(dayUUID).text(column); }
    static QString transport(const QDateTime& instant) {
        return MeasureText::timeStringForTransportingFromDate(instant);
    }

    QString dayUUID;
    std::unique_ptr<ShootDaysViewController> book;
};

TEST_F(ShootDayClock, EveryClockTimeIsStampedWithTheMinuteOfTheClock) {
    // The clock's seconds are dropped, so 12:41:37 is stored as 12:41.
    now = at("2024-05-03", 12, 41, 37);
    // Each field in ClockTimeFields goes through the same recording path, so a new field is
    // covered without changing the test.
    for (const ClockTimeField& field : ClockTimeFields::all()) {
        book->recordTime(field.column);
        EXPECT_EQ(stored(field.column), transport(at("2024-05-03", 12, 41))) << field.column.toStdString();
        EXPECT_EQ(book->displayedTime(field.column), MeasureText::localizedTimeFromString(stored(field.column)));
    }
}

TEST_F(ShootDayClock, TypedTimesAreReadOnTheDaysDateAndInvalidOnesChangeNothing) {
    struct Case {
        const char* typed;
        bool accepted;
        QTime storedTime;  // when accepted; null for a cleared field
    };
    // Accepted times are read on the day's date, and a.m./p.m. and dotted forms are parsed (7.15
    // p.m. becomes 19:15). An hour of 25 or a word is refused, and empty text clears the field.
    const Case cases[] = {
        {"6:30am", true, QTime(6, 30)}, {"18:45", true, QTime(18, 45)},     {"25:10", false, {}},
        {"lunch", false, {}},           {"7.15 p.m.", true, QTime(19, 15)}, {"", true, {}},
    };
    const QString column = QStringLiteral("crewCallTime");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Captured per case, so a refusal is checked against whatever the earlier accepted case
        // stored.
        const QString before = stored(column);
        // Cleared so that last() can only be a message raised by this entry.
        env.ui.clear();
        EXPECT_EQ(book->enterTime(column, QString::fromLatin1(c.typed)), c.accepted);
        if (!c.accepted) {
            ASSERT_NE(env.ui.last(), nullptr);
            EXPECT_EQ(env.ui.last()->kind, QStringLiteral("popover"));
            EXPECT_EQ(env.ui.last()->title, QStringLiteral("Time"));
            EXPECT_EQ(env.ui.last()->message, QStringLiteral("You have entered an invalid time."));
            EXPECT_EQ(stored(column), before);
        } else if (c.storedTime.isNull()) {
            EXPECT_EQ(stored(column), QString());
        } else {
            EXPECT_EQ(stored(column), transport(QDateTime(date("2024-05-03"), c.storedTime)));
        }
    }
}

TEST_F(ShootDayClock, CameraWrapIsMailedOncePerChangedTime) {
    addCameraWrapRecipient(QStringLiteral("Dana"), QStringLiteral("dana@example.org"));
    addCameraWrapRecipient(QStringLiteral("Noel"), QString());  // no address: not a recipient
    // Both recordings fall in minute 19:02, so the stored time does not change and only one mail
    // goes out.
    now = at("2024-05-03", 19, 2, 5);
    book->recordTime(ClockTimeFields::kCameraWrap);
    now = at("2024-05-03", 19, 2, 50);  // the same minute
    book->recordTime(ClockTimeFields::kCameraWrap);
    ASSERT_EQ(mailsHandedOver().size(), 1);
    // Moving to 19:04 changes the stored time and sends a second mail.
    now = at("2024-05-03", 19, 4, 0);
    book->recordTime(ClockTimeFields::kCameraWrap);

    const QList<QStringList> mails = mailsHandedOver();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(stored(ClockTimeFields::kCameraWrap), transport(at("2024-05-03", 19, 4)));
    const QStringList& last = mails.last();
    const QString shown = book->displayedTime(ClockTimeFields::kCameraWrap);
    // The subject is the production title plus - Camera Wrap, and the body gives the title, the
    // day, the displayed wrap time and a signature line. The only address is the one recipient
    // that has one.
    EXPECT_EQ(last, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                 production().title() + QStringLiteral(" - Camera Wrap"), QStringLiteral("--body"),
                                 QStringLiteral("%1\nShoot Day: Day 1-Main Unit\nCamera Wrapped at: %2\n\nAda "
                                                "Lovelace, Script Supervisor\n\n")
                                     .arg(production().title(), shown),
                                 QStringLiteral("dana@example.org")}));
}

TEST_F(ShootDayClock, NothingIsMailedWithoutARecipientAddress) {
    // A whitespace-only address counts as none.
    addCameraWrapRecipient(QStringLiteral("Noel"), QStringLiteral("  "));
    book->recordTime(ClockTimeFields::kCameraWrap);
    EXPECT_FALSE(stored(ClockTimeFields::kCameraWrap).isEmpty());
    EXPECT_TRUE(mailsHandedOver().isEmpty());
}

TEST_F(ShootDayClock, ADayTitleUsedInTheUnitIsRefusedAndTheOldTitleStays) {
    const QString other = addDay("2024-05-04");
    setTitle(other, QStringLiteral("Beach"));
    // The check ignores case, so beach clashes with another day's Beach in the same unit; the
    // message names the typed title and the unit.
    EXPECT_FALSE(book->changeDayTitle(QStringLiteral("beach")));
    EXPECT_EQ(env.ui.last()->title, Messages::text("SHOOTDAY"));
    EXPECT_EQ(env.ui.last()->message,
              Messages::text("MESSAGE113").arg(QStringLiteral("beach"), QStringLiteral("Main Unit")));
    EXPECT_EQ(title(dayUUID), QStringLiteral("Day 1"));
    // A blank title is refused too, and the old title stays.
    EXPECT_FALSE(book->changeDayTitle(QStringLiteral("  ")));
    EXPECT_EQ(title(dayUUID), QStringLiteral("Day 1"));
    EXPECT_TRUE(book->changeDayTitle(QStringLiteral("Harbour")));
    EXPECT_EQ(title(dayUUID), QStringLiteral("Harbour"));
    // The list row's text begins with the day's title.
    EXPECT_EQ(book->shootDaysForList()[book->rowOfDay(dayUUID)].text.section(QLatin1Char(' '), 0, 0),
              QStringLiteral("Harbour"));
}

TEST_F(ShootDayClock, MealLengthsAreWholeMinutes) {
    struct Case {
        const char* typed;
        bool accepted;
        int stored;
    };
    // Refused entries keep the earlier 45, while empty text is accepted and stores 0, which is
    // displayed as 0.
    const Case cases[] = {{"45", true, 45}, {"half an hour", false, 45}, {"-5", false, 45}, {"", true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(book->enterMealDuration(QStringLiteral("lunchDuration"), QString::fromLatin1(c.typed)), c.accepted)
            << c.typed;
        EXPECT_EQ(integer(dayUUID, "lunchDuration"), c.stored) << c.typed;
    }
    EXPECT_EQ(book->mealDurationText(QStringLiteral("lunchDuration")), QStringLiteral("0"));
}

TEST_F(ShootDayClock, WeatherAndNotesAreKeptOnTheDay) {
    EXPECT_TRUE(book->changeWeatherNotes(QStringLiteral("Wind from the west")));
    // Editing the same kind of note twice updates one note row, so a single undeleted row remains.
    book->changeNoteText(ShootDaysViewController::EditorNotes, QStringLiteral("Use take 3"));
    book->changeNoteText(ShootDaysViewController::EditorNotes, QStringLiteral("Use take 4"));
    // A new book reads what was saved, showing the values live on the day rather than in the first
    // book.
    auto reopened = newDayBook();
    reopened->setCurrentlyEditingShootDay(dayUUID);
    EXPECT_EQ(reopened->weatherNotes(), QStringLiteral("Wind from the west"));
    EXPECT_EQ(reopened->noteText(ShootDaysViewController::EditorNotes), QStringLiteral("Use take 4"));
    EXPECT_EQ(reopened->noteText(ShootDaysViewController::OnSetNotes), QString());
    EXPECT_EQ(count("tblStripBoardDayNote"), 1);
}

TEST_F(ShootDayClock, AFirstShotOfTheCurrentDayIsShownWhenAnnounced) {
    struct Case {
        const char* notification;
        QString column;
    };
    const Case cases[] = {{notifications::FirstShot, ClockTimeFields::kFirstShot},
                          {notifications::FirstShotAfterLunch, ClockTimeFields::kFirstShotAfterLunch},
                          {notifications::FirstShotAfterDinner, ClockTimeFields::kFirstShotAfterDinner}};
    const QString otherDay = addDay("2024-05-04");
    for (const Case& c : cases) {
        // Writes the time directly to the day, as another window would, so only the notification
        // can make the book notice it.
        Record written = day(dayUUID);  // what the shot window writes
        written.setValue(c.column, QStringLiteral("2024-05-03T08:05:00.000Z"));
        production().save(written);
        QStringList refreshed;
        auto connection = QObject::connect(book.get(), &ShootDaysViewController::clockTimeChanged,
                                           [&](const QString& column) { refreshed << column; });
        // A notification for another day is ignored.
        env.notifications.post(QString::fromLatin1(c.notification), otherDay);
        EXPECT_TRUE(refreshed.isEmpty());
        env.notifications.post(QString::fromLatin1(c.notification), dayUUID);
        // The lambda holds a reference to this iteration's list, so it is disconnected before the
        // list goes out of scope.
        QObject::disconnect(connection);
        EXPECT_EQ(refreshed, QStringList{c.column});
        EXPECT_EQ(book->displayedTime(c.column),
                  MeasureText::localizedTimeFromString(QStringLiteral("2024-05-03T08:05:00.000Z")));
    }
}

}  // namespace
}  // namespace kestrix
