/*
 * Backs the script revisions window for one episode, reading its revisions from the Production on
 * every call. Title and revision date edits are checked, shown through UserInterface alerts when
 * refused, saved, and followed by revisionsChanged; an edit that changes nothing stores nothing
 * and emits nothing. Deletion is allowed only for the last revision and only while the importing
 * callback reports false. It asks for confirmation, lets ScriptRevisionDeletion list blockers,
 * then deletes in one transaction, with statusChanged around the work. Layout, paper size and
 * lines per page are production settings with defaults when unset.
 */
#include "script/revisions/ScriptRevisionsWindowController.h"

#include <QDate>
#include <QLocale>

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "script/revisions/ScriptRevisionDeletion.h"
#include "script/scene/SceneFieldText.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kTitle = QStringLiteral("title");
const QString kRevisionDate = QStringLiteral("revisionDate");
}  // namespace

// importing may be an empty function; importing() then reports false, so deletion is not blocked.
ScriptRevisionsWindowController::ScriptRevisionsWindowController(Production& production, UserInterface& ui,
                                                                 QString episodeUUID, std::function<bool()> importing,
                                                                 QObject* parent)
    : QObject(parent),
      production_(production),
      ui_(ui),
      episodeUUID_(std::move(episodeUUID)),
      importing_(std::move(importing)) {}

QList<Record> ScriptRevisionsWindowController::revisions() const {
    return production_.retainScriptRevisionsForEpisodeUUID(episodeUUID_);
}

std::optional<Record> ScriptRevisionsWindowController::find(const QString& scriptRevisionUUID) const {
    for (const Record& revision : revisions())
        if (revision.uuid() == scriptRevisionUUID) return revision;
    return std::nullopt;
}

