/*
 * Drives a script import from the revisions window through to its report. import() checks the
 * revision, makes the safety copy and asks for the file and any PDF options. importFile() reads
 * the file on the global thread pool behind readWatcher_; onReadFinished() reports a failed read,
 * runs the optional preview and hands an ImportRequest to runner_; onImportFinished() reports and
 * emits the change signals. isBusy() holds from the start of the read until the runner ends, and
 * the target revision UUIDs are kept so an empty revision can be dropped after a failure.
 */
#include "script/import/ScriptImportController.h"

#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "script/import/ImportRequest.h"
#include "script/import/ImportSafetyCopy.h"
#include "script/import/ScriptQueries.h"
#include "script/readers/ScriptFileReader.h"
#include "script/revisions/ScriptRevisions.h"
#include "settings/UserDefaults.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kOk = QStringLiteral("OK");
const QString kSeries = QStringLiteral("Series");
const QString kThisEpisode = QStringLiteral("This Episode");
const QString kReadingFile = QStringLiteral("Reading File...");

}  // namespace

ScriptImportController::ScriptImportController(Document& document, UserDefaults& defaults, UserInterface& ui,
                                               QObject* parent)
    : QObject(parent), document_(document), defaults_(defaults), ui_(ui) {
    connect(&runner_, &ScriptImportRunner::statusMessage, this, &ScriptImportController::setStatus);
    connect(&runner_, &ScriptImportRunner::finished, this, &ScriptImportController::onImportFinished);
    // readProgress is emitted from the reading thread; the queued connection runs setStatus later
    // on this object's thread.
    connect(this, &ScriptImportController::readProgress, this, &ScriptImportController::setStatus,
            Qt::QueuedConnection);
    connect(&readWatcher_, &QFutureWatcher<ScriptReadResult>::finished, this, &ScriptImportController::onReadFinished);
}

ScriptImportController::~ScriptImportController() {
    // The read task's progress callback captures this, so the destructor waits for a running read
    // before the object goes.
    readWatcher_.waitForFinished();
}

Production& ScriptImportController::production() const {
    return *document_.currentProduction();
}

ScriptRevisions ScriptImportController::scriptRevisions() const {
    return ScriptRevisions(production(), document_.lastSelectedEpisodeUUID());
}

void ScriptImportController::setStatus(const QString& text) {
    status_ = text;
    emit statusChanged(text);
}

// ---------------------------------------------------------------- revisions

QList<Record> ScriptImportController::revisions() const {
    return scriptRevisions().all();
}

bool ScriptImportController::canAddRevision() const {
    return !isBusy() && scriptRevisions().canAddRevision();
}

Record ScriptImportController::addRevision(const QString& title) {
    Record revision = scriptRevisions().addRevision(title);
    emit revisionsChanged();
    return revision;
}

Record ScriptImportController::emptyRevision(const QString& title) {
    Record revision = scriptRevisions().emptyRevision(title);
    emit revisionsChanged();
    return revision;
}

QList<Record> ScriptImportController::shootDays() const {
    return ScriptQueries(production(), document_.lastSelectedEpisodeUUID()).shootDays();
}

// ---------------------------------------------------------------- starting an import

