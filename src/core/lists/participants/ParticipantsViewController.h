#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "lists/participants/ParticipantButtons.h"
#include "model/Record.h"

namespace kestrix {

class DataSharingService;
class MasterData;
class NotificationCenter;
class Production;
class RecordStore;
class UserInterface;

// The participants window: the production's crew, or the saved participants
// of the master data. In-list edits, department and title pickers, the file
// owner and data-sharing boxes, the script manager and report groups,
// deleting, and adding saved participants to the production.
class ParticipantsViewController {
public:
    ParticipantsViewController(Production* production, MasterData* master, QString accountUUID, UserInterface& ui,
                               NotificationCenter& notifications, DataSharingService& sharing,
                               bool managingMasterParticipants);

    QString windowTitle() const;
    void setSearchText(const QString& text) { searchText_ = text; }
    void refreshView();
    const QList<Record>& participants() const { return participants_; }
    static QString fullName(const Record& participant);
    // The department picker: departments by title, each with its titles by title.
    QList<Record> departments() const;
    QList<Record> titlesOfDepartment(const QString& departmentUUID) const;

    ParticipantButtons configureForCurrentUser(const QString& selectedUUID = {}) const;

    // First name, last name, e-mail address or phone typed into the list.
    // Saved participants' cells are read-only: false, nothing stored.
    bool editText(const QString& participantUUID, const QString& column, const QString& value);
    bool chooseDepartment(const QString& participantUUID, const QString& departmentUUID);
    // A title of the row's department, or a new one after "New Title".
    bool chooseTitle(const QString& participantUUID, const QString& title);
    bool fileOwnerChanged(const QString& participantUUID, bool owner);
    // The data-sharing box was clicked; true when the status changed.
    bool dataSharingChanged(const QString& participantUUID);
    bool removeParticipantFromDataSharing(const QString& participantUUID, const QString& option);
    // Only a file owner names an episode's script manager.
    bool setScriptManager(const QString& participantUUID, const QString& episodeUUID, bool manager);
    QList<Record> reportGroups() const;
    QSet<QString> reportGroupsOfParticipant(const QString& participantUUID) const;
    bool setReportGroup(const QString& participantUUID, const QString& reportGroupUUID, bool member);

    // Asks; a shared participant leaves data sharing first and is deleted
    // only when the service confirmed.
    bool deleteParticipant(const QString& participantUUID);
    // Copies a saved participant into the production (restoring a deleted
    // copy); one already present is returned as it is.
    std::optional<QString> addSavedParticipant(const QString& masterParticipantUUID);

private:
    RecordStore& store() const;
    std::optional<Record> participant(const QString& uuid) const;
    void saveParticipant(Record& participant);
    void setStatus(Record& participant, int status);
    void removeMemberships(const QString& participantUUID, const QString& deleteGroupUUID);
    void copyHeadShot(Record& participant, const Record& master);

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    DataSharingService& sharing_;
    bool managingMaster_;
    QString searchText_;
    QList<Record> participants_;
};

}  // namespace kestrix
