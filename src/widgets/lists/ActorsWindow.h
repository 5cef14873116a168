#pragma once

#include <QWidget>
#include <memory>

class QTreeWidget;

namespace kestrix {

class ActorsViewController;
class MasterData;
class Production;
class UserInterface;

// The actors window: the production's cast and background actors, or the
// saved actors; add, add a saved actor, delete.
class ActorsWindow : public QWidget {
    Q_OBJECT
public:
    ActorsWindow(Production* production, MasterData* master, const QString& accountUUID, UserInterface& ui,
                 bool managingMaster, QWidget* parent = nullptr);
    ~ActorsWindow() override;

    QTreeWidget* list() const { return list_; }
    void refreshView();

private:
    void addActor();
    void addSavedActor();
    void deleteActor();

    Production* production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    bool managingMaster_;
    std::unique_ptr<ActorsViewController> controller_;
    QTreeWidget* list_ = nullptr;
};

}  // namespace kestrix
