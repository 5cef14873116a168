#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "app/scenes/ProductionStatistics.h"
#include "app/scenes/SceneList.h"
#include "app/scenes/SceneListButtons.h"
#include "app/scenes/SceneListRow.h"
#include "model/Record.h"

namespace kestrix {

class Document;
class NotificationCenter;
class Production;
class SceneLookups;
class SceneQueries;
class UserDefaults;
class UserInterface;
struct SceneSearchResult;

// The scene lists of a production window and their statistics panel: which
// list is shown and its rows, the searches, the sort, every command that adds,
// deletes, revises, reorders or restores scenes (with its entry in the script
// changes log), the buttons the current user gets, and the totals.
//
// The view shows rows() and statistics() and forwards the user's actions; it
// redraws on the signals. Scene windows are opened and closed by whoever
// listens to sceneWindowRequested / sceneWindowCloseRequested.
class SceneListsController : public QObject {
    Q_OBJECT
public:
    static inline const QString kSceneNumberSort = QStringLiteral("sceneNumber");
    // Segments of the totals control, stored under KESTRIXSceneTotalsSelectedTab.
    enum TotalsSegment { EpisodeTotals = 0, AllEpisodesTotals = 1 };

    SceneListsController(Document& document, UserInterface& ui, UserDefaults& defaults,
                         NotificationCenter& notifications, QObject* parent = nullptr);
    ~SceneListsController() override;

    // The lists.
    void displaySceneList(SceneList list);
    SceneList currentScenesList() const { return list_; }
    // Refills the shown list, keeping the selection (after an import or a
    // change made in another window).
    void refreshScenes();
    void refillCurrentScenes() { displaySceneList(SceneList::CurrentVersions); }
    const QList<SceneListRow>& rows() const { return rows_; }
    const QList<Record>& scenes() const { return scenes_; }
    int rowOfScene(const QString& sceneUUID) const;

    // Selection.
    int selectedRow() const { return selected_; }
    std::optional<Record> selectedScene() const;
    void selectRow(int row);
    void selectSceneInList(const QString& sceneUUID);
    // A double click: opens the row's scene window.
    void sceneEdit(int row);
    // The script button: opens the script at the selected scene.
    void showScript();
    // A scene window changed a scene: its row shows the change.
    void refreshSceneInScenesListForColumn(const QString& sceneUUID, const QString& column);

    // Sorting of the current list by a column identifier.
    QString sortIdentifier() const { return sortIdentifier_; }
    void sortByColumn(const QString& identifier);
    // What the last search found, shown beside the search fields; "" when
    // no search is on.
    QString searchResultText() const { return searchResultText_; }
    void sortCurrentScenesList();

    // Searching the current list. Ending an edit with text clears the other
    // field; typing a field empty refills the list at once.
    QString sceneSearchText() const { return sceneSearch_; }
    QString scriptSearchText() const { return scriptSearch_; }
    bool isSearching() const { return !sceneSearch_.isEmpty() || !scriptSearch_.isEmpty(); }
    void endSceneSearchEdit(const QString& text);
    void endScriptSearchEdit(const QString& text);
    void sceneSearchEdited(const QString& text);
    void scriptSearchEdited(const QString& text);

    // Commands.
    void sceneAdd();
    void addPlaceholderScene();
    void sceneDelete();
    void sceneRevise();
    void sceneUp();
    void sceneDown();
    void makeSceneCurrent();
    void wishSceneAdd();
    void wishSceneDelete();
    void menuAddScenesForCommercial();
    void proceedAddingScenesForCommercial(int count, int startingSceneNumber);

    SceneListButtons buttons() const;

    // Statistics.
    const ProductionStatistics& statistics() const { return statistics_; }
    void fillStatistics();
    int totalsSegment() const;
    void totalsSegmentChanged(int segment);

signals:
    void rowsReset();
    void rowChanged(int row);
    void selectionChanged(int row);
    void buttonsChanged();
    void searchTextsChanged();
    void searchResultChanged();
    void statisticsChanged();
    void sceneWindowRequested(const QString& sceneUUID, bool wishListMode);
    void sceneWindowCloseRequested(const QString& sceneUUID);
    void scriptWindowRequested(const QString& sceneUUID);

private:
    Production* production() const;
    QString listEpisodeUUID() const;
    QString lastSelectedEpisodeUUID() const;
    bool mayChangeScript() const;
    bool guarded(const char* operation, const std::function<void()>& work);

    void fillCurrentScenes(const SceneQueries& queries, const SceneLookups& lookups);
    void noteSearchMatches();
    void clearSearchMarks();
    void applySearchResult(const SceneSearchResult& result);
    void updateTotalsControl();
    void rebuildRows(const SceneLookups& lookups);
    void reloadRow(const QString& sceneUUID);
    void setRowsAndSelect(const QString& sceneUUID);
    void setRowsAndSelect(const QString& sceneUUID, const SceneLookups& lookups);
    void appendAndOpen(const Record& scene, SceneList list);
    bool searchChanged(QString& remembered, const QString& text);
    void endSearchEdit(const QString& text, QString& search, QString& lastCriteria, QString& otherSearch,
                       QString& otherLastCriteria);
    void searchEdited(const QString& text, QString& search);
    void moveSelectedScene(int offset);
    bool canMoveSelectedScene(int offset) const;
    bool selectedSceneHasNoShots() const;
    bool confirmDeletion();
    void onNotification(const QString& name, const QVariant& object);

    Document& document_;
    UserInterface& ui_;
    UserDefaults& defaults_;

    SceneList list_ = SceneList::CurrentVersions;
    QList<Record> scenes_;
    QList<SceneListRow> rows_;
    int selected_ = -1;
    QString sortIdentifier_ = kSceneNumberSort;
    QString searchResultText_;
    bool skipFirstSceneVisible_ = false;
    QString sceneSearch_;
    QString scriptSearch_;
    QString lastSceneSearchCriteria_;
    QString lastScriptSearchCriteria_;
    QSet<QString> criteriaMatches_;
    QHash<QString, QStringList> matchingScriptParts_;
    ProductionStatistics statistics_;
};

}  // namespace kestrix
