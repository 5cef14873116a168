/*
 * Builds the PDF file name for a report request from a list of parts. The parts are the production
 * title, the episode number (only for productions with two or more episodes), the kind's caption,
 * the subject record's name, the day label, the scene number and a zero-padded revision. Each part
 * goes through sanitized(), parts that end up empty are dropped, and the rest are joined with
 * spaces and given ".pdf".
 */
#include "reports/ReportFileName.h"

#include <QHash>

#include "model/Production.h"
#include "reports/ReportFactory.h"
#include "reports/ReportRequest.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

QString ReportFileName::sanitized(const QString& part) {
    QString clean;
    for (const QChar c : part) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) continue;
        clean += c;
    }
    clean = clean.simplified();
    while (clean.startsWith(QLatin1Char('.'))) clean.remove(0, 1);
    return clean;
}

// An unknown day gives an empty label, which forRequest then drops. The unit is left out when it
// is empty or has the main unit's title.
QString ReportFileName::dayLabel(Production& production, const QString& stripBoardDayUUID) {
    const ShootDaySchedule schedule(production);
    const auto day = schedule.day(stripBoardDayUUID);
    if (!day) return {};
    const QString title = day->text(QStringLiteral("title"));
    const QString unit = schedule.unitTitleForStripBoardDay(*day);
    const auto mainUnit = production.get(QStringLiteral("tblUnit"), production.mainUnitUUID());
    if (unit.isEmpty() || (mainUnit && mainUnit->text(QStringLiteral("title")) == unit)) return title;
    return QStringLiteral("%1 - %2").arg(title, unit);
}

// Fixed captions for the editor and progress kinds. Any other kind takes its catalogue title, or
// the raw kind name when the catalogue lacks it.
QString ReportFileName::caption(const ReportRequest& request) {
    static const QHash<QString, QString> captions = {
        {QStringLiteral("editor-log"), QStringLiteral("Editor Log")},
        {QStringLiteral("vfx"), QStringLiteral("VFX Shots")},
        {QStringLiteral("editor-log-red"), QStringLiteral("Editor Log Red")},
        {QStringLiteral("timecode-log"), QStringLiteral("Timecode Log")},
        {QStringLiteral("timecode-log-photos"), QStringLiteral("Timecode Log Photos")},
        {QStringLiteral("editor-log-layout"), QStringLiteral("Editor Log")},
        {QStringLiteral("editor-log-red-layout"), QStringLiteral("Editor Log Red")},
        {QStringLiteral("scene-log"), QStringLiteral("Editor Log Scene")},
        {QStringLiteral("episode-log"), QStringLiteral("Editor Log by Scene")},
        {QStringLiteral("editor-report"), QStringLiteral("Editor Report")},
        {QStringLiteral("progress"), QStringLiteral("Progress Report")},
        {QStringLiteral("cumulative"), QStringLiteral("Cumulative Progress Report")},
        {QStringLiteral("wrap"), QStringLiteral("Wrap Progress Report")},
    };
    QString caption = captions.value(request.kind);
    // Any other report is named by its menu title.
    if (caption.isEmpty()) caption = ReportFactory::kind(request.kind) ? ReportFactory::kind(request.kind)->title : request.kind;
    // For example, "editor-log" with sort order 2 gives "Editor Log by Camera Roll".
    if (request.sortOrder == 2) caption += QStringLiteral(" by Camera Roll");
    return caption;
}

namespace {

// The character, department, pad or revision a list report is about.
QString subjectOf(Production& production, const ReportRequest& request) {
    // The first non-empty UUID whose record exists wins, checked in the order character,
    // department, pad, revision. If none matches, the result is empty and is dropped.
    const struct {
        const QString& uuid;
        const char* table;
        const char* column;
    } subjects[] = {{request.characterUUID, "tblCharacter", "characterName"},
                    {request.departmentUUID, "tblDepartment", "title"},
                    {request.scratchPadUUID, "tblScratchPad", "title"},
                    {request.scriptRevisionUUID, "tblScriptRevision", "title"}};
    for (const auto& subject : subjects)
        if (!subject.uuid.isEmpty())
            if (const auto record = production.get(QString::fromLatin1(subject.table), subject.uuid))
                return record->text(QString::fromLatin1(subject.column));
    return {};
}

}  // namespace

QString ReportFileName::forRequest(Production& production, const ReportRequest& request) {
    QStringList parts{production.title()};
    // A single-episode production never gets an "Ep" part.
    if (production.episodes().size() >= 2 && !request.episodeUUID.isEmpty())
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), request.episodeUUID))
            parts << QStringLiteral("Ep %1").arg(episode->text(QStringLiteral("episodeNumber")));
    parts << caption(request) << subjectOf(production, request);
    if (!request.stripBoardDayUUID.isEmpty()) parts << dayLabel(production, request.stripBoardDayUUID);
    if (!request.sceneUUID.isEmpty())
        if (const auto scene = production.get(QStringLiteral("tblScene"), request.sceneUUID))
            parts << scene->text(QStringLiteral("sceneNumber"));
    // Padded to three digits: version 2 gives "REV 002". Version 0 or below adds nothing.
    if (request.version >= 1) parts << QStringLiteral("REV %1").arg(request.version, 3, 10, QLatin1Char('0'));
    // Parts are sanitized only after they are all gathered. QString() compares equal to any empty
    // string, so a part emptied here is also removed. For example: "Pilot Editor Log Day 4 REV
    // 002.pdf".
    for (QString& part : parts) part = sanitized(part);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' ')) + QStringLiteral(".pdf");
}

}  // namespace kestrix
