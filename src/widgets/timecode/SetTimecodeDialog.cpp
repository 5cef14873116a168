/*
 * Collects a timecode reference, namely the moment Capture was pressed, a frame rate and four
 * timecode fields, and hands it to AppController::menuSetTimecode when Set is pressed. Each field
 * takes at most two digits, moves on to the next once two are typed and is zero-padded when
 * editing ends; Set stays disabled until all four hold something. The dialog closes only when the
 * controller accepts; a refusal leaves it open and may zero the frames.
 */
#include "timecode/SetTimecodeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "measures/TimecodeType.h"

namespace kestrix {

namespace {

enum Field { Hours, Minutes, Seconds, Frames };

}  // namespace

QStringList SetTimecodeDialog::typeNames() {
    return {QStringLiteral("24 fps"), QStringLiteral("25 fps"), QStringLiteral("30 fps"),
            QStringLiteral("30 drop frame"), QStringLiteral("24 drop frame")};
}

SetTimecodeDialog::SetTimecodeDialog(AppController& app, QWidget* parent) : QDialog(parent), app_(app) {
    setWindowTitle(QStringLiteral("Set Timecode"));
    setMinimumWidth(400);
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("type"));
    type_->addItems(typeNames());
    const int storedType = app_.timecode().timecodeType();
    // Combo indices 0 to 4 stand for types 1 to 5: a stored type in range picks index type minus 1
    // (type 3 gives index 2, "30 fps"), anything else falls back to the first entry; set() adds
    // the 1 back.
    type_->setCurrentIndex(storedType >= Timecode24FPS && storedType <= Timecode24DropFrame ? storedType - 1 : 0);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Read at:"), createCaptureRow());
    form->addRow(QStringLiteral("Frame rate:"), type_);
    form->addRow(QStringLiteral("Timecode:"), createFieldsRow());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    setButton_ = buttons->addButton(QStringLiteral("Set"), QDialogButtonBox::AcceptRole);
    setButton_->setObjectName(QStringLiteral("set"));
    setButton_->setDefault(true);
    // Set's clicked goes to set() and the box's accepted signal is left unconnected, so the Accept
    // role alone never closes the dialog; only set() does, after the controller agrees.
    connect(setButton_, &QPushButton::clicked, this, &SetTimecodeDialog::set);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("Press Capture at the moment you read the timecode on the slate or "
                                           "clock, then type the timecode you read."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(buttons);
    updateSetButton();
}

QWidget* SetTimecodeDialog::createCaptureRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    capturedLabel_ = new QLabel(QStringLiteral("Not captured"), row);
    capturedLabel_->setObjectName(QStringLiteral("captured"));
    auto* captureButton = new QPushButton(QStringLiteral("Capture"), row);
    captureButton->setObjectName(QStringLiteral("capture"));
    // Without auto-default, Enter while Capture has focus still goes to the default Set button.
    captureButton->setAutoDefault(false);
    connect(captureButton, &QPushButton::clicked, this, &SetTimecodeDialog::capture);
    layout->addWidget(capturedLabel_, 1);
    layout->addWidget(captureButton);
    return row;
}

QWidget* SetTimecodeDialog::createFieldsRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QStringList names{QStringLiteral("hours"), QStringLiteral("minutes"), QStringLiteral("seconds"),
                            QStringLiteral("frames")};
    const QStringList placeholders{QStringLiteral("HH"), QStringLiteral("MM"), QStringLiteral("SS"),
                                   QStringLiteral("FF")};
    for (int i = Hours; i <= Frames; ++i) {
        fields_[size_t(i)] = createField(names[i], placeholders[i]);
        if (i > Hours) layout->addWidget(new QLabel(QStringLiteral(":"), row));
        layout->addWidget(fields_[size_t(i)]);
    }
    // Two digits typed move on to the next field: "14000000" fills all four.
    for (int i = Hours; i < Frames; ++i) {
        QLineEdit* next = fields_[size_t(i + 1)];
        connect(fields_[size_t(i)], &QLineEdit::textEdited, this, [next](const QString& text) {
            // textEdited fires only on typing, so the padding done by setText never moves the
            // focus; selecting the next field lets new digits overwrite it.
            if (text.size() < 2) return;
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        });
    }
    layout->addStretch(1);
    return row;
}

QLineEdit* SetTimecodeDialog::createField(const QString& name, const QString& placeholder) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    connect(field, &QLineEdit::editingFinished, this, [this, field] { rewriteTwoDigits(field); });
    connect(field, &QLineEdit::textChanged, this, &SetTimecodeDialog::updateSetButton);
    return field;
}

void SetTimecodeDialog::rewriteTwoDigits(QLineEdit* field) {
    // Pads one digit to two, "7" becoming "07"; an empty field stays empty so it still counts as
    // missing.
    if (field->text().isEmpty()) return;
    field->setText(QStringLiteral("%1").arg(field->text().toInt(), 2, 10, QLatin1Char('0')));
}

void SetTimecodeDialog::updateSetButton() {
    // Runs on every text change; the constructor's first call disables Set while all four fields
    // start empty.
    bool complete = true;
    for (const QLineEdit* field : fields_) complete = complete && !field->text().isEmpty();
    setButton_->setEnabled(complete);
}

int SetTimecodeDialog::fieldValue(int index) const {
    return fields_[size_t(index)]->text().toInt();
}

void SetTimecodeDialog::capture() {
    captured_ = QDateTime::currentDateTime();
    const QLocale locale;
    capturedLabel_->setText(locale.toString(captured_->date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                            captured_->toString(QStringLiteral("HH:mm:ss")));
}

void SetTimecodeDialog::set() {
    // set() is public, so it checks the button state itself instead of relying on the button being
    // clickable.
    if (!setButton_->isEnabled()) return;
    // Padding every field here does not depend on editingFinished having run for each one.
    for (QLineEdit* field : fields_) rewriteTwoDigits(field);
    bool resetFrames = false;
    // Without a capture, the moment Set is pressed stands as the read time.
    const bool accepted = app_.menuSetTimecode(captured_.value_or(QDateTime::currentDateTime()),
                                               type_->currentIndex() + 1, fieldValue(Hours), fieldValue(Minutes),
                                               fieldValue(Seconds), fieldValue(Frames), &resetFrames);
    if (accepted) {
        accept();
        return;
    }
    // On a refusal the controller may ask for the frames to be zeroed; the field stays filled, so
    // Set stays enabled.
    if (resetFrames) fields_[Frames]->setText(QStringLiteral("00"));
}

}  // namespace kestrix
