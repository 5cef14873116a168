/*
 * Lets the user pick an audio input, listen to it through an LtcAudioInput, and jam the
 * application timecode from the decoded reading. The constructor fills the combo box with device
 * descriptions, each keyed by its device id. listen() builds a new input for the chosen device and
 * wires its readingReady signal to showReading(). showReading() shows each reading and enables Set
 * only when the reading carries a timecode type. set() takes the latest reading again and hands it
 * to the AppController, and closes the dialog only if that call succeeds.
 */
#include "media/ReadLtcDialog.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "ltc/LtcAudioInput.h"
#include "ui/UserInterface.h"

namespace kestrix {

ReadLtcDialog::ReadLtcDialog(AppController& app, QWidget* parent) : QDialog(parent), app_(app) {
    setWindowTitle(QStringLiteral("Set Timecode from LTC"));
    auto* layout = new QVBoxLayout(this);
    inputs_ = new QComboBox(this);
    // Each item's data is the device id, which listen() matches against the current device list.
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) inputs_->addItem(device.description(), device.id());
    layout->addWidget(inputs_);
    status_ = new QLabel(inputs_->count() ? QStringLiteral("Choose the input the timecode generator feeds, then Listen.")
                                          : QStringLiteral("There is no audio input."),
                         this);
    layout->addWidget(status_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* listen = buttons->addButton(QStringLiteral("Listen"), QDialogButtonBox::ActionRole);
    set_ = buttons->addButton(QStringLiteral("Set"), QDialogButtonBox::AcceptRole);
    set_->setEnabled(false);
    // With no input the dialog can only be cancelled.
    listen->setEnabled(inputs_->count() > 0);
    layout->addWidget(buttons);
    connect(listen, &QPushButton::clicked, this, &ReadLtcDialog::listen);
    connect(set_, &QPushButton::clicked, this, &ReadLtcDialog::set);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ReadLtcDialog::~ReadLtcDialog() = default;

void ReadLtcDialog::listen() {
    QAudioDevice chosen;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.id() == inputs_->currentData().toByteArray()) chosen = device;
    // Assigning the new input destroys any earlier one, so pressing Listen again starts over with
    // no reading; if no id matched, chosen stays a default-constructed QAudioDevice.
    input_ = std::make_unique<LtcAudioInput>(chosen, [] { return QDateTime::currentDateTime(); });
    // Connected before start() so that readings produced once the input is running reach
    // showReading().
    connect(input_.get(), &LtcAudioInput::readingReady, this, &ReadLtcDialog::showReading);
    QString error;
    if (!input_->start(&error)) {
        app_.ui().inform(QStringLiteral("Timecode"), error);
        return;
    }
    // Set waits for a reading from the new input.
    set_->setEnabled(false);
    status_->setText(QStringLiteral("Listening for LTC…"));
}

void ReadLtcDialog::showReading() {
    const std::optional<LtcReading> reading = input_->reading();
    if (!reading) return;
    status_->setText(reading->summary());
    // A reading whose rate has timecode type 0 is still shown but cannot be set.
    set_->setEnabled(reading->rate.timecodeType != 0);
}

void ReadLtcDialog::set() {
    // Covers a Set click before any Listen, when input_ is still empty.
    const std::optional<LtcReading> reading = input_ ? input_->reading() : std::nullopt;
    if (!reading || !reading->rate.timecodeType) return;
    const TimecodeFields& fields = reading->first.fields;
    // The dialog stays open when menuSetTimecode returns false.
    if (app_.menuSetTimecode(reading->frameInstant(input_->audioStart()), reading->rate.timecodeType, fields.hours,
                             fields.minutes, fields.seconds, fields.frames))
        accept();
}

}  // namespace kestrix
