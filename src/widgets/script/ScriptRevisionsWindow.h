#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kestrix {

class AppController;
class Document;
class ScriptImportController;
class ScriptRevisionsWindowController;
class UserInterface;

// The script revisions of the episode: the list of revisions with their
// dates, Add Revision, Import... with the shoot day the script's changes are
// dated by, and the import's status line. The rules live in the
// ScriptImportController and the ScriptRevisionsWindowController; this
// window shows them. Titles (double-click or F2) and revision dates are edited
// in the table; a new revision's title is put into editing at once.
class ScriptRevisionsWindow : public QWidget {
    Q_OBJECT
public:
    ScriptRevisionsWindow(Document& document, AppController& app, QWidget* parent = nullptr);

    // The document connects its scene lists and the characters window here.
    ScriptImportController& controller() const { return *controller_; }
    ScriptRevisionsWindowController& revisionsController() const { return *revisions_; }

    QTableWidget* revisionsTable() const { return table_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* importButton() const { return importButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QComboBox* layoutChooser() const { return layout_; }
    QComboBox* paperChooser() const { return paper_; }
    QLabel* linesPerPageLabel() const { return linesPerPage_; }
    QComboBox* shootDayChooser() const { return shootDays_; }
    QLabel* statusLine() const { return status_; }

    void reloadRevisions();
    void configureButtons();

private:
    void buildLayout();
    void fillShootDays();
    void add();
    void import();
    void deleteRevision();
    void cellEdited(int row, int column);
    void showLayout();
    // Runs a command; a failure is shown in an alert naming the command.
    void guarded(const QString& operation, const std::function<void()>& command);
    QString selectedRevisionUUID() const;
    static QString shownDate(const QString& storedDate);

    Document& document_;
    UserInterface& ui_;
    ScriptImportController* controller_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QComboBox* layout_ = nullptr;
    QComboBox* paper_ = nullptr;
    QLabel* linesPerPage_ = nullptr;
    ScriptRevisionsWindowController* revisions_ = nullptr;
    bool reloading_ = false;
    QComboBox* shootDays_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace kestrix
