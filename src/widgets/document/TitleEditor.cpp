#include "document/TitleEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include "app/Document.h"
#include "model/Production.h"

namespace kestrix {

TitleEditor::TitleEditor(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("title"));
    QFont font = field_->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setBold(true);
    field_->setFont(font);
    field_->setMinimumWidth(260);
    lock_ = new QToolButton(this);
    lock_->setObjectName(QStringLiteral("titleLock"));
    lock_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field_, 1);
    layout->addWidget(lock_);

    connect(field_, &QLineEdit::editingFinished, this, &TitleEditor::endEdit);
    connect(lock_, &QToolButton::clicked, this, &TitleEditor::toggleLock);
    connect(&document_, &Document::titleChanged, this, &TitleEditor::refresh);
    connect(&document_, &Document::productionChanged, this, &TitleEditor::refresh);
    refresh();
}

void TitleEditor::refresh() {
    const Production* production = document_.currentProduction();
    if (!production) return;
    const bool editable = document_.titleEditable();
    field_->setText(production->title());
    field_->setReadOnly(!editable);
    field_->setFrame(editable);
    // A locked title reads as the window's heading rather than as a field.
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base,
                     editable ? this->palette().color(QPalette::Base) : this->palette().color(QPalette::Window));
    field_->setPalette(palette);
    field_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    lock_->setText(editable ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    lock_->setToolTip(editable ? QStringLiteral("Keep the title as it is") : QStringLiteral("Change the title"));
    lock_->setVisible(document_.configureForCurrentUser().showTitleLock);
    // The title is selected for typing only when the user unlocks it: a
    // production that opens editable must not lose its title to a stray key.
    if (!editable) field_->deselect();
}

void TitleEditor::endEdit() {
    // An alert takes the focus away from the field, which must not end (or
    // end once more) the edit.
    if (busy_ || !document_.titleEditable()) return;
    busy_ = true;
    if (!document_.endTitleEdit(field_->text())) field_->setFocus();
    busy_ = false;
}

void TitleEditor::toggleLock() {
    busy_ = true;
    document_.changeTitleLock(field_->text());
    busy_ = false;
    if (document_.titleEditable()) {
        field_->setFocus();
        field_->selectAll();
    }
}

}  // namespace kestrix
