/*
 * Turns the report command's options into a ReportRequest in two steps. kind and checkOptions look
 * only at the command line, comparing each option with the flags of the chosen ReportKind. request
 * runs once the production is open and resolves episode, day, unit, scene, page, layout and list
 * subjects to UUIDs. Mistakes in the command line throw UsageError, and names that match no record
 * end the command through fail. request sets the episode before the day, scene and subject lookups
 * read it, so that order must hold.
 */
#include "ReportArguments.h"

#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "model/Production.h"
#include "reports/ReportFactory.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "reports/lists/ListReportSubjects.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// Throws only when the option is present and the kind does not take it. A kind that does not use
// an option passes silently when that option is absent.
void refuseUnless(bool allowed, const CliArguments& arguments, const char* option, const ReportKind& kind) {
    if (!allowed && arguments.has(QString::fromLatin1(option)))
        throw UsageError(QStringLiteral("--%1 does not apply to the report '%2'.").arg(QString::fromLatin1(option), kind.name));
}

// toInt must succeed and the value must not be negative. "3" gives 3, while "", "-1" and "2x" are
// all refused.
int nonNegative(const CliArguments& arguments, const char* option) {
    bool ok = false;
    const int value = arguments.option(QString::fromLatin1(option)).toInt(&ok);
    if (!ok || value < 0) throw UsageError(QStringLiteral("--%1 takes a whole number of 0 or more.").arg(QString::fromLatin1(option)));
    return value;
}

// The option that names a list report's subject.
const char* subjectOption(ReportKind::Subject subject) {
    // Maps each subject to the option that names it. Subject::None falls through to the empty
    // string.
    switch (subject) {
        case ReportKind::Subject::CameraRoll: return "roll";
        case ReportKind::Subject::Character: return "character";
        case ReportKind::Subject::Department: return "department";
        case ReportKind::Subject::ScratchPad: return "pad";
        case ReportKind::Subject::Revision: return "revision";
        case ReportKind::Subject::None: break;
    }
    return "";
}

void checkSubjectOptions(const ReportKind& kind, const CliArguments& arguments) {
    using Subject = ReportKind::Subject;
    // Each of the five subject options is refused unless it names the kind's own subject, so
    // --roll on a character report is a usage error. --previous is allowed only alongside revision
    // reports.
    for (const Subject subject : {Subject::CameraRoll, Subject::Character, Subject::Department, Subject::ScratchPad, Subject::Revision})
        refuseUnless(kind.subject == subject, arguments, subjectOption(subject), kind);
    refuseUnless(kind.subject == Subject::Revision, arguments, "previous", kind);
    // A kind that requires its subject must be given the option for that subject.
    if (kind.subjectRequired && !arguments.has(QString::fromLatin1(subjectOption(kind.subject))))
        throw UsageError(QStringLiteral("The report '%1' needs --%2.").arg(kind.name, QString::fromLatin1(subjectOption(kind.subject))));
}

// The subject named on the command line, or "" when none is named.
QString subjectUUID(const QList<ListReportSubjects::Choice>& choices, const CliArguments& arguments, const char* option,
                    const char* what) {
    // The value is read before the presence test, but it is used only when the option was given.
    // An absent option returns an empty UUID.
    const QString name = arguments.option(QString::fromLatin1(option));
    if (!arguments.has(QString::fromLatin1(option))) return {};
    // The command fails when the name matches no choice or matches more than one, as the message's
    // "single" says.
    const auto found = ListReportSubjects::find(choices, name);
    if (!found) fail(QStringLiteral("No single %1 is named '%2'.").arg(QString::fromLatin1(what), name));
    return *found;
}

// Every subject is resolved whatever the kind. checkOptions has already refused the options a kind
// does not take, so the subjects that do not apply stay empty.
void resolveSubject(Production& production, const CliArguments& arguments, ReportRequest& request) {
    const ListReportSubjects subjects(production);
    request.cameraRollUUID = subjectUUID(subjects.cameraRolls(), arguments, "roll", "camera roll");
    request.characterUUID = subjectUUID(subjects.characters(), arguments, "character", "character");
    request.departmentUUID = subjectUUID(subjects.departments(), arguments, "department", "department");
    request.scratchPadUUID = subjectUUID(subjects.scratchPads(), arguments, "pad", "scratch pad");
    // Revisions come from request.episodeUUID, so request must set the episode before this runs.
    // --revision and --previous are both looked up in that same list.
    const QList<ListReportSubjects::Choice> revisions = subjects.scriptRevisions(request.episodeUUID);
    request.scriptRevisionUUID = subjectUUID(revisions, arguments, "revision", "script revision of the episode");
    request.previousRevisionUUID = subjectUUID(revisions, arguments, "previous", "script revision of the episode");
}

}  // namespace

