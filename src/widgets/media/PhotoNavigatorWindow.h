#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace kestrix {

class AppController;
class PhotoNavigatorWindowController;
class RepPhotosWindowController;
class Production;

// The photo navigator: slates and takes with photos on the left, the take's
// photos and the selected one large on the right, previous and next across
// takes, and the take's photos window or a drawing from here.
class PhotoNavigatorWindow : public QWidget {
    Q_OBJECT
public:
    PhotoNavigatorWindow(Production& production, AppController& app, QWidget* parent = nullptr);
    ~PhotoNavigatorWindow() override;

    PhotoNavigatorWindowController& controller() const { return *controller_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();
    void showTake();
    void showPhoto();
    void openRepPhotos(RepPhotosWindowController controller);

    Production& production_;
    AppController& app_;
    std::unique_ptr<PhotoNavigatorWindowController> controller_;
    QTreeWidget* slates_ = nullptr;
    QListWidget* strip_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* takePhotos_ = nullptr;
    QPushButton* otherSetups_ = nullptr;
};

}  // namespace kestrix
