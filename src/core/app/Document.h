#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "measures/TimecodeLabel.h"
#include "model/Record.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

class AppController;
class Production;
class UserInterface;

// What the main window shows and hides for the current user.
struct DocumentPermissions {
    bool showEpisodeControls = false;  // episodic productions only
    bool showTotalsControl = false;    // two or more episodes
    bool showDeleteEpisode = false;
    bool showScriptButtons = false;    // script, up, down, add, delete, revise
    bool showTitleLock = false;
};

// One open production file. Owns the database handle and the Production for
// the life of its main window; every rule of opening, creating, the episodes,
// the title, the production options and closing lives here. The window is a
// view of it.
class Document : public QObject {
    Q_OBJECT
public:
    enum class Status { Opened, Cancelled, Failed };
    // Read: the file is opened read-only (listings, reports); nothing is
    // written unless its tables need bringing up to date.
    enum class Access { Edit, Read };
    static inline const QString kExtension = QStringLiteral("kestrixss");
    static inline const QString kOpenTitle = QStringLiteral("Open Project");

    explicit Document(AppController& app, QObject* parent = nullptr);
    ~Document() override;

    // Asks for an account when none is signed in; false closes the document.
    bool requireSignedInAccount(bool forNewFile);
    // Opens an existing production file. On failure the user was told why and
    // the file is unchanged.
    Status readFromFile(const QString& path, Access access = Access::Edit);
    // The New command: asks for the file, creates the production, asks for
    // the owner's department and title.
    Status newFile();
    // Creates a production at `path`, titled `title` (the file's name when
    // null). A file already there is replaced, in one atomic rename, only once
    // the new production is complete; callers ask before replacing.
    Status createAt(const QString& path, int productionType, bool askFileOwner, const QString& title = QString());
    // Renames the open production's file over `target` in one step and goes on
    // working on it there. Returns "" or why the file stayed where it was.
    QString moveFileTo(const QString& target);

    bool isOpen() const { return production_ != nullptr; }
    Production* currentProduction() const { return production_.get(); }
    SqliteDatabase& database() { return database_; }
    AppController& app() const { return app_; }
    QString filePath() const { return filePath_; }
    QString windowTitle() const;
    bool startingNewFile() const { return startingNewFile_; }

    void setCurrentUserForCurrentProduction();

    // What the service says of this copy of a shared production.
    enum class SharingStatus { Unchanged, SharingCancelled, UserRemoved };
    // Asks the service, when online, for the status of a shared file the
    // user did not create. "6" (sharing cancelled) leaves an unshared file
    // open with an empty change log; "7" (the user was removed) closes the
    // file and moves it to the desktop trash: the document is then closed.
    SharingStatus checkParticipantDataSharingStatus();
    // Acts on the status reply; exposed for the tests of each answer.
    SharingStatus applyDataSharingStatus(const QStringList& replyFields);
    DocumentPermissions configureForCurrentUser() const;

    // Episodes.
    const QList<Record>& episodes() const { return episodes_; }
    int selectedEpisodeIndex() const { return selectedEpisodeIndex_; }
    std::optional<Record> selectedEpisode() const;
    QString lastSelectedEpisodeUUID() const;
    void selectEpisode(int index);
    // Rereads the episodes after another window changed one.
    void reloadEpisodes();
    void addEpisode();
    void deleteEpisode();
    // Typing a number into the selector; false when it was refused or cancelled.
    bool changeEpisodeNumber(const QString& number);

    // Title.
    bool titleEditable() const { return titleEditable_; }
    // Ending an edit; false keeps the field editing (empty title).
    bool endTitleEdit(const QString& text);
    void changeTitleLock(const QString& fieldText);

    // Production options.
    bool isOptionChecked(const QString& key) const;
    void menuToggleOption(const QString& key);
    void chooseProgressReportStyle(int style);
    void chooseSlateNumberingMethod(int method);
    void numberDialogueChangedForProduction();

    // File commands.
    void menuFCompactFile();
    void resetEighthsChangesLog();

    TimecodeLabel timecodeLabel() const;
    void refreshTimecode();

    // Closing: asks first; true when the window may close.
    bool windowShouldClose();
    void windowWillClose();
    void closeCurrentProductionDatabase();
    bool reopenCurrentProductionDatabase();

signals:
    void productionChanged();
    void episodesChanged();
    void titleChanged();
    void optionsChanged();
    void timecodeLabelChanged();
    void closed();

private:
    Status refuseOpen(const QString& message);
    Status openValidated(const QString& path, Access access);
    // "" when the production was loaded, else why not.
    QString openAndLoad(const QString& path, SqliteDatabase::OpenMode mode);
    // "" when the production was loaded, else why it cannot be opened.
    QString loadProductionFromOpenDatabase(const QString& name);
    void buildNewProduction(const QString& path, int productionType);
    void assignScriptSupervisorRole();
    void askForFileOwnerDetails();
    void setupWindowForProduction();
    std::optional<Record> adoptLocalAccountParticipant();
    void stopSharingHere();
    void removeFileOfRemovedUser();
    void storeLastSelectedEpisode(const QString& uuid);
    QString lastSelectedEpisodeKey() const;
    void setSetting(const QString& key, const QString& value);
    UserInterface& ui() const;

    AppController& app_;
    SqliteDatabase database_;
    std::unique_ptr<Production> production_;
    QString filePath_;
    QList<Record> episodes_;
    int selectedEpisodeIndex_ = -1;
    bool startingNewFile_ = false;
    bool titleEditable_ = false;
};

}  // namespace kestrix