// Stored dates are in month/day/year form with two-digit month and day; an empty or unparsable
// string yields an empty result rather than an invalid date.
QString ScriptRevisionsWindowController::shownDate(const QString& storedDate) {
    const QDate date = QDate::fromString(storedDate, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

bool ScriptRevisionsWindowController::setTitle(const QString& scriptRevisionUUID, const QString& title) {
    std::optional<Record> revision = find(scriptRevisionUUID);
    if (!revision) return false;
    // The title is compared and stored trimmed and upper-cased, so retyping the same title in
    // lower case counts as unchanged and returns false without saving.
    const QString upper = title.trimmed().toUpper();
    if (upper.isEmpty()) {
        ui_.alert(Messages::text("MESSAGE1002TITLE"), Messages::text("MESSAGE1002"), {QStringLiteral("OK")});
        return false;
    }
    if (revision->text(kTitle) == upper) return false;
    revision->setValue(kTitle, upper);
    production_.save(*revision);
    emit revisionsChanged();
    return true;
}

bool ScriptRevisionsWindowController::setRevisionDate(const QString& scriptRevisionUUID, const QString& date) {
    std::optional<Record> revision = find(scriptRevisionUUID);
    if (!revision) return false;
    // SceneFieldText::scriptDate is tried first; only when it gives nothing is the text read as a
    // short date in the current locale and converted to the stored month/day/year form.
    std::optional<QString> stored = SceneFieldText::scriptDate(date);
    if (!stored) {
        const QDate local = QLocale().toDate(date.trimmed(), QLocale::ShortFormat);
        if (local.isValid()) stored = local.toString(QStringLiteral("MM/dd/yyyy"));
    }
    if (!stored) {
        ui_.alert(Messages::text("BADDATETITLE"), Messages::text("BADDATE").arg(date.trimmed()), {QStringLiteral("OK")});
        return false;
    }
    // An unchanged date returns false with no save and no signal, matching setTitle.
    if (revision->text(kRevisionDate) == *stored) return false;
    revision->setValue(kRevisionDate, *stored);
    production_.save(*revision);
    emit revisionsChanged();
    return true;
}

bool ScriptRevisionsWindowController::canDelete(const QString& scriptRevisionUUID) const {
    const QList<Record> all = revisions();
    // Only the last record of the list qualifies, so an episode with no revisions has nothing
    // deletable.
    return !importing() && !all.isEmpty() && all.last().uuid() == scriptRevisionUUID;
}

bool ScriptRevisionsWindowController::deleteRevision(const QString& scriptRevisionUUID) {
    const std::optional<Record> revision = find(scriptRevisionUUID);
    if (!revision) return false;
    // The alert names the reason: an import in progress takes precedence over not being the
    // latest.
    if (!canDelete(scriptRevisionUUID)) {
        ui_.alert(Messages::text("MESSAGE77TITLE"),
                  Messages::text(importing() ? "DELETEREVISIONIMPORTING" : "DELETEREVISIONNOTLATEST"),
                  {QStringLiteral("OK")});
        return false;
    }
    // Any answer other than the second button, YES, ends here with nothing changed.
    if (ui_.popover(Messages::text("MESSAGE77TITLE"), Messages::text("MESSAGE78"),
                    {QStringLiteral("NO"), QStringLiteral("YES")}) != 2)
        return false;
    ScriptRevisionDeletion deletion(production_, episodeUUID_);
    // Each blocker becomes one line of the alert, and a non-empty list stops the deletion before
    // any write.
    const QStringList blockers = deletion.blockers(*revision);
    if (!blockers.isEmpty()) {
        ui_.alert(Messages::text("MESSAGE77TITLE"),
                  Messages::text("DELETEREVISIONINUSE").arg(blockers.join(QLatin1Char('\n'))), {QStringLiteral("OK")});
        return false;
    }
    // The status text is set before the deletion and cleared after the commit, so the window shows
    // it only while the deletion runs.
    emit statusChanged(Messages::text("DELETINGREVISION"));
    // The transaction makes all of the deletion's writes commit together; the fresh UUID is handed
    // to deleteRevision along with the revision.
    Transaction transaction(production_.database());
    deletion.deleteRevision(*revision, RecordStore::newUuid());
    transaction.commit();
    emit statusChanged(QString());
    emit revisionsChanged();
    // scenesChanged follows because deleting a revision changes which scenes are current.
    emit scenesChanged();
    return true;
}

QString ScriptRevisionsWindowController::layout() const {
    const QString stored = production_.settingValueForKey(QString::fromLatin1(keys::ScriptLayout));
    // An unset layout setting reads as the first entry of kLayouts, NORMAL.
    return stored.isEmpty() ? kLayouts.first() : stored;
}

QString ScriptRevisionsWindowController::paperSize() const {
    const QString stored = production_.settingValueForKey(QString::fromLatin1(keys::PaperSize));
    return stored.isEmpty() ? kPaperSizes.first() : stored;
}

int ScriptRevisionsWindowController::linesPerPage() const {
    bool ok = false;
    const int lines = production_.settingValueForKey(QString::fromLatin1(keys::AverageLinesPerPage)).toInt(&ok);
    // A missing, non-numeric, zero or negative setting yields 54, the NORMAL figure.
    return ok && lines > 0 ? lines : 54;
}

// NORMAL and any unknown text both give 54.
int ScriptRevisionsWindowController::linesPerPageForLayout(const QString& layout) {
    if (layout == QLatin1String("TIGHT")) return 57;
    if (layout == QLatin1String("VERY TIGHT")) return 59;
    return 54;
}

bool ScriptRevisionsWindowController::setLayout(const QString& layout) {
    // Input is trimmed and upper-cased, so " tight" is accepted as TIGHT; anything not in kLayouts
    // returns false with no alert.
    const QString chosen = layout.trimmed().toUpper();
    if (!kLayouts.contains(chosen)) return false;
    // Layout and average lines per page are written in one transaction so that linesPerPage
    // follows the chosen layout, for example 57 after TIGHT.
    Transaction transaction(production_.database());
    production_.setSettingValue(chosen, QString::fromLatin1(keys::ScriptLayout));
    production_.setSettingValue(QString::number(linesPerPageForLayout(chosen)),
                                QString::fromLatin1(keys::AverageLinesPerPage));
    transaction.commit();
    return true;
}

bool ScriptRevisionsWindowController::setPaperSize(const QString& paperSize) {
    const QString chosen = paperSize.trimmed().toUpper();
    // An unknown paper size returns false with no alert and leaves the setting as it was.
    if (!kPaperSizes.contains(chosen)) return false;
    production_.setSettingValue(chosen, QString::fromLatin1(keys::PaperSize));
    return true;
}

}  // namespace kestrix
