#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace kestrix {

class AppController;
class AttachmentsView;
class Document;
class SceneWindowController;
enum class SceneField;

// The scene window: the header fields, length, running times, stopwatch and
// the tabs of the scene's script, characters, notes and shots. A thin view of
// the SceneWindowController: every edit goes to it, and a refused edit shows
// the stored value again.
class SceneWindow : public QWidget {
    Q_OBJECT
public:
    SceneWindow(Document& document, AppController& app, const QString& sceneUUID, bool wishList,
                QWidget* parent = nullptr);
    ~SceneWindow() override;

    SceneWindowController& controller() const { return *controller_; }
    QString sceneUUID() const;
    QLineEdit* field(SceneField field) const { return fields_.value(int(field)); }
    QPushButton* button(const QString& name) const;
    QTabWidget* tabs() const { return tabs_; }
    QListWidget* scriptParts() const { return scriptParts_; }
    QListWidget* shots() const { return shots_; }
    QListWidget* wildTracks() const { return wildTracks_; }
    QTreeWidget* breakdown() const { return breakdown_; }
    // The script comparison window last opened, while it is open.
    QWidget* scriptChangesWindow() const;
    // Ends the edit of the focused field (closing, moving to another scene).
    void commitEditing();

signals:
    void sceneChanged(const QString& sceneUUID);
    // A take of the Shots or Wild Tracks tab was opened (double-click, Enter).
    void shotWindowRequested(const QString& stripBoardDayUUID, const QString& shotType, const QString& takeUUID);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* createReportsMenu(QWidget* parent);
    void showAttachments();
    QWidget* createHeader();
    QWidget* createLengthRow();
    QWidget* createButtonRow();
    QWidget* createScriptTab();
    QWidget* createNotesTab();
    QWidget* createBreakdownTab();
    QWidget* createCharactersTab();
    QListWidget* createTakesTab(const QString& name);
    void showTakes();
    void openTake(const QListWidgetItem* item);
    void showScriptChanges();
    void enterDialogueNumber();
    void breakDownScriptPart();
    void editElement();
    QString currentScriptPartUUID() const;
    void addElement();
    void deleteBreakdownItem();
    void addCharacter();
    void removeCharacter();
    QLineEdit* addField(SceneField field, const QString& objectName);
    QLineEdit* addCombo(SceneField field, const QString& objectName, QComboBox*& combo);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& title);
    void endEditing(SceneField field);
    void endRunningTimeEditing(bool estimated);
    void showScene();
    void showField(SceneField field);
    void showTabs();
    void showStopwatch();
    void addScriptPart();
    void editScriptPart();
    void deleteScriptPart();
    void moveScriptPart(int offset);
    void addNote();
    void deleteNote();
    void openCredit();

    Document& document_;
    AppController& app_;
    SceneWindowController* controller_ = nullptr;
    QHash<int, QLineEdit*> fields_;
    QHash<QString, QPushButton*> buttons_;
    QComboBox* intExt_ = nullptr;
    QComboBox* location_ = nullptr;
    QComboBox* timeOfDay_ = nullptr;
    QLineEdit* ertMinutes_ = nullptr;
    QLineEdit* ertSeconds_ = nullptr;
    QLineEdit* artMinutes_ = nullptr;
    QLineEdit* artSeconds_ = nullptr;
    QLabel* variance_ = nullptr;
    QLabel* stopwatch_ = nullptr;
    QTimer* stopwatchTimer_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QListWidget* scriptParts_ = nullptr;
    QListWidget* characters_ = nullptr;
    QListWidget* notes_ = nullptr;
    QComboBox* noteKind_ = nullptr;
    QListWidget* shots_ = nullptr;
    QListWidget* wildTracks_ = nullptr;
    QPointer<QWidget> scriptChanges_;
    QWidget* attachmentsTab_ = nullptr;
    AttachmentsView* attachments_ = nullptr;
    QTreeWidget* breakdown_ = nullptr;
    bool showing_ = false;
};

}  // namespace kestrix
