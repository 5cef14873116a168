/*
 * Declares the character dialog: it is built from a production, the app controller and a character
 * UUID, exposes its tab widget and a characterChanged signal, and prints reports through an
 * optional callback.
 */
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QTabWidget;

namespace kestrix {

class AppController;
class CharacterViewController;
class EntityNotes;
class Production;
class UserInterface;
// Only used by reference, through PrintReport.
struct ReportRequest;

// One character: gender and actor, its breakdown elements, notes and
// attachments, and its breakdown and owed-scenes reports.
class CharacterWindow : public QDialog {
    Q_OBJECT
public:
    using PrintReport = std::function<void(const ReportRequest&)>;

    CharacterWindow(Production& production, AppController& app, const QString& characterUUID, PrintReport printReport,
                    QWidget* parent = nullptr);
    ~CharacterWindow() override;

    QTabWidget* tabs() const { return tabs_; }

signals:
    // Raised after a gender or actor change the controller reports as made; changes to notes and
    // elements do not raise it.
    void characterChanged();

private:
    QWidget* detailsTab();
    QWidget* elementsTab();
    QWidget* notesTab();
    void refreshActor();
    void refreshElements();
    void refreshNotes();
    void actorChosen(int index);
    void deleteElement();
    void addNote();
    void editNote();
    void deleteNote();
    QString selectedUUID(QListWidget* list) const;

    Production& production_;
    UserInterface& ui_;
    QString characterUUID_;
    // May be empty, in which case the report buttons do nothing.
    PrintReport printReport_;
    std::unique_ptr<CharacterViewController> controller_;
    std::unique_ptr<EntityNotes> notes_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* gender_ = nullptr;
    QComboBox* actor_ = nullptr;
    QListWidget* elements_ = nullptr;
    QListWidget* notesList_ = nullptr;
};

}  // namespace kestrix
