/*
 * Builds a form for one camera line's settings from the field keys CameraSettingsWindowController
 * lists and writes each finished edit back through the controller. Most fields are line edits
 * registered in fields_ by key, while a check-box column becomes vfx_. showSettings reloads every
 * field from the controller at construction and on each settingChanged, blocking signals so the
 * reload does not echo back as edits. The controller's finished signal closes the window.
 */
#include "shots/CameraSettingsWindow.h"

#include <QCheckBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shots/grid/ClipGridColumns.h"
#include "shots/rolls/CameraSettingsWindowController.h"

namespace kestrix {

CameraSettingsWindow::CameraSettingsWindow(std::unique_ptr<CameraSettingsWindowController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("cameraSettingsWindow"));
    setWindowTitle(controller_->windowTitle());
    instructions_ = new QLabel(this);
    instructions_->setWordWrap(true);
    auto* form = new QFormLayout;
    for (const QString& key : CameraSettingsWindowController::settingFields()) {
        // The lookup is dereferenced unchecked, so every key settingFields returns must be a known
        // ClipGridColumns column.
        const ClipGridColumn column = *ClipGridColumns::find(key);
        // A check-box column is wired to vfxShotChanged and is shown from the 'vfx' value,
        // whatever its key.
        if (column.cell == ClipGridColumn::Cell::CheckBox) {
            vfx_ = new QCheckBox(this);
            vfx_->setObjectName(key);
            connect(vfx_, &QCheckBox::toggled, this, [this](bool on) { controller_->vfxShotChanged(on); });
            form->addRow(column.title, vfx_);
            continue;
        }
        // field also registers the edit in fields_, so showSettings refreshes it through
        // controller_->value(key).
        QLineEdit* edit = field(key);
        if (!column.lookupTable.isEmpty()) {
            // List values complete as typed; a new title is offered to the list.
            auto* completer = new QCompleter(controller_->items(key), edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            edit->setCompleter(completer);
        }
        connect(edit, &QLineEdit::editingFinished, this, [this, key, edit] {
            // Unchanged text makes no call, and a value the controller refuses is replaced by the
            // stored one, so the field never keeps text that was not saved.
            if (edit->text() != controller_->value(key) && !controller_->setValue(key, edit->text()))
                edit->setText(controller_->value(key));
        });
        form->addRow(column.title, edit);
    }
    QLineEdit* roll = field(QStringLiteral("cameraRoll"));
    connect(roll, &QLineEdit::editingFinished, this, [this, roll] {
        // The roll is compared trimmed and upper-cased, so ' a003 ' against a stored 'A003' makes
        // no call; showSettings then runs either way and puts the stored form back in the field.
        if (roll->text().trimmed().toUpper() != controller_->cameraRoll()) controller_->setCameraRoll(roll->text());
        showSettings();
    });
    form->addRow(QStringLiteral("Camera roll"), roll);
    QLineEdit* clip = field(QStringLiteral("nextClipNumber"));
    // No comparison here: every finished edit is passed on, and the field is rewritten only when
    // the controller emits settingChanged.
    connect(clip, &QLineEdit::editingFinished, this, [this, clip] { controller_->setNextClipNumber(clip->text()); });
    form->addRow(QStringLiteral("Next clip"), clip);
    QLineEdit* color = field(QStringLiteral("lineColor"));
    connect(color, &QLineEdit::editingFinished, this, [this, color] { controller_->lineColorChanged(color->text()); });
    form->addRow(QStringLiteral("Line colour"), color);

    auto* copy = new QPushButton(QStringLiteral("Copy to Editor Description"), this);
    auto* remove = new QPushButton(QStringLiteral("Delete Camera"), this);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    connect(copy, &QPushButton::clicked, this, [this] { controller_->copyEditorDescription(); });
    connect(remove, &QPushButton::clicked, this, [this] { controller_->deleteCamera(); });
    connect(done, &QPushButton::clicked, this, [this] { controller_->done(); });
    connect(controller_.get(), &CameraSettingsWindowController::settingChanged, this, &CameraSettingsWindow::showSettings);
    connect(controller_.get(), &CameraSettingsWindowController::finished, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructions_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    showSettings();
}

CameraSettingsWindow::~CameraSettingsWindow() = default;

QLineEdit* CameraSettingsWindow::field(const QString& key) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(key);
    fields_.insert(key, edit);
    return edit;
}

// Reads the instruction text, then fills each registered field from the getter matching its key:
// the three special keys have their own getters and all other keys go through value(key).
void CameraSettingsWindow::showSettings() {
    instructions_->setText(controller_->instructions());
    for (auto it = fields_.constBegin(); it != fields_.constEnd(); ++it) {
        QString text;
        if (it.key() == QLatin1String("cameraRoll")) text = controller_->cameraRoll();
        else if (it.key() == QLatin1String("nextClipNumber")) text = controller_->nextClipNumber();
        else if (it.key() == QLatin1String("lineColor")) text = controller_->lineColor();
        else text = controller_->value(it.key());
        // The blocker keeps the refresh from emitting the edit's signals while its text is
        // replaced.
        const QSignalBlocker blocker(it.value());
        it.value()->setText(text);
    }
    if (vfx_) {
        const QSignalBlocker blocker(vfx_);
        // Without the blocker, setChecked would emit toggled and call vfxShotChanged with the
        // value just read; the box is checked only when the stored value is exactly '1'.
        vfx_->setChecked(controller_->value(QStringLiteral("vfx")) == QLatin1String("1"));
    }
}

}  // namespace kestrix
