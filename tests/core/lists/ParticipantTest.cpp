/*
 * Tests the participant controllers on a ListsFixture production: the participant list, the
 * add/edit form, ParticipantRules, and the departments controller. A DataSharingService is passed
 * in. OfflineDataSharingService makes service calls fail with "Not connected to the sharing
 * service.", as the expected messages show. ConfirmingSharingService returns "SUCCESS" and records
 * each removal. The helpers write columns such as dataSharingStatus straight into the records, so
 * each case starts from a chosen state without going through the controller's own rules.
 */
#include "ListsFixture.h"
#include "lists/participants/DepartmentsViewController.h"
#include "lists/participants/OfflineDataSharingService.h"
#include "lists/participants/ParticipantRules.h"
#include "lists/participants/ParticipantsAddEditParticipantViewController.h"
#include "lists/participants/ParticipantsViewController.h"

namespace kestrix {
namespace {

// Answers like the sharing service once it confirms every request.
class ConfirmingSharingService : public DataSharingService {
public:
    // Records each removal as "participantUUID/option", so a test can check both who was removed
    // and which option was sent, for example shared + "/1".
    QString removeParticipantFromDataSharing(const QString&, const QString& participantUUID,
                                             const QString& option) override {
        removed << participantUUID + QLatin1Char('/') + option;
        return QStringLiteral("SUCCESS");
    }
    QString updateDataSharingParticipantName(const QString&, const QString&, const QString&, const QString&,
                                             const QString&) override {
        return QStringLiteral("SUCCESS");
    }
    QStringList removed;
};

class Participants : public test::ListsFixture {
protected:
    // Returns a new controller loaded by refreshView. Tests call this again after changes, so each
    // controller starts from the current data.
    ParticipantsViewController list(DataSharingService& sharing, bool master = false) {
        ParticipantsViewController controller(&production(), &this->master(), env.accountUUID, env.ui,
                                              env.notifications, sharing, master);
        controller.refreshView();
        return controller;
    }
    // Saves through the form using the offline service, then writes status directly into the row.
    // Cases can therefore begin at any status, including ones such as 99 that the controller might
    // never produce.
    QString addParticipant(const QString& first, const QString& email, int status = 0) {
        ParticipantsAddEditParticipantViewController form(production(), &master(), env.accountUUID, env.ui,
                                                          env.notifications, offline);
        const QString uuid = *form.save({first, QStringLiteral("Reyes"), email});
        setColumn(uuid, "dataSharingStatus", status);
        return uuid;
    }
    void setColumn(const QString& uuid, const char* column, const QVariant& value) {
        Record participant = *production().get(QStringLiteral("tblParticipant"), uuid);
        participant.setValue(QString::fromLatin1(column), value);
        production().save(participant);
    }
    qint64 integer(const QString& uuid, const char* column, const char* table = "tblParticipant") {
        return production().get(QString::fromLatin1(table), uuid)->integer(QString::fromLatin1(column));
    }
    // Inserts into the master store only, so the production has no participant with this UUID
    // until one is added from the master.
    QString saveMasterParticipant(const QString& first, const QString& email) {
        Record saved = master().store().newRecord(QStringLiteral("tblMasterParticipant"));
        saved.setValue(QStringLiteral("firstName"), first);
        saved.setValue(QStringLiteral("lastName"), QStringLiteral("Okafor"));
        saved.setValue(QStringLiteral("emailAddress"), email);
        master().insert(saved);
        return saved.uuid();
    }

    OfflineDataSharingService offline;
};

TEST_F(Participants, TheDataSharingBoxFollowsTheStatusTable) {
    ConfirmingSharingService confirming;
    struct Case {
        int status;
        const char* answer;  // nullptr: no question
        bool serviceConfirms;
        int after;
        const char* lastMessage;
    };
    // Each row gives the status before, the scripted answer, the service used, the status after
    // and the last message. For example, 2 answered YES stays 2 offline with the error, but
    // becomes 0 when the service confirms. Status 3 asks with Cancel and Remove buttons instead of
    // YES and NO.
    const Case cases[] = {
        {0, nullptr, false, 1, nullptr},
        {1, nullptr, false, 0, nullptr},
        {2, "NO", true, 2, "Are you sure you want to remove this participant from data sharing?"},
        {2, "YES", false, 2, "Unable to cancel data sharing due to:\n\nNot connected to the sharing service."},
        {2, "YES", true, 0, "Participant removed from data sharing."},
        {3, "Cancel", true, 3, nullptr},
        {3, "Remove", true, 0, "Participant removed from data sharing."},
        {99, "Remove", false, 99, "Unable to cancel data sharing due to:\n\nNot connected to the sharing service."},
        {4, "YES", false, 5, nullptr},
        {4, "NO", false, 4, nullptr},
        {5, nullptr, false, 4, nullptr},
        {7, nullptr, false, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << (c.answer ? c.answer : "-"));
        const QString uuid = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"), c.status);
        // Clearing the UI makes shown() hold only this case's dialogs, so the check below tells
        // whether a question was asked.
        env.ui.clear();
        if (c.answer) env.ui.answerButton(QString::fromLatin1(c.answer));
        auto controller = list(c.serviceConfirms ? static_cast<DataSharingService&>(confirming) : offline);
        controller.dataSharingChanged(uuid);
        EXPECT_EQ(integer(uuid, "dataSharingStatus"), c.after);
        // A question is shown exactly in the cases that script an answer.
        EXPECT_EQ(env.ui.shown().empty(), c.answer == nullptr);
        if (c.lastMessage) {
            EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.lastMessage));
        }
    }
    // Only the two cases where the service was asked and confirmed called it: 2 with YES and 3
    // with Remove.
    EXPECT_EQ(confirming.removed.size(), 2);
}

