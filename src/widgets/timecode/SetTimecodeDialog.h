#pragma once

#include <QDateTime>
#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrix {

class AppController;

// The set-timecode window: the user captures the instant at which a slate or
// clock is read, picks the frame rate and types the timecode it showed.
class SetTimecodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetTimecodeDialog(AppController& app, QWidget* parent = nullptr);

    // The frame-rate choices, in the order of the timecode types 1 to 5.
    static QStringList typeNames();

    std::optional<QDateTime> capturedInstant() const { return captured_; }
    // Takes the present moment as the instant at which the timecode was read.
    void capture();
    // Stores the reference; on refusal the window stays open.
    void set();

private:
    QWidget* createCaptureRow();
    QWidget* createFieldsRow();
    QLineEdit* createField(const QString& name, const QString& placeholder);
    void rewriteTwoDigits(QLineEdit* field);
    void updateSetButton();
    int fieldValue(int index) const;

    AppController& app_;
    std::optional<QDateTime> captured_;
    QLabel* capturedLabel_ = nullptr;
    QComboBox* type_ = nullptr;
    std::array<QLineEdit*, 4> fields_{};
    QPushButton* setButton_ = nullptr;
};

}  // namespace kestrix
