/*
 * Answers slate questions for one episode by querying its undeleted shots, under a numbering
 * method read once from the production settings when the registry is built. The proposal methods
 * first derive a candidate from the slates already in use or from the given slate. firstFreeSlate
 * then steps that candidate forward until no other setup holds it. Every existence check compares
 * slates trimmed and upper-cased on both sides. Statements come from the database by reference and
 * are reset after each use so the next call can bind them again.
 */
#include "shots/SlateRegistry.h"

#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotKinds.h"

namespace kestrix {

namespace {

// Enough for any day's proposals; a guard against a sequence that never frees.
constexpr int kMostProposalsTried = 10000;

// The slate binds first and the episode second, so callers that append clauses must bind their
// extra values after these two, in clause order.
const QString kSameSlate = QStringLiteral("upper(trim(slates)) = upper(trim(?)) AND episodeUUID = ? AND DeletedFlag = 0");

}  // namespace

// Because method_ is read only here, a later change to the setting is not seen by an existing
// registry.
SlateRegistry::SlateRegistry(Production& production, QString episodeUUID)
    : production_(production),
      episodeUUID_(std::move(episodeUUID)),
      method_(SlateNumbering::methodFromSetting(
          production.settingValueForKey(QString::fromLatin1(keys::SlateNumberingMethod)))) {}

QString SlateRegistry::nextSlateForSlate(const QString& slate) const {
    // Running slates depend only on the highest number in use, not on the neighbours of the given
    // slate. For example, if runningNumberOf reads 5 from the given slate and 12 from a used one,
    // the proposal is "13".
    if (method_ == SlateNumbering::RunningSlates) {
        // Running numbers go on from the highest one used, wherever the setup is.
        int highest = SlateNumbering::runningNumberOf(slate);
        for (const QString& used : slatesOfType(shotkinds::kRegular))
            highest = std::max(highest, SlateNumbering::runningNumberOf(used));
        return QString::number(highest + 1);
    }
    // The other methods step from the given slate alone without looking at used slates;
    // firstFreeSlate resolves any clash.
    return SlateNumbering::nextSlate(method_, slate);
}

QString SlateRegistry::nextSlateForShootDay(const QString& stripBoardDayUUID) const {
    switch (method_) {
    // Seeding with "0" leaves the highest running number already used to decide the proposal.
    case SlateNumbering::RunningSlates: return nextSlateForSlate(QStringLiteral("0"));
    case SlateNumbering::DaySlates: {
        // Day slates count within one day: the highest numberOnDay among regular slates for this
        // day, plus one. For example, day 3 with highest 4 gives daySlate(3, 5).
        const int day = dayNumberOf(stripBoardDayUUID);
        int highest = 0;
        for (const QString& used : slatesOfType(shotkinds::kRegular))
            highest = std::max(highest, SlateNumbering::numberOnDay(used, day));
        return SlateNumbering::daySlate(day, highest + 1);
    }
    // Scene slates fall through to step from the episode's most recent regular slate.
    case SlateNumbering::SceneSlates: break;
    }
    const QString latest = latestSlateOfEpisode();
    // An episode with no non-blank regular slate yet starts at "1".
    return latest.isEmpty() ? QStringLiteral("1") : SlateNumbering::nextSceneSlate(latest);
}

QString SlateRegistry::nextWildTrackSlate() const {
    // Wild tracks form their own series. With none used, highest stays 0 and the proposal is
    // wildTrackSlate(1).
    int highest = 0;
    for (const QString& used : slatesOfType(shotkinds::kWildTrack))
        highest = std::max(highest, SlateNumbering::wildTrackNumberOf(used));
    return SlateNumbering::wildTrackSlate(highest + 1);
}

QString SlateRegistry::firstFreeSlate(const QString& proposal, const QString& ignoreShotUUID) const {
    // Normalising to trimmed upper case matches the comparison the existence queries make.
    QString slate = proposal.trimmed().toUpper();
    const auto used = [&](const QString& candidate) {
        // With no shot to ignore, every use counts; otherwise the edited shot's own row is
        // excluded.
        return ignoreShotUUID.isEmpty() ? slateExists(candidate) : slateExistsElsewhere(candidate, ignoreShotUUID);
    };
    // The loop stops at the first unused slate or after kMostProposalsTried steps, in which case
    // the last candidate is returned as it stands.
    for (int tried = 0; tried < kMostProposalsTried && used(slate); ++tried) {
        // A slate with a positive wild track number steps within the wild track series; any other
        // slate steps by the numbering method.
        slate = SlateNumbering::wildTrackNumberOf(slate) > 0
                    ? SlateNumbering::wildTrackSlate(SlateNumbering::wildTrackNumberOf(slate) + 1)
                    : SlateNumbering::nextSlate(method_, slate);
    }
    return slate;
}

bool SlateRegistry::slateExists(const QString& slate) const {
    return production_.store().count(QStringLiteral("tblShot"), kSameSlate, {slate, episodeUUID_}) > 0;
}

bool SlateRegistry::slateExistsOnDay(const QString& slate, const QString& ignoreShotUUID,
                                     const QString& stripBoardDayUUID) const {
    // Values bind in clause order: slate, episode, ignored shot, day.
    return production_.store().count(QStringLiteral("tblShot"),
                                     kSameSlate + QStringLiteral(" AND shotUUID <> ? AND stripBoardDayUUID = ?"),
                                     {slate, episodeUUID_, ignoreShotUUID, stripBoardDayUUID}) > 0;
}

bool SlateRegistry::slateExistsElsewhere(const QString& slate, const QString& ignoreShotUUID) const {
    return production_.store().count(QStringLiteral("tblShot"), kSameSlate + QStringLiteral(" AND shotUUID <> ?"),
                                     {slate, episodeUUID_, ignoreShotUUID}) > 0;
}

// Takes the highest take number among undeleted takes of undeleted shots that carry this slate in
// the episode, leaving out the shot with the given UUID.
int SlateRegistry::maxTakeNumberForSlate(const QString& slate, const QString& ignoreShotUUID) const {
    SqliteStatement& query = production_.database().statement(QStringLiteral(
        "SELECT MAX(t.takeNumber) FROM tblTake t JOIN tblShot s ON s.shotUUID = t.shotUUID "
        "WHERE upper(trim(s.slates)) = upper(trim(?)) AND s.episodeUUID = ? AND s.shotUUID <> ? "
        "AND s.DeletedFlag = 0 AND t.DeletedFlag = 0"));
    query.bindAll({slate, episodeUUID_, ignoreShotUUID});
    // Returns 0 when no row comes back.
    const int highest = query.step() ? int(query.integer(0)) : 0;
    query.reset();
    return highest;
}

// Returns the raw slate text, untrimmed, of every undeleted shot of the given type in the episode.
QStringList SlateRegistry::slatesOfType(const QString& shotType) const {
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT slates FROM tblShot WHERE episodeUUID = ? AND shotType = ? AND DeletedFlag = 0"));
    query.bindAll({episodeUUID_, shotType});
    QStringList slates;
    while (query.step()) slates << query.text(0);
    query.reset();
    return slates;
}

// The slate of the setup logged last: on the latest day, the highest shot order.
QString SlateRegistry::latestSlateOfEpisode() const {
    // Blank slates are skipped. Shots with no matching day, or a day without a date, sort as ''
    // and so come last under DESC. Ties fall to shotOrder, then to the insertion rowid.
    SqliteStatement& query = production_.database().statement(QStringLiteral(
        "SELECT s.slates FROM tblShot s LEFT JOIN tblStripBoardDay d ON d.stripBoardDayUUID = s.stripBoardDayUUID "
        "WHERE s.episodeUUID = ? AND s.shotType = ? AND s.DeletedFlag = 0 AND trim(s.slates) <> '' "
        "ORDER BY COALESCE(d.shootDate, '') DESC, s.shotOrder DESC, s.rowid DESC LIMIT 1"));
    query.bindAll({episodeUUID_, shotkinds::kRegular});
    const QString slate = query.step() ? query.text(0) : QString();
    query.reset();
    return slate;
}

// A positive accounting day number wins. Otherwise the phase day number is used, floored at 1, so
// accounting 0 with phase 0 gives 1. A missing day record also gives 1.
int SlateRegistry::dayNumberOf(const QString& stripBoardDayUUID) const {
    const std::optional<Record> day = production_.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID);
    if (!day) return 1;
    const int accounting = int(day->integer(QStringLiteral("accountingDayNumber")));
    if (accounting > 0) return accounting;
    return std::max(1, int(day->integer(QStringLiteral("phaseDayNumber"))));
}

}  // namespace kestrix
