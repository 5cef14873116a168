#pragma once

#include <QHash>
#include <QMenu>
#include <QPointer>

namespace kestrix {

class AppController;
class Document;

// The Lists menu of a production window: each lookup list, the crew,
// departments, characters and actors, and under "Master Lists" the
// account's master copies. One window of each kind, closed with the
// production.
class ListsMenu : public QMenu {
    Q_OBJECT
public:
    ListsMenu(Document& document, AppController& app, QWidget* parent);

    // The open window of a command ("lookup:iso", "master:iso", "participants", ...), if any.
    QWidget* window(const QString& key) const { return windows_.value(key); }
    void open(const QString& key);

private:
    QWidget* createWindow(const QString& key);
    void addCommand(QMenu* menu, const QString& key, const QString& title);

    Document& document_;
    AppController& app_;
    QHash<QString, QPointer<QWidget>> windows_;
};

}  // namespace kestrix
