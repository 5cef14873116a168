#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kestrix {

class AppController;
class RepPhotosWindowController;

// The representative photos of a take, setup, scene or day: a strip of
// photos, the selected one large, and the marks, discard and night mode.
class RepPhotosWindow : public QWidget {
    Q_OBJECT
public:
    RepPhotosWindow(std::unique_ptr<RepPhotosWindowController> controller, AppController& app, QWidget* parent = nullptr);
    ~RepPhotosWindow() override;

private:
    void reload();
    void showSelected();
    QString selectedUUID() const;

    std::unique_ptr<RepPhotosWindowController> controller_;
    QListWidget* strip_ = nullptr;
    QLabel* picture_ = nullptr;
    QCheckBox* showAll_ = nullptr;
    QCheckBox* night_ = nullptr;
};

}  // namespace kestrix