// An unknown --kind throws a UsageError that lists every kind's name, joined by commas.
ReportKind ReportArguments::kind(const CliArguments& arguments) {
    const QString name = arguments.requiredOption(QStringLiteral("kind"));
    const auto found = ReportFactory::kind(name);
    if (!found) {
        QStringList names;
        for (const ReportKind& kind : ReportFactory::kinds()) names << kind.name;
        throw UsageError(QStringLiteral("Unknown report '%1'; one of: %2.").arg(name, names.join(QStringLiteral(", "))));
    }
    return *found;
}

void ReportArguments::checkOptions(const ReportKind& kind, const CliArguments& arguments) {
    using Covers = ReportKind::Covers;
    // The equality check catches both "neither given" and "both given": --day 3 together with
    // --scene 12 is refused in the same way as no option at all.
    if (kind.covers == Covers::DayOrScene && arguments.has(QStringLiteral("day")) == arguments.has(QStringLiteral("scene")))
        throw UsageError(QStringLiteral("The report '%1' needs either --day or --scene.").arg(kind.name));
    if (kind.covers == Covers::Day && !arguments.has(QStringLiteral("day")))
        throw UsageError(QStringLiteral("The report '%1' needs --day.").arg(kind.name));
    if (kind.covers == Covers::Scene && !arguments.has(QStringLiteral("scene")))
        throw UsageError(QStringLiteral("The report '%1' needs --scene.").arg(kind.name));
    const bool takesDay = kind.covers == Covers::Day || kind.covers == Covers::DayOrScene;
    refuseUnless(takesDay, arguments, "day", kind);
    refuseUnless(takesDay, arguments, "unit", kind);
    refuseUnless(kind.covers == Covers::Scene || kind.covers == Covers::DayOrScene, arguments, "scene", kind);
    checkSubjectOptions(kind, arguments);
    // --style is accepted by kinds that use a style, a layout, a page or the VFX-only filter,
    // because several of these read it as a layout number.
    refuseUnless(kind.usesStyle || kind.usesLayout || kind.usesPage || kind.usesVfxOnly, arguments, "style", kind);
    refuseUnless(kind.usesOrder, arguments, "order", kind);
    refuseUnless(kind.usesVersion, arguments, "version", kind);
    refuseUnless(kind.usesUnits, arguments, "all-units", kind);
    refuseUnless(kind.usesPage, arguments, "page", kind);
    refuseUnless(kind.usesVfxOnly, arguments, "vfx-only", kind);
    if (arguments.has(QStringLiteral("order"))) {
        const QString order = arguments.option(QStringLiteral("order"));
        if (order != QLatin1String("shot") && order != QLatin1String("camera-roll"))
            throw UsageError(QStringLiteral("--order takes shot or camera-roll."));
    }
    // --version is only checked to be a whole number of 0 or more here, and its value is read
    // again by request.
    if (arguments.has(QStringLiteral("version"))) nonNegative(arguments, "version");
    if (arguments.has(QStringLiteral("style"))) {
        // The range 1 to 3 applies only to kinds that use a style. For layout kinds any number of
        // 0 or more passes here and is checked against the stored layouts by layoutUUID.
        const int style = nonNegative(arguments, "style");
        if (kind.usesStyle && (style < 1 || style > 3)) throw UsageError(QStringLiteral("--style takes 1, 2 or 3."));
    }
}

// The returned request is stamped with the current time as its print time.
ReportRequest ReportArguments::request(Production& production, const ReportKind& kind, const CliArguments& arguments) {
    ReportRequest request;
    request.kind = kind.name;
    request.printedAt = QDateTime::currentDateTime();
    if (arguments.has(QStringLiteral("version"))) request.version = nonNegative(arguments, "version");
    // Only "camera-roll" changes the sort order, to 2. "shot" or an absent --order leaves the
    // request's default.
    if (arguments.option(QStringLiteral("order")) == QLatin1String("camera-roll")) request.sortOrder = 2;
    request.allUnits = arguments.has(QStringLiteral("all-units"));
    if (kind.usesPage && arguments.has(QStringLiteral("page"))) request.scriptPage = scriptPage(production, arguments);
    request.vfxOnly = arguments.has(QStringLiteral("vfx-only"));
    if (kind.usesStyle && arguments.has(QStringLiteral("style"))) request.style = nonNegative(arguments, "style");
    // Facing pages take --style as the layout their rows are drawn from.
    if ((kind.usesLayout || kind.usesPage || kind.usesVfxOnly) && arguments.has(QStringLiteral("style")))
        request.layoutUUID = layoutUUID(production, nonNegative(arguments, "style"));
    // The episode is resolved before the day and scene lookups, because the day step may clear it
    // and the scene and revision lookups read it.
    request.episodeUUID = episodeUUID(production, arguments);
    const bool takesDay = kind.covers == ReportKind::Covers::Day || kind.covers == ReportKind::Covers::DayOrScene;
    if (takesDay && arguments.has(QStringLiteral("day"))) {
        request.stripBoardDayUUID = stripBoardDayUUID(production, arguments);
        // A day's report covers every episode unless one is named.
        if (!arguments.has(QStringLiteral("episode"))) request.episodeUUID.clear();
    }
    // Only kinds that take a scene get this far with --scene.
    if (arguments.has(QStringLiteral("scene"))) request.sceneUUID = sceneUUID(production, request.episodeUUID, arguments);
    resolveSubject(production, arguments, request);
    return request;
}