// The creator's own row never changes, even for an owner. A participant who is not an owner cannot
// change anyone's row.
TEST_F(Participants, OnlyAnOwnerChangesSharingAndNeverOnTheCreatorsRow) {
    const QString creator = production().currentUser()->uuid();
    EXPECT_FALSE(list(offline).dataSharingChanged(creator));
    EXPECT_EQ(integer(creator, "dataSharingStatus"), 0);
    const QString other = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"));
    makeCurrentUserOwner(false);
    EXPECT_FALSE(list(offline).dataSharingChanged(other));
    EXPECT_EQ(integer(other, "dataSharingStatus"), 0);
}

// Kim is also a member of the main unit, so deleting Kim must also remove that tblUnitParticipant
// row.
TEST_F(Participants, DeletionSparesTheCreatorOneselfAndTheLastOwnerAndWaitsForTheService) {
    const QString self = production().currentUser()->uuid();
    const QString shared = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"), 2);
    const QString plain = addParticipant(QStringLiteral("Kim"), QStringLiteral("kim@example.org"));
    Record membership = production().newRecord(QStringLiteral("tblUnitParticipant"));
    membership.setValue(QStringLiteral("participantUUID"), plain);
    membership.setValue(QStringLiteral("unitUUID"), production().mainUnitUUID());
    production().insert(membership);

    // The creator cannot be deleted. ParticipantRules, the delete button state and
    // deleteParticipant all refuse, even when Yes is answered.
    const ParticipantRules rules(production());
    EXPECT_FALSE(rules.isOKToDeleteParticipantUUID(self));
    EXPECT_FALSE(list(offline).configureForCurrentUser(self).deleteSelected);
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_FALSE(list(offline).deleteParticipant(self));

    env.ui.answerButton(QStringLiteral("Yes"));
    // Sam is shared (status 2), so deletion needs the service's confirmation. Offline, the row
    // stays with DeletedFlag still 0.
    EXPECT_FALSE(list(offline).deleteParticipant(shared));  // the service did not confirm
    EXPECT_EQ(integer(shared, "DeletedFlag"), 0);
    ConfirmingSharingService confirming;
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_TRUE(list(confirming).deleteParticipant(shared));
    // The confirming service was asked to remove Sam with option 1.
    EXPECT_EQ(confirming.removed, QStringList{shared + QStringLiteral("/1")});

    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(list(offline).deleteParticipant(plain));
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_TRUE(list(offline).deleteParticipant(plain));
    EXPECT_EQ(
        production().store().count(QStringLiteral("tblUnitParticipant"), QStringLiteral("participantUUID=?"), {plain}),
        0);
    // Once Sam and Kim are gone, only the creator is left in the list.
    EXPECT_EQ(list(offline).participants().size(), 1);
}

// addSavedParticipant gives the production participant the master UUID. A second call finds that
// row and does not add another.
TEST_F(Participants, AddingASavedParticipantRestoresItsDeletedCopyAndNeverDuplicates) {
    const QString saved = saveMasterParticipant(QStringLiteral("Ines"), QStringLiteral("ines@example.org"));
    auto controller = list(offline);
    ASSERT_EQ(controller.addSavedParticipant(saved), saved);
    EXPECT_EQ(controller.addSavedParticipant(saved), saved);
    EXPECT_EQ(
        production().store().count(QStringLiteral("tblParticipant"), QStringLiteral("participantUUID=?"), {saved}), 1);
    setColumn(saved, "fileOwnerFlag", 1);
    // The status is set to 0 so that the deletion does not need the sharing service.
    setColumn(saved, "dataSharingStatus", 0);
    env.ui.answerButton(QStringLiteral("Yes"));
    ASSERT_TRUE(controller.deleteParticipant(saved));
    // The deleted row is still there to write to. Restoring it clears DeletedFlag, the owner and
    // creator flags and the sharing status, and keeps the stored name.
    setColumn(saved, "dataSharingStatus", 4);  // as a sync might have left it
    ASSERT_EQ(controller.addSavedParticipant(saved), saved);
    for (const char* column : {"DeletedFlag", "fileOwnerFlag", "fileCreatorFlag", "dataSharingStatus"})
        EXPECT_EQ(integer(saved, column), 0) << column;
    EXPECT_EQ(production().get(QStringLiteral("tblParticipant"), saved)->text(QStringLiteral("firstName")),
              QStringLiteral("Ines"));
}

