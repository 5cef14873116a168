#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrix {

class AppController;
class GrabTimecodeWindowController;
class VideoWindowController;

// Set Timecode from Video: Capture takes the frame shown (the feed is started
// for the occasion when it is off), the picture appears, and the timecode read
// off the slate in it is typed and set at the instant that frame arrived.
class GrabTimecodeDialog : public QDialog {
    Q_OBJECT
public:
    GrabTimecodeDialog(VideoWindowController& video, AppController& app, QWidget* parent = nullptr);
    ~GrabTimecodeDialog() override;

    void capture();
    void set();

protected:
    void done(int result) override;

private:
    void showPicture(const QString& path);
    void enableFields();

    AppController& app_;
    std::unique_ptr<GrabTimecodeWindowController> grab_;
    QLabel* picture_ = nullptr;
    QLabel* captured_ = nullptr;
    QComboBox* type_ = nullptr;
    std::array<QLineEdit*, 4> fields_{};
    QPushButton* set_ = nullptr;
};

}  // namespace kestrix
