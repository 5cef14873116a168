/*
 * Edits one dialogue or action note, found by UUID, through DialogueNotesController: its text, its
 * lined-script flag and the takes it applies to. Each widget's change signal writes straight to
 * the controller, and reload refills the widgets from the stored note. The loading_ flag is set
 * during reload, so the signals caused by its own writes are not stored back. Delete closes the
 * dialog only when the controller reports success.
 */
#include "shots/ModifyNoteDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "script/notes/DialogueNotesController.h"

namespace kestrix {

namespace {
// Window title per note kind; a value outside the four kinds gives an empty title.
QString titleFor(DialogueNoteKind kind) {
    switch (kind) {
        case DialogueNoteKind::Inserted: return QStringLiteral("Inserted Dialogue");
        case DialogueNoteKind::Alternate: return QStringLiteral("Alternate Dialogue");
        case DialogueNoteKind::Omitted: return QStringLiteral("Omitted Dialogue");
        case DialogueNoteKind::Action: return QStringLiteral("Action Note");
    }
    return {};
}
}  // namespace

ModifyNoteDialog::ModifyNoteDialog(DialogueNotesController& notes, const QString& noteUUID, QWidget* parent)
    : QDialog(parent), notes_(notes), noteUUID_(noteUUID) {
    // An unknown UUID leaves the title empty and the text box disabled, and reload then returns
    // early, so the dialog shows empty widgets.
    const std::optional<DialogueNote> note = notes_.note(noteUUID_);
    setWindowTitle(note ? titleFor(note->kind) : QString());
    setObjectName(QStringLiteral("modifyNote"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("noteText"));
    // Omitted notes carry no words, so their text box stays disabled.
    text_->setEnabled(note && note->kind != DialogueNoteKind::Omitted);
    include_ = new QCheckBox(QStringLiteral("Show on the lined script"), this);
    include_->setObjectName(QStringLiteral("includeOnLinedScript"));
    takes_ = new QListWidget(this);
    takes_->setObjectName(QStringLiteral("takes"));
    auto* applyAll = new QPushButton(QStringLiteral("Apply All"), this);
    applyAll->setObjectName(QStringLiteral("applyAll"));
    auto* remove = new QPushButton(QStringLiteral("Delete"), this);
    remove->setObjectName(QStringLiteral("delete"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* row = new QHBoxLayout;
    row->addWidget(applyAll);
    row->addWidget(remove);
    row->addStretch(1);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(include_);
    layout->addWidget(takes_, 1);
    layout->addLayout(row);

    // The Close button emits rejected, which is routed to accept so the dialog ends with an
    // accepted result.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        // Every keystroke is stored at once; loading_ keeps reload's own setPlainText from writing
        // the same text back.
        if (!loading_) notes_.setText(noteUUID_, text_->toPlainText());
    });
    connect(include_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) notes_.setIncluded(noteUUID_, on);
    });
    connect(takes_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!loading_)
            notes_.setAppliesToTake(noteUUID_, item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
    });
    connect(applyAll, &QPushButton::clicked, this, [this] {
        // Reloads after applyAll so the check boxes show the takes the note now applies to.
        notes_.applyAll(noteUUID_);
        reload();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (notes_.deleteNote(noteUUID_)) accept();
    });
    reload();
    resize(360, 320);
}

void ModifyNoteDialog::reload() {
    const std::optional<DialogueNote> note = notes_.note(noteUUID_);
    if (!note) return;
    loading_ = true;
    // The text is replaced only when it differs, so a reload does not reset the cursor in a box
    // the user is typing in.
    if (text_->toPlainText() != note->text()) text_->setPlainText(note->text());
    include_->setChecked(note->included());
    // The take list is rebuilt from takesOfShot for the note's shot, each take checked when the
    // note's takeUUIDs contain it.
    takes_->clear();
    const QStringList applied = note->takeUUIDs();
    for (const auto& [takeUUID, slateTake] :
         notes_.takesOfShot(note->record.text(QStringLiteral("shotUUID")))) {
        auto* item = new QListWidgetItem(slateTake, takes_);
        item->setData(Qt::UserRole, takeUUID);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(applied.contains(takeUUID) ? Qt::Checked : Qt::Unchecked);
    }
    loading_ = false;
}

}  // namespace kestrix