// Cells in the saved (master) list refuse edits, so the master row's phone stays empty.
// configureForCurrentUser reports no production columns for that list.
TEST_F(Participants, SavedParticipantCellsAreReadOnly) {
    const QString saved = saveMasterParticipant(QStringLiteral("Ines"), QStringLiteral("ines@example.org"));
    auto savedList = list(offline, true);
    EXPECT_FALSE(savedList.editText(saved, QStringLiteral("phone"), QStringLiteral("555-0100")));
    EXPECT_EQ(master().store().get(QStringLiteral("tblMasterParticipant"), saved)->text(QStringLiteral("phone")),
              QString());
    EXPECT_FALSE(savedList.configureForCurrentUser(saved).productionColumns);
    const QString crew = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"));
    EXPECT_TRUE(list(offline).editText(crew, QStringLiteral("phone"), QStringLiteral("555-0100")));
}

// The creator starts as the only owner, so giving up ownership is refused with the message below.
TEST_F(Participants, TheLastOwnerStaysOwnerAndANewOwnerIsConfirmed) {
    const QString self = production().currentUser()->uuid();
    auto controller = list(offline);
    EXPECT_FALSE(controller.fileOwnerChanged(self, false));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("A production needs at least one file owner."));
    const QString other = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"));
    // Making another participant an owner asks first, and "No" leaves things unchanged.
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(controller.fileOwnerChanged(other, true));
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_TRUE(controller.fileOwnerChanged(other, true));
    // With Sam now an owner, the creator can drop ownership, and the production then reports that
    // the current user is not an owner.
    EXPECT_TRUE(controller.fileOwnerChanged(self, false));
    EXPECT_EQ(integer(self, "fileOwnerFlag"), 0);
    EXPECT_FALSE(production().currentUserIsFileOwner());
}

TEST_F(Participants, ATypedTitleNotInTheDepartmentIsAddedAfterAsking) {
    const QString crew = addParticipant(QStringLiteral("Sam"), QStringLiteral("sam@example.org"));
    auto controller = list(offline);
    // Index 1 of the department list is taken as Camera.
    const QString camera = controller.departments().at(1).uuid();
    ASSERT_TRUE(controller.chooseDepartment(crew, camera));
    // "Steadicam" is not a title of the chosen department. Answering NO leaves the participant's
    // title unchanged. Answering YES adds the title to tblDepartmentParticipantTitle and links the
    // participant to it.
    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(controller.chooseTitle(crew, QStringLiteral("Steadicam")));
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(controller.chooseTitle(crew, QStringLiteral("Steadicam")));
    const QString title = production()
                              .get(QStringLiteral("tblParticipant"), crew)
                              ->text(QStringLiteral("departmentParticipantTitleUUID"));
    EXPECT_EQ(production().get(QStringLiteral("tblDepartmentParticipantTitle"), title)->text(QStringLiteral("title")),
              QStringLiteral("Steadicam"));
}

// With addToMaster set, saving also writes a master participant under the same UUID, including
// sidesSize.
TEST_F(Participants, AddToMasterCopiesUnderTheSameUUIDOrANewOneWhenTaken) {
    ParticipantsAddEditParticipantViewController form(production(), &master(), env.accountUUID, env.ui,
                                                      env.notifications, offline);
    ParticipantFields fields{QStringLiteral("Lee"), QStringLiteral("Park"), QStringLiteral("lee@example.org")};
    fields.addToMaster = true;
    fields.sidesSize = 2;
    const QString uuid = *form.save(fields);
    const std::optional<Record> copy = master().store().get(QStringLiteral("tblMasterParticipant"), uuid);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->integer(QStringLiteral("sidesSize")), 2);

    // The saved copy exists under this UUID; a new e-mail address adds another.
    fields.emailAddress = QStringLiteral("lee.park@example.org");
    // Editing the same participant with a new e-mail address adds a second master row, because
    // this UUID is already taken in the master. That makes two addresses starting with "lee".
    ParticipantsAddEditParticipantViewController again(production(), &master(), env.accountUUID, env.ui,
                                                       env.notifications, offline, uuid);
    ASSERT_TRUE(again.save(fields));
    EXPECT_EQ(master().store().count(QStringLiteral("tblMasterParticipant"),
                                     QStringLiteral("lower(emailAddress) LIKE 'lee%'")),
              2);
}

