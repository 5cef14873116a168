/*
 * Gathers, once per export, the production's episode numbers keyed by episode UUID and its
 * editor-description flag, and formats the clip values the export writers share.
 */
#include "exports/ExportContext.h"

#include "model/Production.h"

namespace kestrix {

ExportContext::ExportContext(Production& production, QDateTime created)
    : production_(production), created_(std::move(created)) {
    for (const Record& episode : production.episodes())
        episodeNumbers_.insert(episode.uuid(), episode.text(QStringLiteral("episodeNumber")));
    // Only the stored setting text "1" turns the editor description on; any other value leaves it
    // off.
    useEditorDescription_ = production.settingValueForKey(QStringLiteral("KESTRIXUseEditorDescriptionFlag")) == QLatin1String("1");
}

QString ExportContext::createdText() const {
    return created_.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QStringList ExportContext::relatedScenes(const ReportClip& clip) const {
    QStringList scenes;
    for (qsizetype i = 0; i < clip.sceneNumbers.size(); ++i) {
        if (!hasEpisodes()) {
            scenes << clip.sceneNumbers[i];
            continue;
        }
        // With several episodes, scene "12" of an episode numbered 3 becomes "12 (3)"; a UUID not
        // found in the hash gives empty parentheses.
        scenes << QStringLiteral("%1 (%2)").arg(clip.sceneNumbers[i], episodeNumber(clip.episodeUUIDs.value(i)));
    }
    return scenes;
}

QString ExportContext::takeText(const ReportClip& clip) {
    // The run number is asked for only when the take has two or more clips on this camera; a
    // single clip shows the take alone.
    return clip.complete.displayTakeNumber(clip.clipsOfTakeOnCamera >= 2);
}

QString ExportContext::isoDateTime(const QString& stored) {
    const QDateTime moment = QDateTime::fromString(stored.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    // Parsing holds to the exact month/day/year and 24-hour pattern; text in any other form, or
    // blank, gives an empty string.
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) : QString();
}

}  // namespace kestrix
