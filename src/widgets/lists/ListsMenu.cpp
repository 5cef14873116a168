/*
 * Builds the Lists menu and opens one window per command key, creating it on first use and
 * bringing the existing one forward after that. Each action's trigger calls open with its key.
 * open looks up the QPointer kept in windows_, and createWindow turns the key into the matching
 * list window with its controller. Windows are deleted when closed, which nulls their pointer so
 * the next open builds a fresh one, and every window still open is closed when the document
 * closes.
 */
#include "lists/ListsMenu.h"

#include "app/AppController.h"
#include "app/Document.h"
#include "lists/ActorsWindow.h"
#include "lists/CharactersWindow.h"
#include "lists/DepartmentsWindow.h"
#include "lists/LookupListController.h"
#include "lists/LookupListWindow.h"
#include "lists/ParticipantsWindow.h"
#include "lists/participants/DepartmentsViewController.h"
#include "model/MasterData.h"
#include "reports/ReportPreviewOpener.h"
#include "reports/ReportRequest.h"
#include "ui/WindowMemory.h"

namespace kestrix {

ListsMenu::ListsMenu(Document& document, AppController& app, QWidget* parent)
    : QMenu(QStringLiteral("&Lists"), parent), document_(document), app_(app) {
    setObjectName(QStringLiteral("listsMenu"));
    // The production's lookup lists come first, one action per descriptor keyed "lookup:" plus its
    // type; the same descriptors are listed again under Master Lists with the "master:" prefix.
    for (const LookupListDescriptor& list : LookupListDescriptor::all())
        addCommand(this, QStringLiteral("lookup:") + list.type, list.plural + QStringLiteral("…"));
    addSeparator();
    addCommand(this, QStringLiteral("participants"), QStringLiteral("Production/Crew…"));
    addCommand(this, QStringLiteral("departments"), QStringLiteral("Departments/Titles…"));
    addCommand(this, QStringLiteral("characters"), QStringLiteral("Characters…"));
    addCommand(this, QStringLiteral("actors"), QStringLiteral("Actors…"));
    QMenu* master = addMenu(QStringLiteral("Master Lists"));
    for (const LookupListDescriptor& list : LookupListDescriptor::all())
        addCommand(master, QStringLiteral("master:") + list.type, list.plural + QStringLiteral("…"));
    master->addSeparator();
    addCommand(master, QStringLiteral("master:participants"), QStringLiteral("Saved Participants…"));
    addCommand(master, QStringLiteral("master:departments"), QStringLiteral("Departments/Titles…"));
    addCommand(master, QStringLiteral("master:actors"), QStringLiteral("Saved Actors…"));
    // Only windows still alive are closed; each is deleted on close through WA_DeleteOnClose, so
    // its QPointer entry drops to null.
    connect(&document_, &Document::closed, this, [this] {
        for (const QPointer<QWidget>& window : windows_)
            if (window) window->close();
    });
}

void ListsMenu::addCommand(QMenu* menu, const QString& key, const QString& title) {
    QAction* action = menu->addAction(title);
    action->setObjectName(QStringLiteral("lists_") + key);
    // The key is captured by value, so each action keeps its own key after addCommand returns.
    connect(action, &QAction::triggered, this, [this, key] { open(key); });
}

void ListsMenu::open(const QString& key) {
    // operator[] inserts a null entry for a key not seen before; holding a reference lets the new
    // window be stored in place.
    QPointer<QWidget>& window = windows_[key];
    if (!window) window = createWindow(key);
    // createWindow returns null for a master key while master data is not open, leaving the entry
    // null so a later open tries again.
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* ListsMenu::createWindow(const QString& key) {
    // Master keys work on the master data alone and get no production; every other key uses the
    // document's current production.
    const bool master = key.startsWith(QLatin1String("master:"));
    MasterData* masterData = app_.masterData();
    if (master && (!masterData || !masterData->isOpen())) return nullptr;
    Production* production = master ? nullptr : document_.currentProduction();
    // The part after the last colon names the kind: "master:iso" and "lookup:iso" both give "iso",
    // and "participants" stays "participants".
    const QString kind = key.section(QLatin1Char(':'), -1);
    QWidget* parent = parentWidget();
    QWidget* window = nullptr;
    // A kind that names a lookup type opens a lookup list window; the fixed kinds below are
    // checked only after that.
    if (const std::optional<LookupListDescriptor> list = LookupListDescriptor::forType(kind)) {
        window = new LookupListWindow(
            std::make_unique<LookupListController>(*list, production, masterData, app_.signedInAccountUUID(), app_.ui(),
                                                   app_.notifications(), master),
            parent);
    } else if (kind == QLatin1String("participants")) {
        // The crew window gets the document's selected episode, if any; the master participants
        // window gets an empty episode UUID.
        const auto episode = master ? std::nullopt : document_.selectedEpisode();
        window = new ParticipantsWindow(production, masterData, app_.signedInAccountUUID(), app_.ui(),
                                        app_.notifications(), master, episode ? episode->uuid() : QString(), parent);
    } else if (kind == QLatin1String("departments")) {
        window = new DepartmentsWindow(
            std::make_unique<DepartmentsViewController>(production, masterData, app_.signedInAccountUUID(), app_.ui(),
                                                        app_.notifications(), master),
            master, parent);
    } else if (kind == QLatin1String("characters")) {
        // Printing from the characters window opens a report preview for this document, parented
        // like the list windows.
        auto print = [this, parent](const ReportRequest& request) {
            ReportPreviewOpener::open(document_, app_.ui(), request, parent);
        };
        window = new CharactersWindow(*production, app_, print, parent);
    } else if (kind == QLatin1String("actors")) {
        window = new ActorsWindow(production, masterData, app_.signedInAccountUUID(), app_.ui(), master, parent);
    }
    // A kind matching none of the branches yields no window, and nothing is stored or shown.
    if (!window) return nullptr;
    window->setWindowFlag(Qt::Window);
    // Deletion on close is what lets open notice a closed window through its QPointer and build a
    // new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The crew list shows every column at its first opening.
    const bool crew = kind == QLatin1String("participants") && !master;
    // The production's crew list gets the wider 1240 by 480 size; every other window, the master
    // participants list included, gets 760 by 480.
    WindowMemory::keepGeometry(*window, app_.defaults(), crew ? QSize(1240, 480) : QSize(760, 480));
    return window;
}

}  // namespace kestrix