class Departments : public test::ListsFixture {
protected:
    DepartmentsViewController departments(bool master = false) {
        return DepartmentsViewController(&production(), &this->master(), env.accountUUID, env.ui, env.notifications,
                                         master);
    }
    // Collects the title column of the rows in order, for comparing department lists.
    QStringList titlesOf(const QList<Record>& rows) {
        QStringList result;
        for (const Record& row : rows) result << row.text(QStringLiteral("title"));
        return result;
    }
};

// Both blank and taken department titles are refused under the alert title "Save Department".
// "camera" clashes with "Camera" regardless of case.
TEST_F(Departments, RefusesBlankAndTakenTitlesAndStoresNothing) {
    auto controller = departments();
    const int before = int(controller.departments().size());
    struct Case {
        const char* title;
        const char* message;
    };
    const Case cases[] = {{"  ", "The title cannot be blank."}, {"camera", "camera already exists."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(controller.saveDepartment({}, QString::fromLatin1(c.title)));
        EXPECT_EQ(env.ui.last()->title, QStringLiteral("Save Department"));
        EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(controller.departments().size(), before);
    const QString camera = controller.departmentWithTitle(QStringLiteral("Camera"))->uuid();
    EXPECT_TRUE(controller.saveTitle({}, camera, QStringLiteral("gaffer ")));  // only another department has it
    // "Camera Operator" is already a title in Camera, so it is refused under "Save Department
    // Title".
    EXPECT_FALSE(controller.saveTitle({}, camera, QStringLiteral("Camera Operator")));
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Save Department Title"));
}

// Continuity cannot be deleted, and neither can its Script Supervisor title, while its Continuity
// Assistant title can.
TEST_F(Departments, HeldAndSettingDepartmentsAndTitlesAreNotDeleted) {
    auto controller = departments();
    const QString continuity = controller.departmentWithTitle(QStringLiteral("Continuity"))->uuid();
    const QString assistant = controller.titleInDepartment(continuity, QStringLiteral("Continuity Assistant"))->uuid();
    const QString supervisor = controller.titleInDepartment(continuity, QStringLiteral("Script Supervisor"))->uuid();
    EXPECT_FALSE(controller.canDeleteDepartment(continuity));
    EXPECT_FALSE(controller.canDeleteTitle(supervisor));
    EXPECT_TRUE(controller.canDeleteTitle(assistant));

    const QString sound = controller.departmentWithTitle(QStringLiteral("Sound"))->uuid();
    // Putting the current user in Sound makes that department held, so deletion fails even with
    // Yes.
    Record mixer = *production().currentUser();
    mixer.setValue(QStringLiteral("departmentUUID"), sound);
    production().save(mixer);
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_FALSE(controller.deleteDepartment(sound));
    EXPECT_TRUE(controller.departmentWithTitle(QStringLiteral("Sound")));

    const QString art = controller.departmentWithTitle(QStringLiteral("Art"))->uuid();
    EXPECT_TRUE(controller.canDeleteDepartment(art));  // its titles are held by nobody
    env.ui.answerButton(QStringLiteral("Yes"));
    // Deleting a department also removes its titles, so titles(art) is empty afterwards.
    EXPECT_TRUE(controller.deleteDepartment(art));
    EXPECT_TRUE(controller.titles(art).isEmpty());
}

TEST_F(Departments, ReordersAndCopiesNewDepartmentsToTheMasterWhenAsked) {
    auto controller = departments();
    QStringList expected = titlesOf(controller.departments());
    expected.prepend(expected.takeLast());
    // Moves the last department to the top and checks the new order straight from the same
    // controller without reloading.
    ASSERT_TRUE(controller.moveDepartment(int(expected.size()) - 1, 0));
    EXPECT_EQ(titlesOf(controller.departments()), expected);

    // With saving to master on, the new department also gets a master copy under the same UUID.
    // Deleting the production department removes that copy as well.
    controller.saveToMasterChanged(true);
    const QString stunts = *controller.saveDepartment({}, QStringLiteral("Stunts"));
    auto masterCopy = departments(true);
    ASSERT_EQ(titlesOf(masterCopy.departments()), QStringList{QStringLiteral("Stunts")});
    EXPECT_EQ(masterCopy.departments().first().uuid(), stunts);
    env.ui.answerButton(QStringLiteral("Yes"));
    ASSERT_TRUE(controller.deleteDepartment(stunts));
    EXPECT_TRUE(masterCopy.departments().isEmpty());
}

}  // namespace
}  // namespace kestrix
