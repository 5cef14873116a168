#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestrix {

class UnitsController;

// The units editor: the units on the left, the selected unit's participants
// by department on the right. Participants are reordered by dragging.
class UnitsEditorDialog : public QDialog {
    Q_OBJECT
public:
    UnitsEditorDialog(UnitsController& controller, QWidget* parent = nullptr);

    QListWidget* unitList() const { return units_; }
    QListWidget* participantList() const { return participants_; }

private:
    QWidget* createUnitsColumn();
    QWidget* createParticipantsColumn();
    void reloadUnits(const QString& selectUnitUUID);
    void reloadParticipants();
    void configureButtons();
    QString selectedUnitUUID() const;
    void addUnit();
    void deleteUnit();
    void unitRenamed(QListWidgetItem* item);
    void addParticipants();
    void toggleScheduleOwner();
    void deleteParticipants();
    void participantsReordered();

    UnitsController& controller_;
    QListWidget* units_ = nullptr;
    QListWidget* participants_ = nullptr;
    QPushButton* deleteUnit_ = nullptr;
    QPushButton* addParticipants_ = nullptr;
    QPushButton* editParticipant_ = nullptr;
    QPushButton* deleteParticipants_ = nullptr;
};

}  // namespace kestrix
