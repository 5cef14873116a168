/*
 * Declares the characters list window. It is built from a production and the app controller, whose
 * interface and notification services it keeps for building per-character controllers. It exposes
 * its tree and refreshView so other code can trigger a rebuild. PrintReport defaults to empty and
 * is passed to each character window it opens.
 */
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QTreeWidget;

namespace kestrix {

class AppController;
class CharactersViewController;
class NotificationCenter;
class Production;
class UserInterface;
struct ReportRequest;

// The characters window: groups, types and characters, a name search, and
// the commands of the characters and character windows.
class CharactersWindow : public QWidget {
    Q_OBJECT
public:
    using PrintReport = std::function<void(const ReportRequest&)>;

    CharactersWindow(Production& production, AppController& app, PrintReport printReport = {},
                     QWidget* parent = nullptr);
    ~CharactersWindow() override;

    QTreeWidget* tree() const { return tree_; }
    void refreshView();

private:
    QString selectedCharacterUUID() const;
    QString selectedTypeUUID(QString* episodeUUID) const;
    void openCharacter();
    void addCharacterOfType();
    void deleteCharacter();
    void moveCharacter(int step);
    void mergeCharacter();
    void setGender();
    void toggleNumberLock();

    Production& production_;
    AppController& app_;
    UserInterface& ui_;
    // Used to build a CharacterViewController for each single-character command.
    NotificationCenter& notifications_;
    PrintReport printReport_;
    std::unique_ptr<CharactersViewController> controller_;
    QLineEdit* search_ = nullptr;
    QTreeWidget* tree_ = nullptr;
};

}  // namespace kestrix
