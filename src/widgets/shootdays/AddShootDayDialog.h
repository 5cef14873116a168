#pragma once

#include <QDate>
#include <QDialog>

#include "shootdays/AddShootDayController.h"

class QComboBox;
class QLineEdit;

namespace kestrix {

// The add/edit-day window: a unit, a block of the unit (or a new block) and
// a date picked from a calendar.
class AddShootDayDialog : public QDialog {
    Q_OBJECT
public:
    AddShootDayDialog(AddShootDayController& controller, QWidget* parent = nullptr);

    const AddShootDayController::Result& result() const { return result_; }
    QComboBox* unitChoice() const { return unit_; }
    QComboBox* blockChoice() const { return block_; }
    void setDate(const QDate& date);
    // Opens the calendar; true when a date was chosen.
    bool selectDate();
    void save();

private:
    void fillUnits();
    void fillBlocks(const QString& selectedBlockUUID);
    void blockChosen(int index);
    ShootDayPlacement placement() const;

    AddShootDayController& controller_;
    AddShootDayController::Result result_;
    QDate date_;
    QComboBox* unit_ = nullptr;
    QComboBox* block_ = nullptr;
    QLineEdit* dateField_ = nullptr;
};

}  // namespace kestrix
