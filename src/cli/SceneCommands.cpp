/*
 * Implements the scenes and stats commands over a production file opened for reading. scenes
 * selects the requested episode and lets SceneListsController load the current, previous or wish
 * list. It summarizes those scenes with SceneSummaries and prints them as a JSON array or as a
 * padded text table under a header row. stats computes ProductionStatistics for the selected
 * episode, or with an empty episode UUID when --episode is all, and prints them as one JSON object
 * tagged with the episode. Selecting an episode changes the Document's selected episode, which the
 * later calls read back.
 */
#include "SceneCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"
#include "app/scenes/SceneListsController.h"
#include "app/scenes/SceneQueries.h"
#include "app/scenes/SceneStatistics.h"
#include "app/scenes/SceneSummaries.h"
#include "measures/MeasureText.h"
#include "model/Production.h"

namespace kestrix::cli {

namespace {

// The --episode word for every episode. selectEpisode leaves the selection alone for it, and
// sceneStatistics passes an empty episode UUID instead.
const QString kAllEpisodes = QStringLiteral("all");

// Maps the --list word to its SceneList case; matching is exact and case-sensitive, so "Current"
// is a usage error.
SceneList listNamed(const QString& name) {
    if (name == QLatin1String("current")) return SceneList::CurrentVersions;
    if (name == QLatin1String("previous")) return SceneList::PreviousVersions;
    if (name == QLatin1String("wish")) return SceneList::WishList;
    throw UsageError(QStringLiteral("--list must be current, previous or wish."));
}

// Selects the episode numbered as --episode asks; the document's own choice otherwise.
void selectEpisode(Document& document, const QString& number) {
    // An empty option or "all" keeps whatever episode the document already has selected.
    if (number.isEmpty() || number == kAllEpisodes) return;
    const QList<Record>& episodes = document.episodes();
    for (int i = 0; i < episodes.size(); ++i) {
        // The first episode whose number matches ignoring case is selected by its index in
        // document.episodes().
        if (episodes[i].text(QStringLiteral("episodeNumber")).compare(number, Qt::CaseInsensitive) == 0) {
            document.selectEpisode(i);
            return;
        }
    }
    throw UsageError(QStringLiteral("There is no episode %1.").arg(number));
}

// Empty when the document has no selected episode.
QString selectedEpisodeUUID(const Document& document) {
    const std::optional<Record> episode = document.selectedEpisode();
    return episode ? episode->uuid() : QString();
}

// Empty when no episode is selected, so the stats JSON then reports an empty episode.
QString selectedEpisodeNumber(const Document& document) {
    const std::optional<Record> episode = document.selectedEpisode();
    return episode ? episode->text(QStringLiteral("episodeNumber")) : QString();
}

QJsonArray charactersJson(const QList<SceneCharacter>& characters) {
    QJsonArray array;
    for (const SceneCharacter& character : characters)
        array.append(QJsonObject{{QStringLiteral("name"), character.name},
                                 {QStringLiteral("type"), character.inSceneType},
                                 {QStringLiteral("typeName"), SceneSummaries::inSceneTypeName(character.inSceneType)}});
    return array;
}

// Counts and times stay raw here, as stored, and includedFlag is written as 1 or 0 rather than as
// a boolean.
QJsonObject sceneJson(const SceneSummary& scene) {
    return QJsonObject{
        {QStringLiteral("sceneNumber"), scene.sceneNumber},
        {QStringLiteral("sceneHeading"), scene.sceneHeading},
        {QStringLiteral("scriptPageNumber"), scene.scriptPageNumber},
        {QStringLiteral("scriptedEighths"), scene.scriptedEighths},
        {QStringLiteral("estimatedRunningTime"), scene.estimatedRunningTime},
        {QStringLiteral("includedFlag"), scene.included ? 1 : 0},
        {QStringLiteral("intExt"), scene.intExt},
        {QStringLiteral("location"), scene.location},
        {QStringLiteral("extension"), scene.extension},
        {QStringLiteral("dayNight"), scene.dayNight},
        {QStringLiteral("characters"), charactersJson(scene.characters)},
    };
}

// A character of in-scene type 1 is listed by name alone. Any other type gets its type name in
// parentheses. Names are joined with a comma and a blank.
QString charactersText(const QList<SceneCharacter>& characters) {
    QStringList names;
    for (const SceneCharacter& character : characters)
        names << (character.inSceneType == 1
                      ? character.name
                      : QStringLiteral("%1 (%2)").arg(character.name,
                                                      SceneSummaries::inSceneTypeName(character.inSceneType)));
    return names.join(QStringLiteral(", "));
}

// The cell order must match the header row built in sceneList; page counts and running times are
// formatted through MeasureText instead of printed raw.
QStringList sceneCells(const SceneSummary& scene) {
    return {scene.sceneNumber,
            scene.sceneHeading,
            scene.scriptPageNumber,
            MeasureText::stringWithPages(scene.scriptedEighths),
            MeasureText::stringWithMinSec(scene.estimatedRunningTime),
            scene.included ? QStringLiteral("yes") : QStringLiteral("no"),
            scene.intExt,
            scene.location,
            scene.extension,
            scene.dayNight,
            charactersText(scene.characters)};
}

// Columns padded to their widest cell, two blanks apart.
void printTable(const QList<QStringList>& rows) {
    // rows.first() is the header row that sceneList always supplies, so the list is never empty
    // here, and each row has as many cells as the header.
    QList<qsizetype> widths(rows.first().size(), 0);
    // Widths are taken per column over all rows, header included; with cells "Scene" and "12A",
    // column 0 is 5 wide.
    for (const QStringList& row : rows)
        for (int column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    QTextStream out(stdout);
    for (const QStringList& row : rows) {
        QStringList padded;
        // The last column is left unpadded, so a long character list does not widen every line.
        for (int column = 0; column < row.size(); ++column)
            padded << (column + 1 < row.size() ? row[column].leftJustified(widths[column]) : row[column]);
        // trimmed() drops the trailing blanks that padding leaves when the later cells of a row
        // are empty.
        out << padded.join(QStringLiteral("  ")).trimmed() << Qt::endl;
    }
}

void printJson(const QJsonDocument& json) {
    QTextStream(stdout) << json.toJson(QJsonDocument::Indented);
}

// Each raw count or time sits next to its derived form (pages, whole credited scenes, minutes and
// seconds), as ProductionStatistics computes it.
QJsonObject statisticsJson(const ProductionStatistics& statistics) {
    return QJsonObject{
        {QStringLiteral("totalScenes"), statistics.totalScenes},
        {QStringLiteral("creditedScenes"), statistics.creditedScenes},
        {QStringLiteral("wholeCreditedScenes"), statistics.wholeCreditedScenes()},
        {QStringLiteral("remainingScenes"), statistics.remainingScenes},
        {QStringLiteral("totalEighths"), statistics.totalEighths},
        {QStringLiteral("totalPages"), statistics.totalPages()},
        {QStringLiteral("creditedEighths"), statistics.creditedEighths},
        {QStringLiteral("creditedPages"), statistics.creditedPages()},
        {QStringLiteral("remainingEighths"), statistics.remainingEighths},
        {QStringLiteral("remainingPages"), statistics.remainingPages()},
        {QStringLiteral("estimatedTime"), statistics.estimatedTime},
        {QStringLiteral("estimatedMinSec"), statistics.estimatedMinSec()},
        {QStringLiteral("actualTime"), statistics.actualTime},
        {QStringLiteral("actualMinSec"), statistics.actualMinSec()},
        {QStringLiteral("timedEstimatedTime"), statistics.timedEstimatedTime},
        {QStringLiteral("variance"), statistics.variance},
        {QStringLiteral("varianceMinSec"), statistics.varianceMinSec()},
        {QStringLiteral("projectedTime"), statistics.projectedTime},
        {QStringLiteral("projectedMinSec"), statistics.projectedMinSec()},
        {QStringLiteral("ratio"), statistics.ratio},
    };
}

}  // namespace

int sceneList(CliContext& context, const CliArguments& arguments) {
    // --list defaults to current.
    const SceneList list = listNamed(arguments.option(QStringLiteral("list"), QStringLiteral("current")));
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    selectEpisode(*document, arguments.option(QStringLiteral("episode")));
    SceneListsController controller(*document, context.ui(), context.defaults(), context.app().notifications());
    // The controller loads the chosen list, and its scenes() are then summarized against the same
    // production.
    controller.displaySceneList(list);
    const QList<SceneSummary> scenes =
        SceneSummaries(SceneQueries(*document->currentProduction())).summarize(controller.scenes());
    // --json is a flag: its presence alone switches the output to the JSON array.
    if (arguments.has(QStringLiteral("json"))) {
        QJsonArray array;
        for (const SceneSummary& scene : scenes) array.append(sceneJson(scene));
        printJson(QJsonDocument(array));
        return 0;
    }
    // One header cell per entry of sceneCells, in the same order.
    QList<QStringList> rows{{QStringLiteral("Scene"), QStringLiteral("Heading"), QStringLiteral("Page"),
                             QStringLiteral("Pages"), QStringLiteral("ERT"), QStringLiteral("Included"),
                             QStringLiteral("Int/Ext"), QStringLiteral("Location"), QStringLiteral("Extension"),
                             QStringLiteral("Day/Night"), QStringLiteral("Characters")}};
    for (const SceneSummary& scene : scenes) rows << sceneCells(scene);
    printTable(rows);
    return 0;
}

int sceneStatistics(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    const QString episode = arguments.option(QStringLiteral("episode"));
    selectEpisode(*document, episode);
    // Compared with the raw option, so "ALL" is not the all-episodes word and is looked up as an
    // episode number in selectEpisode.
    const bool allEpisodes = episode == kAllEpisodes;
    const SceneQueries queries(*document->currentProduction());
    const ProductionStatistics statistics =
        SceneStatistics(queries).calcStatisticsForEpisodeUUID(allEpisodes ? QString() : selectedEpisodeUUID(*document));
    QJsonObject json = statisticsJson(statistics);
    // The episode key reports "all", or the selected episode's number, which is empty when none is
    // selected.
    json.insert(QStringLiteral("episode"), allEpisodes ? kAllEpisodes : selectedEpisodeNumber(*document));
    printJson(QJsonDocument(json));
    return 0;
}

}  // namespace kestrix::cli
