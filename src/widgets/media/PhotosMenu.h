#pragma once

#include <QMenu>
#include <QPointer>
#include <functional>

namespace kestrix {

class AppController;
class Document;

// The Photos menu of a production window: the photo navigator (one per
// production), the photos of the scene selected in the scene list or of
// scenes named by number, the
// photos of a shoot day, and grabbing a day's photo files onto its takes.
class PhotosMenu : public QMenu {
    Q_OBJECT
public:
    using SelectedScene = std::function<QString()>;

    PhotosMenu(Document& document, AppController& app, SelectedScene selectedScene, QWidget* parent);

    QWidget* photoNavigator() const { return navigator_; }
    void showPhotoNavigator();
    void showScenePhotos();
    void showScenesPhotos();
    void showDayPhotos();
    void showGrabPhotos();

private:
    QAction* addCommand(const QString& name, const QString& title);
    // The day picked in the shoot-day chooser, "" when cancelled.
    QString chooseDay();
    QWidget* windowParent() const { return parentWidget() ? parentWidget()->window() : nullptr; }

    Document& document_;
    AppController& app_;
    SelectedScene selectedScene_;
    QPointer<QWidget> navigator_;
};

}  // namespace kestrix
