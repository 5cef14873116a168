#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace kestrix {

class ClipFormFields;
class WildTrackEditWindowController;

// The form over one wild-track clip: description, comments, sound roll,
// times, timecodes and the recorded time as minutes and seconds.
class WildTrackEditWindow : public QDialog {
    Q_OBJECT
public:
    WildTrackEditWindow(std::unique_ptr<WildTrackEditWindowController> controller, QWidget* parent = nullptr);
    ~WildTrackEditWindow() override;

    WildTrackEditWindowController& controller() const { return *controller_; }

protected:
    void done(int result) override;

private:
    void refresh();
    void storeRecordedTime();

    std::unique_ptr<WildTrackEditWindowController> controller_;
    ClipFormFields* fields_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* seconds_ = nullptr;
};

}  // namespace kestrix
