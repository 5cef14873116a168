#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace kestrix {

class SceneCreditController;

// The scene-credit window: the scene's credit history with a fully-credited
// box per credit, and a row to add a credit for a day.
class SceneCreditDialog : public QDialog {
    Q_OBJECT
public:
    SceneCreditDialog(SceneCreditController& controller, QWidget* parent = nullptr);

    QTableWidget* history() const { return history_; }
    QComboBox* dayChoice() const { return day_; }
    QLineEdit* eighthsField() const { return eighths_; }
    QLineEdit* secondsField() const { return seconds_; }
    void addCredit();
    void deleteSelectedCredit();

private:
    QWidget* createAddRow();
    void reloadHistory();
    void historyItemChanged(int row, int column);

    SceneCreditController& controller_;
    QTableWidget* history_ = nullptr;
    QComboBox* day_ = nullptr;
    QLineEdit* eighths_ = nullptr;
    QLineEdit* seconds_ = nullptr;
};

}  // namespace kestrix
