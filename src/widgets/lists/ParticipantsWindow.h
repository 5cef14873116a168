/*
 * A Qt widget that holds a search field, a table and five buttons (add, add saved, edit, photo,
 * delete), and keeps the production, master data, account UUID and episode UUID it was built with.
 * It owns a DataSharingService and a ParticipantsViewController through unique_ptr. The
 * UserInterface and NotificationCenter are held by reference, so the caller must keep them alive
 * for as long as the window exists. The private handlers work on table rows, and uuidOfRow maps a
 * row back to its participant UUID.
 */
#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kestrix {

class DataSharingService;
class MasterData;
class NotificationCenter;
class ParticipantsAddEditParticipantViewController;
class ParticipantsViewController;
class Production;
class UserInterface;

// The participants window on the production's crew or the saved
// participants: editable cells, department and title pickers, the owner and
// sharing boxes, search, add and delete.
class ParticipantsWindow : public QWidget {
    Q_OBJECT
public:
    // `episodeUUID`: the episode whose script manager the window names.
    ParticipantsWindow(Production* production, MasterData* master, const QString& accountUUID, UserInterface& ui,
                       NotificationCenter& notifications, bool managingMaster, const QString& episodeUUID = {},
                       QWidget* parent = nullptr);
    // Declared here and defined elsewhere so the unique_ptr members can destroy DataSharingService
    // and ParticipantsViewController, which this header only forward-declares.
    ~ParticipantsWindow() override;

    QTableWidget* table() const { return table_; }
    void refreshView();

private:
    QString uuidOfRow(int row) const;
    void cellChanged(int row, int column);
    void addParticipant();
    void editParticipant();
    void changeHeadShot();
    bool runForm(ParticipantsAddEditParticipantViewController& form, bool adding);
    void editReportGroups(const QString& participantUUID);
    void addReportGroupsButton(int row, const QString& uuid);
    void notified(const QString& name);
    void addSavedParticipant();
    void deleteParticipant();
    void configureButtons();
    void addPickers(int row, const QString& uuid, const QString& departmentUUID, const QString& titleUUID);

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    std::unique_ptr<DataSharingService> sharing_;
    std::unique_ptr<ParticipantsViewController> controller_;
    bool managingMaster_;
    QString episodeUUID_;
    QLineEdit* search_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* addSaved_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* photo_ = nullptr;
    QPushButton* delete_ = nullptr;
    bool reloading_ = false;
};

}  // namespace kestrix
