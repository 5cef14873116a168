#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "model/Record.h"
#include "script/import/ImportResult.h"
#include "script/import/ScriptImportRunner.h"
#include "script/readers/ScriptReadResult.h"

namespace kestrix {

class Document;
class Production;
class ScriptRevisions;
class UserDefaults;
class UserInterface;

// The import side of the script revisions window: adding a revision, and
// importing a script file into one: the safety copy, the file and its PDF
// options, reading it off the main thread, the preview, the import on its
// worker and the report when it ends. It talks to the user only through the
// UserInterface; the window shows its status line and revisions.
class ScriptImportController : public QObject {
    Q_OBJECT
public:
    // Shows the parsed script before anything is written; true proceeds.
    using Preview = std::function<bool(const ParsedScript&)>;

    static inline const QStringList kScriptExtensions = {QStringLiteral("txt"), QStringLiteral("fdx"),
                                                         QStringLiteral("mmx"), QStringLiteral("pdf"),
                                                         QStringLiteral("fountain")};

    ScriptImportController(Document& document, UserDefaults& defaults, UserInterface& ui, QObject* parent = nullptr);
    ~ScriptImportController() override;

    // Revisions of the last selected episode, in import order.
    QList<Record> revisions() const;
    bool canAddRevision() const;
    Record addRevision(const QString& title = {});
    // The last revision when it is still empty, else a new one.
    Record emptyRevision(const QString& title);

    // The shoot days the eighths-change records can be dated by.
    QList<Record> shootDays() const;
    void setShootDayUUID(const QString& stripBoardDayUUID) { shootDayUUID_ = stripBoardDayUUID; }
    // Without a preview the import proceeds.
    void setPreview(Preview preview) { preview_ = std::move(preview); }

    bool isBusy() const { return reading_ || runner_.isRunning(); }
    QString status() const { return status_; }

    // The Import... command of the window, into the revision of this UUID.
    void import(const QString& scriptRevisionUUID);
    // From a chosen file on: reads it off the main thread, previews it and
    // imports it.
    void importFile(const QString& scriptRevisionUUID, const QString& path, const ScriptReadOptions& options);
    // Starts the import of a parsed script; false (and ignored) while one runs.
    // Without a revision UUID, into the episode's last revision while it is
    // empty, else into a new one titled newRevisionTitle (see ImportRequest).
    bool startImport(const ParsedScript& script, const QString& scriptRevisionUUID,
                     const QString& newRevisionTitle = {});
    // Asked by the running import before each scene; true cancels it with
    // nothing written.
    void setCancelCheck(std::function<bool()> isCancelled) { isCancelled_ = std::move(isCancelled); }

    // The steps of an import, also used on their own by the command line.
    // True when the revision was imported into before (the user was told).
    bool refuseImportedRevision(const Record& revision);
    // False when the copy failed and the user chose to stop.
    bool makeSafetyCopy(const QString& revisionTitle);
    std::optional<QString> chooseScriptFile();
    // The PDF's starting page and password; nullopt when cancelled.
    std::optional<ScriptReadOptions> askPdfOptions();
    static ScriptReadResult readScript(const QString& path, const ScriptReadOptions& options);
    // True when the read failed; the user was told why.
    bool reportReadFailure(const QString& path, const ScriptReadResult& result);
    void reportFinish(const ImportResult& result);

signals:
    void statusChanged(const QString& text);
    void busyChanged(bool busy);
    void revisionsChanged();
    // The import wrote the production: the scene lists are out of date.
    void scenesChanged();
    // After the first import of a single production.
    void charactersWindowRequested();
    void importFinished(const kestrix::ImportResult& result);
    // A read's progress, from the reading thread.
    void readProgress(const QString& text);

private:
    void setStatus(const QString& text);
    void onReadFinished();
    void onImportFinished(const ImportResult& result);
    void reportFailure(const ImportResult& result);
    // A revision added for an import that failed or was cancelled goes again,
    // so that it does not block adding the next one.
    void dropEmptyRevision(const QString& scriptRevisionUUID);
    void reportSceneList(const QString& title, const QString& message, const QStringList& numbers);
    void chooseNewCharacterScopes(const ImportResult& result);
    QString safetyCopyEpisodeNumber() const;
    ScriptRevisions scriptRevisions() const;
    Production& production() const;

    Document& document_;
    UserDefaults& defaults_;
    UserInterface& ui_;
    Preview preview_;
    QString shootDayUUID_;
    std::function<bool()> isCancelled_;
    QString status_;
    ScriptImportRunner runner_;
    QFutureWatcher<ScriptReadResult> readWatcher_;
    bool reading_ = false;
    QString readingPath_;
    QString readingRevisionUUID_;
    QString importingRevisionUUID_;
};

}  // namespace kestrix
