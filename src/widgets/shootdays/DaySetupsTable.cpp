/*
 * Shows the controller's setups as a read-only table with whole-row selection, and rebuilds it
 * whenever the controller emits setupsChanged. The episode cell of each row is a tool button whose
 * pop-up menu lists the controller's episode choices. Picking a choice calls changeSetupEpisode
 * with that row's shot UUID. That change can lead back to the queued reload.
 */
#include "shootdays/DaySetupsTable.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

#include "shootdays/DaySetups.h"
#include "shootdays/ShootDaysViewController.h"

namespace kestrix {

DaySetupsTable::DaySetupsTable(ShootDaysViewController& controller, QWidget* parent)
    : QTableWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("setups"));
    setColumnCount(4);
    setHorizontalHeaderLabels(
        {QStringLiteral("Slate"), QStringLiteral("Type"), QStringLiteral("Episode"), QStringLiteral("Description")});
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Queued: a menu of a row may be what changed the setups.
    connect(&controller_, &ShootDaysViewController::setupsChanged, this, &DaySetupsTable::reload, Qt::QueuedConnection);
}

void DaySetupsTable::reload() {
    const QList<DaySetupRow>& setups = controller_.setups();
    // clearContents keeps the header labels set in the constructor, and setRowCount then sizes the
    // table to the new list.
    clearContents();
    setRowCount(int(setups.size()));
    for (int row = 0; row < setups.size(); ++row) {
        const DaySetupRow& setup = setups[row];
        setItem(row, 0, new QTableWidgetItem(setup.slate));
        setItem(row, 1, new QTableWidgetItem(setup.shotType));
        setCellWidget(row, 2, episodeButton(setup.shotUUID, setup.episodeNumber));
        setItem(row, 3, new QTableWidgetItem(setup.description));
    }
}

QWidget* DaySetupsTable::episodeButton(const QString& shotUUID, const QString& episodeNumber) {
    // Parented to the table, and the menu is parented to the button, so both go when the cell
    // widget is replaced or the table is destroyed.
    auto* button = new QToolButton(this);
    button->setText(episodeNumber);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(DaySetups::kEpisodeMenuTitle, button);
    menu->addSection(DaySetups::kEpisodeMenuTitle);
    for (const DaySetups::EpisodeChoice& choice : controller_.episodeChoices()) {
        QAction* action = menu->addAction(choice.title);
        // The UUIDs are captured by value, so the action still holds them even after the setups
        // list the row came from has been replaced.
        connect(action, &QAction::triggered, this, [this, shotUUID, episodeUUID = choice.episodeUUID] {
            controller_.changeSetupEpisode(shotUUID, episodeUUID);
        });
    }
    button->setMenu(menu);
    return button;
}

}  // namespace kestrix