void ScriptImportController::import(const QString& scriptRevisionUUID) {
    const std::optional<Record> revision = scriptRevisions().find(scriptRevisionUUID);
    // A missing revision or a busy controller ends the command silently; only an already imported
    // revision alerts the user.
    if (!revision || isBusy() || refuseImportedRevision(*revision)) return;
    // The safety copy, named with the revision title, is made before the file dialog opens; a
    // failed copy goes on only if the user answers YES.
    if (!makeSafetyCopy(revision->text(QStringLiteral("title")))) return;
    const std::optional<QString> path = chooseScriptFile();
    if (!path) return;
    ScriptReadOptions options;
    // Only a .pdf suffix in any letter case, such as "Script.PDF", asks for a starting page and
    // password; cancelling that form ends the command.
    if (QFileInfo(*path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        const std::optional<ScriptReadOptions> pdfOptions = askPdfOptions();
        if (!pdfOptions) return;
        options = *pdfOptions;
    }
    importFile(scriptRevisionUUID, *path, options);
}

bool ScriptImportController::refuseImportedRevision(const Record& revision) {
    if (!ScriptRevisions::isImported(revision)) return false;
    ui_.alert(Messages::text("MESSAGE69TITLE"), Messages::text("MESSAGE1004"), {kOk});
    return true;
}

QString ScriptImportController::safetyCopyEpisodeNumber() const {
    // The episode number goes into the copy's name only for productionType 2 with at least two
    // episodes; otherwise, or when no episode has the selected UUID, it is empty.
    if (production().productionType() != 2 || document_.episodes().size() < 2) return {};
    const QString episodeUUID = document_.lastSelectedEpisodeUUID();
    for (const Record& episode : document_.episodes())
        if (episode.uuid() == episodeUUID) return episode.text(QStringLiteral("episodeNumber"));
    return {};
}

bool ScriptImportController::makeSafetyCopy(const QString& revisionTitle) {
    const QString copy = ImportSafetyCopy::pathFor(document_.filePath(), revisionTitle, safetyCopyEpisodeNumber());
    if (ImportSafetyCopy::make(document_.filePath(), copy)) return true;
    // The buttons are NO then YES; a result of 2, the second button, lets the import go on without
    // a copy.
    return ui_.alert(Messages::text("MESSAGE69TITLE"), Messages::text("MESSAGE1008"),
                     {QStringLiteral("NO"), QStringLiteral("YES")}) == 2;
}

std::optional<QString> ScriptImportController::chooseScriptFile() {
    FilePanelOptions options;
    options.title = Messages::text("MESSAGE1005");
    options.directory = defaults_.string(QString::fromLatin1(keys::LastScriptImportLocation));
    options.allowedExtensions = kScriptExtensions;
    const std::optional<QString> path = ui_.openPanel(options);
    if (path) defaults_.setValue(QString::fromLatin1(keys::LastScriptImportLocation), QFileInfo(*path).absolutePath());
    return path;
}

std::optional<ScriptReadOptions> ScriptImportController::askPdfOptions() {
    QString page = QStringLiteral("1");
    QString password;
    // Repeats the form until the page is a whole number of at least 1 or the user cancels, showing
    // the typed values again: " 4 " passes as 4, while "0" or "3a" alerts and asks again.
    for (;;) {
        FormRequest request;
        request.title = QStringLiteral("Import PDF");
        request.message = QStringLiteral("The page the script starts on, and the password of a locked PDF.");
        request.fields = {{QStringLiteral("startingPage"), QStringLiteral("Starting page"), page, {}, true},
                          {QStringLiteral("password"), QStringLiteral("Password"), password, {}, false}};
        const std::optional<std::vector<QString>> answer = ui_.form(request);
        if (!answer) return std::nullopt;
        page = answer->at(0).trimmed();
        password = answer->size() > 1 ? answer->at(1) : QString();
        bool isNumber = false;
        const int startingPage = page.toInt(&isNumber);
        if (!isNumber || startingPage < 1) {
            ui_.alert(QStringLiteral("PDF Page"), QStringLiteral("The starting page number must be greater than 0."),
                      {kOk});
            continue;
        }
        ScriptReadOptions options;
        options.startingPage = startingPage;
        options.password = password;
        return options;
    }
}

// ---------------------------------------------------------------- reading the file

ScriptReadResult ScriptImportController::readScript(const QString& path, const ScriptReadOptions& options) {
    return ScriptFileReader::read(path, options);
}

void ScriptImportController::importFile(const QString& scriptRevisionUUID, const QString& path,
                                        const ScriptReadOptions& options) {
    if (isBusy()) return;
    // Path and revision UUID are kept for onReadFinished, which receives only the read result.
    reading_ = true;
    readingPath_ = path;
    readingRevisionUUID_ = scriptRevisionUUID;
    emit busyChanged(true);
    setStatus(kReadingFile);
    ScriptReadOptions withProgress = options;
    // The progress callback runs on the pool thread and only emits readProgress.
    withProgress.progress = [this](const QString& text) { emit readProgress(text); };
    // The shared promise lives in the task until it finishes it; the watcher watches its future
    // before the task is queued, so even a quick read reaches onReadFinished.
    auto promise = std::make_shared<QPromise<ScriptReadResult>>();
    readWatcher_.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, withProgress] {
        promise->addResult(readScript(path, withProgress));
        promise->finish();
    });
}

void ScriptImportController::onReadFinished() {
    // reading_ drops first, so from here isBusy reports only the runner.
    reading_ = false;
    const QFuture<ScriptReadResult> future = readWatcher_.future();
    ScriptReadResult result;
    // A task that ended without a result is treated as an unreadable file.
    if (future.resultCount() > 0)
        result = future.result();
    else
        result.code = ScriptReadUnreadable;
    // A failed read, a declined preview or a runner that refuses to start all end alike: the
    // revision goes if still empty, the status clears and busy ends. A started import keeps busy
    // on until onImportFinished.
    if (reportReadFailure(readingPath_, result) || (preview_ && !preview_(result.script)) ||
        !startImport(result.script, readingRevisionUUID_)) {
        dropEmptyRevision(readingRevisionUUID_);
        setStatus(QString());
        emit busyChanged(false);
    }
}

bool ScriptImportController::reportReadFailure(const QString& path, const ScriptReadResult& result) {
    const QString message = ScriptFileReader::failureMessage(path, result);
    // A failure message is shown even when the result reports success, and the read then counts as
    // failed; a failed read without a message gets a generic text.
    if (message.isEmpty() && result.succeeded()) return false;
    ui_.alert(ScriptFileReader::failureTitle(path),
              message.isEmpty() ? QStringLiteral("Unable to read the file.") : message, {kOk});
    setStatus(QString());
    return true;
}

// ---------------------------------------------------------------- the import

