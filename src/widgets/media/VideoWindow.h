#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kestrix {

class UserDefaults;
class VideoWindowController;

// The live video window: the frame shown, scaled to fit; the device, its
// format and frame rates; Capture Photo while the feed is live. A still taken
// flashes the picture's border blue.
class VideoWindow : public QWidget {
    Q_OBJECT
public:
    VideoWindow(VideoWindowController& controller, UserDefaults& defaults, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshLabels();
    void capturePhoto();
    void flash();
    QRect pictureRect() const;

    VideoWindowController& controller_;
    QComboBox* devices_ = nullptr;
    QLabel* format_ = nullptr;
    QPushButton* live_ = nullptr;
    QPushButton* capture_ = nullptr;
    bool flashing_ = false;
};

}  // namespace kestrix
