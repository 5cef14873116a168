#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace kestrix {

class CameraReloadWindowController;

// The camera rolls window: every camera roll (roll numbers editable), each
// camera's current roll, adding, deleting and reloading rolls, and the sound
// roll. A thin view of CameraReloadWindowController.
class CameraReloadWindow : public QWidget {
    Q_OBJECT
public:
    CameraReloadWindow(std::unique_ptr<CameraReloadWindowController> controller, QWidget* parent = nullptr);
    ~CameraReloadWindow() override;

    CameraReloadWindowController& controller() { return *controller_; }

private:
    void showRolls();
    void rollNumberEdited(int row, int column);
    QString selectedCurrentCameraType() const;

    std::unique_ptr<CameraReloadWindowController> controller_;
    QTableWidget* rolls_ = nullptr;
    QTableWidget* current_ = nullptr;
    QComboBox* camera_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* soundRoll_ = nullptr;
    bool filling_ = false;
};

}  // namespace kestrix
