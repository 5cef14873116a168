#pragma once

#include <QHash>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kestrix {

class CameraSettingsWindowController;

// The settings of one camera line: what its next take gets, its roll, next
// clip number and line colour. A thin view of CameraSettingsWindowController.
class CameraSettingsWindow : public QWidget {
    Q_OBJECT
public:
    CameraSettingsWindow(std::unique_ptr<CameraSettingsWindowController> controller, QWidget* parent = nullptr);
    ~CameraSettingsWindow() override;

    CameraSettingsWindowController& controller() { return *controller_; }

private:
    void showSettings();
    QLineEdit* field(const QString& key);

    std::unique_ptr<CameraSettingsWindowController> controller_;
    QLabel* instructions_ = nullptr;
    QHash<QString, QLineEdit*> fields_;
    QCheckBox* vfx_ = nullptr;
};

}  // namespace kestrix
