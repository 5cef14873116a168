#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace kestrix {

class Document;
class SceneListsController;
class SceneStatisticsPanel;
class SceneTableModel;
class UserDefaults;

// The scene lists of a production window: the tabs of the three lists, the
// scene and script-text search fields, the table of the shown list, the list
// buttons and the statistics panel. A thin view: every rule is in the
// SceneListsController, which it forwards the user's actions to and redraws
// from.
class SceneListsView : public QWidget {
    Q_OBJECT
public:
    SceneListsView(Document& document, SceneListsController& controller, QWidget* parent = nullptr);

    QTabBar* listTabs() const { return tabs_; }
    QTableView* table() const { return table_; }
    QLineEdit* sceneSearchField() const { return sceneSearch_; }
    QLineEdit* scriptSearchField() const { return scriptSearch_; }
    SceneStatisticsPanel* statisticsPanel() const { return statistics_; }
    // A list button by object name: "script", "sceneAdd", "addPlaceholderScene",
    // "sceneDelete", "sceneRevise", "sceneUp", "sceneDown", "makeSceneCurrent",
    // "wishSceneAdd", "wishSceneDelete".
    QPushButton* button(const QString& name) const { return buttons_.value(name); }
    QLabel* searchResult() const { return searchResult_; }
    // Keeps the column widths the user sets; until there are some, the
    // columns take the width of their content.
    void rememberColumnWidths(UserDefaults& defaults);

private:
    QWidget* createSearchFields();
    QTableView* createTable();
    QWidget* createButtons();
    QPushButton* addButton(QWidget* row, const QString& name, const QString& title,
                           void (SceneListsController::*command)());
    void connectController();
    void showSelection(int row);
    void configureButtons();
    void showSearchTexts();
    void showStatistics();
    void tabChanged(int index);
    void headerClicked(int section);
    void showSortColumn();
    void fitColumnsToContent();

    Document& document_;
    SceneListsController& controller_;
    QTabBar* tabs_ = nullptr;
    QLineEdit* sceneSearch_ = nullptr;
    QLineEdit* scriptSearch_ = nullptr;
    QTableView* table_ = nullptr;
    SceneTableModel* model_ = nullptr;
    SceneStatisticsPanel* statistics_ = nullptr;
    QHash<QString, QPushButton*> buttons_;
    QLabel* searchResult_ = nullptr;
    bool skipSelection_ = false;
    bool columnsFitted_ = false;
};

}  // namespace kestrix
