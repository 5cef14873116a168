#pragma once

#include <QTreeWidget>

namespace kestrix {

// The characters tree: a character row dragged onto another says where it
// went; the controller decides whether it may, and the tree is then rebuilt.
class CharacterTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CharacterTree(QWidget* parent = nullptr);

signals:
    void characterDropped(const QString& draggedUUID, const QString& targetUUID, bool after);

protected:
    void dropEvent(QDropEvent* event) override;
};

}  // namespace kestrix
