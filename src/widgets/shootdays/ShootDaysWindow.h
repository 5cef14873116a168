#pragma once

#include <QMainWindow>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kestrix {

class AppController;
class ClockTimesPanel;
class CommittingTextEdit;
class ClipGridView;
class DaySceneTableModel;
class DaySetupsTable;
class Document;
class MailHandoff;
class ShootDayListWidget;
class ShootDaysViewController;

// The shoot-day window of a production: the day list on the left and the
// selected day's log on the right. A thin view of ShootDaysViewController;
// it closes with the document.
class ShootDaysWindow : public QMainWindow {
    Q_OBJECT
public:
    ShootDaysWindow(Document& document, AppController& app, QWidget* parent = nullptr);
    ~ShootDaysWindow() override;

    ShootDaysViewController& controller() const { return *controller_; }
    ShootDayListWidget* dayList() const { return dayList_; }
    ClockTimesPanel* clockTimes() const { return clockTimes_; }
    QTableView* sceneGrid() const { return sceneGrid_; }
    QTableView* slateGrid() const;
    QTableView* wildTrackGrid() const;
    ClipGridView* slateView() const { return slateView_; }
    ClipGridView* wildTrackView() const { return wildTrackView_; }
    QWidget* dayPanel() const { return dayPanel_; }
    QLineEdit* titleField() const { return title_; }
    QPushButton* button(const QString& name) const;

    // The Add and Edit buttons of the day list.
    void addShootDay();
    void editShootDay();
    void openUnitsEditor();

signals:
    // Add Slate, Start Shooting or Add Wild Track was confirmed: the shot
    // window should open on the day for "SHOT" or "Wild Track".
    void shotWindowRequested(const QString& stripBoardDayUUID, const QString& shotType);
    // A slate, wild-track or setup row was double-clicked: the shot window
    // should open on that take.
    void setupOpenRequested(const QString& stripBoardDayUUID, const QString& shotType, const QString& takeUUID);

private:
    QWidget* createDayListColumn();
    QWidget* createDayPanel();
    QWidget* createHeader();
    QWidget* createTimesAndNotes();
    QWidget* createScenes();
    QWidget* createClipTabs();
    QTableView* createGrid(const QString& name);
    QPushButton* addButton(const QString& name, const QString& text, QWidget* parent);
    void connectController();

    void showDayList();
    void showDay();
    void showScenes();
    void showClips();
    void configureControls();
    void titleEdited();
    void openSceneCredit(const QModelIndex& index);
    void openAddShootDayDialog(const QString& editStripBoardDayUUID);

    Document& document_;
    AppController& app_;
    std::unique_ptr<MailHandoff> mail_;
    std::unique_ptr<ShootDaysViewController> controller_;
    ShootDayListWidget* dayList_ = nullptr;
    QWidget* dayPanel_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* blockLabel_ = nullptr;
    QLabel* block_ = nullptr;
    ClockTimesPanel* clockTimes_ = nullptr;
    QLineEdit* weather_ = nullptr;
    QTabWidget* notes_ = nullptr;
    QList<CommittingTextEdit*> noteEditors_;
    DaySceneTableModel* sceneModel_ = nullptr;
    QTableView* sceneGrid_ = nullptr;
    QList<QLabel*> sceneTotals_;
    ClipGridView* slateView_ = nullptr;
    ClipGridView* wildTrackView_ = nullptr;
    QList<QLabel*> clipTotals_;
    DaySetupsTable* setups_ = nullptr;
};

}  // namespace kestrix
