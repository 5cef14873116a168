/*
 * Shows the production's episodes in an editable combo box with add and delete buttons, and turns
 * the user's input into Document calls: picking an item selects an episode, typing a number
 * renames the selected one, and the buttons add or delete an episode. The combo box is rebuilt
 * from the document on every episodesChanged or productionChanged signal, and the reloading_ flag
 * keeps a rebuild from being taken as a user choice. Whether the whole control and the delete
 * button are visible follows the current user's permissions.
 */
#include "document/EpisodeSelector.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/Document.h"

namespace kestrix {

namespace {

// The field key whose text is shown for each episode and compared with typed input.
const QString kEpisodeNumber = QStringLiteral("episodeNumber");

}  // namespace

EpisodeSelector::EpisodeSelector(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("episode"));
    // Typed text never adds an item; a new number goes through numberTyped instead.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumContentsLength(6);
    // Connected before the combo box takes the editor, so that a typed number
    // is dealt with before the combo box looks for a matching item. Setting the
    // editor makes the combo box editable.
    editor_ = new QLineEdit(combo_);
    connect(editor_, &QLineEdit::editingFinished, this, &EpisodeSelector::numberTyped);
    combo_->setLineEdit(editor_);
    auto* completer = new QCompleter(combo_->model(), combo_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    combo_->setCompleter(completer);
    connect(combo_, &QComboBox::activated, this, &EpisodeSelector::episodeChosen);

    add_ = createButton(QStringLiteral("addEpisode"), QStringLiteral("+"), QStringLiteral("Add an episode"));
    delete_ = createButton(QStringLiteral("deleteEpisode"), QStringLiteral("\u2212"),
                           QStringLiteral("Delete the selected episode"));
    connect(add_, &QToolButton::clicked, &document_, &Document::addEpisode);
    connect(delete_, &QToolButton::clicked, &document_, &Document::deleteEpisode);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Episode"), this));
    layout->addWidget(combo_);
    layout->addWidget(add_);
    layout->addWidget(delete_);

    connect(&document_, &Document::episodesChanged, this, &EpisodeSelector::reload);
    connect(&document_, &Document::productionChanged, this, &EpisodeSelector::reload);
    reload();
}

QToolButton* EpisodeSelector::createButton(const QString& name, const QString& text, const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(false);
    return button;
}

void EpisodeSelector::reload() {
    // reloading_ guards the slots for the whole rebuild, including the permission check below,
    // while the blocker silences only the combo box itself.
    reloading_ = true;
    {
        const QSignalBlocker blocker(combo_);
        combo_->clear();
        for (const auto& episode : document_.episodes()) combo_->addItem(episode.text(kEpisodeNumber));
        combo_->setCurrentIndex(document_.selectedEpisodeIndex());
    }
    const DocumentPermissions permissions = document_.configureForCurrentUser();
    setVisible(permissions.showEpisodeControls);
    delete_->setVisible(permissions.showDeleteEpisode);
    reloading_ = false;
}

QString EpisodeSelector::selectedNumber() const {
    const auto episode = document_.selectedEpisode();
    return episode ? episode->text(kEpisodeNumber) : QString();
}

void EpisodeSelector::episodeChosen(int index) {
    if (reloading_ || index == document_.selectedEpisodeIndex()) return;
    document_.selectEpisode(index);
}

void EpisodeSelector::numberTyped() {
    // The confirmation takes the focus away, which ends the edit once more.
    if (reloading_ || renaming_ || editor_->text() == selectedNumber()) return;
    // Set during the change, so the second editingFinished caused by the confirmation returns at
    // once instead of asking again.
    renaming_ = true;
    // If the document rejects the number, the editor shows the selected episode's number again.
    if (!document_.changeEpisodeNumber(editor_->text())) editor_->setText(selectedNumber());
    renaming_ = false;
}

}  // namespace kestrix
