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

// The representative photos of a take, setup, scene or scenes, or day: a strip of
// photos, the selected one large (or two side by side to compare), and the
// marks, discard, night mode and drawing.
class RepPhotosWindow : public QWidget {
    Q_OBJECT
public:
    RepPhotosWindow(std::unique_ptr<RepPhotosWindowController> controller, AppController& app, QWidget* parent = nullptr);
    ~RepPhotosWindow() override;

    RepPhotosWindowController& controller() const { return *controller_; }
    // Compares the two photos selected in the strip, or the selected one with
    // its neighbour; false when there are fewer than two photos.
    bool compareSelected();
    void endCompare();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();
    void showSelected();
    void showCompared();
    QString selectedUUID() const;

    std::unique_ptr<RepPhotosWindowController> controller_;
    AppController& app_;
    QLabel* listTitle_ = nullptr;
    QListWidget* strip_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* compareView_ = nullptr;
    QLabel* leftPicture_ = nullptr;
    QLabel* rightPicture_ = nullptr;
    QLabel* leftCaption_ = nullptr;
    QLabel* rightCaption_ = nullptr;
    QPushButton* compare_ = nullptr;
    QString leftUUID_;
    QString rightUUID_;
    QCheckBox* showAll_ = nullptr;
    QCheckBox* night_ = nullptr;
};

}  // namespace kestrix