// A script page the production's script has.
QString ReportArguments::scriptPage(Production& production, const CliArguments& arguments) {
    // Stored page numbers are trimmed in SQL and the option is trimmed here, so "12A " matches a
    // stored " 12A". An empty page fails before any count is looked at.
    const QString page = arguments.option(QStringLiteral("page")).trimmed();
    const int parts = production.store().count(QStringLiteral("tblScriptPart"),
                                               QStringLiteral("TRIM(pageNumber) = ? AND DeletedFlag = 0"), {page});
    if (page.isEmpty() || parts == 0) fail(QStringLiteral("The script has no page '%1'.").arg(page));
    return page;
}

// A layout by the number report-styles lists it under; it must print clip rows.
QString ReportArguments::layoutUUID(Production& production, int number) {
    // The numbering is the one report-styles prints, which counts from 1 in the order the layouts
    // are listed.
    const auto layout = ReportLayoutStore(production).layoutNumbered(number);
    if (!layout) fail(QStringLiteral("There is no report layout numbered %1.").arg(number));
    if (layout->family() != ReportFamily::ClipRows)
        fail(QStringLiteral("The layout '%1' prints scene rows, not clips.").arg(layout->title));
    return layout->uuid;
}

QString ReportArguments::episodeUUID(Production& production, const CliArguments& arguments) {
    const QList<Record> episodes = production.episodes();
    // Without --episode the first episode is used, or an empty UUID when the production has none.
    if (!arguments.has(QStringLiteral("episode"))) return episodes.isEmpty() ? QString() : episodes.first().uuid();
    const QString wanted = arguments.option(QStringLiteral("episode")).trimmed();
    // Episode numbers are trimmed and compared case-insensitively, so "--episode ' 1a '" finds the
    // episode numbered "1A".
    for (const Record& episode : episodes)
        if (episode.text(QStringLiteral("episodeNumber")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return episode.uuid();
    fail(QStringLiteral("No episode is numbered '%1'.").arg(wanted));
}

QString ReportArguments::stripBoardDayUUID(Production& production, const CliArguments& arguments) {
    QString unitUUID;
    // Without --unit the unit UUID stays empty when the day is looked up.
    if (arguments.has(QStringLiteral("unit"))) {
        const auto unit = ShootDaySchedule(production).unitWithTitle(arguments.option(QStringLiteral("unit")));
        if (!unit) fail(QStringLiteral("No unit is titled '%1'.").arg(arguments.option(QStringLiteral("unit"))));
        unitUUID = unit->uuid();
    }
    return ShootDayArgument::stripBoardDayUUID(production, arguments.option(QStringLiteral("day")), unitUUID);
}

QString ReportArguments::sceneUUID(Production& production, const QString& episodeUUID, const CliArguments& arguments) {
    const QString number = arguments.option(QStringLiteral("scene")).trimmed();
    // Without --episode the scene is searched across all episodes, and the episodeUUID passed in
    // is not used. Scene numbers are trimmed and upper-cased on both sides, so "12a" matches a
    // stored " 12A ".
    const bool anyEpisode = !arguments.has(QStringLiteral("episode"));
    const QList<Record> found = production.store().select(
        QStringLiteral("tblScene"),
        QStringLiteral("UPPER(TRIM(sceneNumber)) = UPPER(?) AND currentVersionFlag = 1 AND DeletedFlag = 0") +
            (anyEpisode ? QString() : QStringLiteral(" AND episodeUUID = ?")),
        anyEpisode ? QVariantList{number} : QVariantList{number, episodeUUID});
    if (found.isEmpty()) fail(QStringLiteral("No current scene is numbered '%1'.").arg(number));
    // A number found in more than one episode is refused rather than choosing one of them.
    if (found.size() > 1) fail(QStringLiteral("Several episodes have a scene '%1'; choose one with --episode.").arg(number));
    return found.first().uuid();
}

}  // namespace kestrix::cli
