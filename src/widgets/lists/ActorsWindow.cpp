/*
 * A window listing a production's actors, or the saved master list when managingMaster is set,
 * with buttons to add, add a saved actor and delete. Each change goes through a controller, and
 * refreshView then reloads the controller and rebuilds the whole list, so the list holds no edits
 * of its own. Adding an actor asks for first name, last name and type in a chain of input dialogs.
 * The chain repeats until the form controller accepts the values.
 */
#include "lists/ActorsWindow.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lists/characters/ActorsViewController.h"
#include "lists/characters/AddActorViewController.h"

namespace kestrix {

ActorsWindow::ActorsWindow(Production* production, MasterData* master, const QString& accountUUID, UserInterface& ui,
                           bool managingMaster, QWidget* parent)
    : QWidget(parent),
      production_(production),
      master_(master),
      accountUUID_(accountUUID),
      ui_(ui),
      managingMaster_(managingMaster),
      controller_(std::make_unique<ActorsViewController>(production, master, accountUUID, ui, managingMaster)) {
    // When managing the saved list, the window gets its own object name and hides "Add Saved
    // Actor…".
    setObjectName(managingMaster ? QStringLiteral("savedActorsWindow") : QStringLiteral("actorsWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Type")});
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add Actor…"), this);
    auto* addSaved = new QPushButton(QStringLiteral("Add Saved Actor…"), this);
    auto* remove = new QPushButton(QStringLiteral("Delete"), this);
    addSaved->setVisible(!managingMaster);
    buttons->addWidget(add);
    buttons->addWidget(addSaved);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &ActorsWindow::addActor);
    connect(addSaved, &QPushButton::clicked, this, &ActorsWindow::addSavedActor);
    connect(remove, &QPushButton::clicked, this, &ActorsWindow::deleteActor);
    refreshView();
}

ActorsWindow::~ActorsWindow() = default;

void ActorsWindow::refreshView() {
    controller_->refreshView();
    list_->clear();
    // An actorType of 2 shows as Background and any other value as Cast. The uuid sits in column
    // 0's UserRole so that Delete can find the record.
    for (const Record& actor : controller_->actors()) {
        auto* item = new QTreeWidgetItem(
            list_,
            {actor.text(QStringLiteral("lastName")), actor.text(QStringLiteral("firstName")),
             actor.integer(QStringLiteral("actorType")) == 2 ? QStringLiteral("Background") : QStringLiteral("Cast")});
        item->setData(0, Qt::UserRole, actor.uuid());
    }
}

void ActorsWindow::addActor() {
    // A refused save reopens the dialogs filled with the names already typed; Cancel on any dialog
    // leaves without saving. The type list always starts at Cast and maps Background to 2 and Cast
    // to 1.
    AddActorViewController form(production_, master_, accountUUID_, ui_, managingMaster_);
    ActorFields fields;
    bool ok = false;
    do {
        fields.firstName = QInputDialog::getText(this, form.windowTitle(), QStringLiteral("First name"),
                                                 QLineEdit::Normal, fields.firstName, &ok);
        if (!ok) return;
        fields.lastName = QInputDialog::getText(this, form.windowTitle(), QStringLiteral("Last name"),
                                                QLineEdit::Normal, fields.lastName, &ok);
        if (!ok) return;
        const QString type =
            QInputDialog::getItem(this, form.windowTitle(), QStringLiteral("Type"),
                                  {QStringLiteral("Cast"), QStringLiteral("Background")}, 0, false, &ok);
        if (!ok) return;
        fields.actorType = type == QLatin1String("Background") ? 2 : 1;
    } while (!form.save(fields));
    refreshView();
}

void ActorsWindow::addSavedActor() {
    // A second controller with no production and managingMaster set reads the saved list. With no
    // saved actors nothing opens. The chosen name is mapped back to its actor by its position in
    // names, and the list is refreshed even after Cancel.
    ActorsViewController saved(nullptr, master_, accountUUID_, ui_, true);
    saved.refreshView();
    QStringList names;
    for (const Record& actor : saved.actors()) names << ActorsViewController::fullName(actor);
    if (names.isEmpty()) return;
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, QStringLiteral("Saved Actors"), QStringLiteral("Actor"), names, 0, false, &ok);
    if (ok) controller_->addSavedActor(saved.actors().at(names.indexOf(chosen)).uuid());
    refreshView();
}

void ActorsWindow::deleteActor() {
    QTreeWidgetItem* item = list_->currentItem();
    // Nothing happens without a current item, and the list reloads only when the controller
    // reports the deletion as done.
    if (item && controller_->deleteActor(item->data(0, Qt::UserRole).toString())) refreshView();
}

}  // namespace kestrix
