#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace kestrix {

class AppController;
class LtcAudioInput;

// Set Timecode from LTC: listens to an audio input fed by a timecode
// generator; once ten frames in a row have followed each other, shows the
// reading, and Set jams the timecode to the moment its first frame was heard.
class ReadLtcDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReadLtcDialog(AppController& app, QWidget* parent = nullptr);
    ~ReadLtcDialog() override;

private:
    void listen();
    void showReading();
    void set();

    AppController& app_;
    std::unique_ptr<LtcAudioInput> input_;
    QComboBox* inputs_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* set_ = nullptr;
};

}  // namespace kestrix