bool ScriptImportController::startImport(const ParsedScript& script, const QString& scriptRevisionUUID,
                                         const QString& newRevisionTitle) {
    ImportRequest request;
    request.script = script;
    request.episodeUUID = document_.lastSelectedEpisodeUUID();
    request.scriptRevisionUUID = scriptRevisionUUID;
    request.newRevisionTitle = newRevisionTitle;
    request.isCancelled = isCancelled_;
    request.stripBoardDayUUID = shootDayUUID_;
    // Kept even if the runner refuses; an empty UUID, where the import chooses the revision
    // itself, leaves dropEmptyRevision nothing to remove.
    importingRevisionUUID_ = scriptRevisionUUID;
    // The runner refuses while an import runs; then no busy signal is sent and the caller gets
    // false.
    if (!runner_.start(document_.filePath(), std::move(request))) return false;
    emit busyChanged(true);
    return true;
}

void ScriptImportController::onImportFinished(const ImportResult& result) {
    // Busy ends before any dialog, and importFinished goes out last, after the report and the
    // cleared status.
    emit busyChanged(false);
    if (result.succeeded) {
        emit scenesChanged();
        emit revisionsChanged();
        reportFinish(result);
    } else {
        dropEmptyRevision(importingRevisionUUID_);
        reportFailure(result);
    }
    setStatus(QString());
    emit importFinished(result);
}

void ScriptImportController::dropEmptyRevision(const QString& scriptRevisionUUID) {
    // A revision is deleted only when it exists, was never imported into and no tblScene row
    // points at it.
    if (scriptRevisionUUID.isEmpty()) return;
    const std::optional<Record> revision = scriptRevisions().find(scriptRevisionUUID);
    if (!revision || ScriptRevisions::isImported(*revision)) return;
    if (production().store().count(QStringLiteral("tblScene"), QStringLiteral("scriptRevisionUUID = ?"),
                                   {scriptRevisionUUID}) > 0)
        return;
    production().deleteRecord(*revision, QString());
    emit revisionsChanged();
}

void ScriptImportController::reportFailure(const ImportResult& result) {
    if (result.cancelled) {
        ui_.alert(QStringLiteral("Import Script"), result.failureReason, {kOk});
        return;
    }
    ui_.alert(QStringLiteral("Error"),
              QStringLiteral("Script Revisions, import\n\nname:%1\nreason:%2")
                  .arg(QStringLiteral("ImportFailed"), result.failureReason),
              {kOk});
}

// ---------------------------------------------------------------- the report

void ScriptImportController::reportFinish(const ImportResult& result) {
    // Each of the two scene lists alerts only when it is not empty.
    reportSceneList(Messages::text("MESSAGE1024TITLE"), Messages::text("MESSAGE1024"),
                    result.sceneNumbersNotInScript());
    reportSceneList(QStringLiteral("Skipped Scenes"),
                    QStringLiteral("The following scenes were not imported\nbecause they are used in shots with camera "
                                   "lines"),
                    result.skippedScenes);
    // One close follows: the first import of productionType 1 opens the characters window without
    // a popover, productionType 2 with new characters asks their scope, any other case shows the
    // popover.
    if (result.firstImport && result.productionType == 1) {
        setStatus(QString());
        emit charactersWindowRequested();
    } else if (result.productionType == 2 && !result.newCharacters().isEmpty()) {
        chooseNewCharacterScopes(result);
    } else {
        ui_.popover(Messages::text("MESSAGE69TITLE"), Messages::text("MESSAGE1006"), {kOk});
    }
}

void ScriptImportController::reportSceneList(const QString& title, const QString& message, const QStringList& numbers) {
    QString list = numbers.join(QLatin1Char(','));
    while (list.endsWith(QLatin1Char(','))) list.chop(1);
    if (list.isEmpty()) return;
    ui_.alert(title, QStringLiteral("%1:\n%2").arg(message, list), {kOk});
}

void ScriptImportController::chooseNewCharacterScopes(const ImportResult& result) {
    const QList<Record> characters = result.newCharacters();
    FormRequest request;
    request.title = QStringLiteral("New Characters");
    request.message =
        QStringLiteral("Choose for each new character whether it belongs to the series or to this episode.");
    // One field per character, keyed by its UUID, preset to Series with Series and This Episode to
    // choose from.
    for (const Record& character : characters)
        request.fields.push_back({character.uuid(),
                                  character.text(QStringLiteral("characterName")),
                                  kSeries,
                                  {kSeries, kThisEpisode},
                                  true});
    const std::optional<std::vector<QString>> answer = ui_.form(request);
    if (!answer) return;  // they stay series characters
    // Answers pair with characters by position up to the shorter list; each is read again from
    // tblCharacter, a missing one is skipped, and Series clears episodeUUID while This Episode
    // sets the result's episode.
    for (int i = 0; i < characters.size() && i < int(answer->size()); ++i) {
        std::optional<Record> character = production().get(QStringLiteral("tblCharacter"), characters[i].uuid());
        if (!character) continue;
        character->setValue(QStringLiteral("episodeUUID"),
                            answer->at(size_t(i)) == kThisEpisode ? result.episodeUUID : QString());
        production().save(*character);
    }
}

}  // namespace kestrix
