/*
 * Turns one scene record into a SceneListRow. cell() produces each column's text by reading record
 * fields directly or by resolving UUIDs through the SceneLookups maps. Only current-version rows
 * take their colour state from credit figures; previous-version and wish-list rows get a fixed
 * state. The builder keeps a reference to the lookups, which must outlive it.
 */
#include "app/scenes/SceneRowBuilder.h"

#include "app/scenes/SceneLookups.h"
#include "measures/MeasureText.h"
#include "ui/Messages.h"

namespace kestrix {

namespace {

// Helpers that take column names as Latin-1 literals to keep the cell code short.
QString field(const Record& scene, const char* column) {
    return scene.text(QString::fromLatin1(column));
}
int number(const Record& scene, const char* column) {
    return int(scene.integer(QString::fromLatin1(column)));
}
double creditedSeconds(const Record& scene) {
    return scene.real(QStringLiteral("totalSecondsCredited"));
}

}  // namespace

SceneRowBuilder::SceneRowBuilder(const SceneLookups& lookups, bool episodicProduction)
    : lookups_(lookups), episodic_(episodicProduction) {}

SceneListRow SceneRowBuilder::build(const Record& scene, SceneList list, bool criteriaMatch,
                                    const QStringList& matchingScriptPartUUIDs) const {
    SceneListRow row;
    row.sceneUUID = scene.uuid();
    row.hasShots = lookups_.hasShots(scene.uuid());
    row.criteriaMatch = criteriaMatch;
    row.matchingScriptPartUUIDs = matchingScriptPartUUIDs;
    // Column indexes 0 to kSceneColumnCount-1 are cast to SceneColumn, so the enum's order decides
    // which cell each text lands in.
    for (int column = 0; column < kSceneColumnCount; ++column)
        row.cells[size_t(column)] = cell(scene, SceneColumn(column), criteriaMatch);
    switch (list) {
        case SceneList::CurrentVersions:
            row.state = currentVersionState(scene, row.hasShots);
            break;
        case SceneList::PreviousVersions:
            row.state = SceneRowState::PreviousVersion;
            break;
        case SceneList::WishList:
            row.state = SceneRowState::WishList;
            break;
    }
    return row;
}

SceneRowState SceneRowBuilder::currentVersionState(const Record& scene, bool hasShots) {
    const int eighthsCredited = number(scene, "totalEighthsCredited");
    const double secondsCredited = creditedSeconds(scene);
    // Checked first, so an omitted scene shows as not included even when it is shot or credited.
    if (number(scene, "includedFlag") == 0) return SceneRowState::NotIncluded;
    // Seconds credited without eighths still count as started (yellow).
    if (hasShots && eighthsCredited == 0 && secondsCredited <= 0) return SceneRowState::ShotNotCredited;
    // A completed credit is marked by a credited day UUID and outranks partial figures. For
    // example, a shot scene with 0 eighths, 30 seconds and no credited day is PartlyCredited.
    if (!field(scene, "stripBoardDayCreditedUUID").isEmpty()) return SceneRowState::FullyCredited;
    if (eighthsCredited != 0 || secondsCredited > 0) return SceneRowState::PartlyCredited;
    return SceneRowState::Plain;
}

QString SceneRowBuilder::cell(const Record& scene, SceneColumn column, bool criteriaMatch) const {
    switch (column) {
        case SceneColumn::SceneNumber:
            return sceneNumberCell(scene, criteriaMatch);
        case SceneColumn::Scene:
            return field(scene, "sceneHeading");
        case SceneColumn::Revision:
            return revisionCell(scene);
        case SceneColumn::Set:
            return setCell(scene);
        case SceneColumn::IntExt:
            return lookups_.intExtTitle(field(scene, "intExtUUID"));
        case SceneColumn::DayNight:
            return lookups_.dayNightTitle(field(scene, "dayNightUUID"));
        case SceneColumn::Act:
            return field(scene, "act");
        case SceneColumn::ContinuityDay:
            return field(scene, "scriptDay");
        case SceneColumn::ScriptedPages:
            // The page columns hand counts of eighths to MeasureText::stringWithPages.
            return MeasureText::stringWithPages(number(scene, "scriptedEighths"));
        case SceneColumn::CreditedPages:
            return MeasureText::stringWithPages(number(scene, "totalEighthsCredited"));
        case SceneColumn::RemainingPages:
            // When more eighths are credited than scripted the difference is negative, and it is
            // passed on as it is.
            return MeasureText::stringWithPages(number(scene, "scriptedEighths") -
                                                number(scene, "totalEighthsCredited"));
        case SceneColumn::DayCredited:
            return lookups_.dayCreditedText(scene.uuid());
        case SceneColumn::Ert:
            // ERT and ART are both treated as seconds; the credited seconds are truncated to an
            // int for ART.
            return MeasureText::stringWithMinSec(number(scene, "estimatedRunningTime"));
        case SceneColumn::Art:
            return MeasureText::stringWithMinSec(int(creditedSeconds(scene)));
        case SceneColumn::Variance:
            return varianceCell(scene);
        case SceneColumn::Slug:
            return field(scene, "slug");
    }
    // Reached only for a value outside the listed columns.
    return {};
}

QString SceneRowBuilder::sceneNumberCell(const Record& scene, bool criteriaMatch) const {
    const QString sceneNumber = field(scene, "sceneNumber");
    // The episode number is added only in an episodic production and only for rows matching search
    // criteria, e.g. "12A (3)", since script-text results span every episode.
    if (!episodic_ || !criteriaMatch) return sceneNumber;
    return QStringLiteral("%1 (%2)").arg(sceneNumber, lookups_.episodeNumber(field(scene, "episodeUUID")));
}

QString SceneRowBuilder::revisionCell(const Record& scene) const {
    // A placeholder scene shows the "Placeholder" label from Messages instead of a revision title.
    if (number(scene, "placeholderSceneFlag") == 1) return Messages::text("Placeholder");
    return lookups_.revisionTitle(field(scene, "scriptRevisionUUID"));
}

QString SceneRowBuilder::setCell(const Record& scene) const {
    const QString location = field(scene, "sceneLocationUUID");
    // A scene without a set shows its heading in the Set column.
    return location.isEmpty() ? field(scene, "sceneHeading") : lookups_.sceneLocationTitle(location);
}

QString SceneRowBuilder::varianceCell(const Record& scene) {
    const double seconds = creditedSeconds(scene);
    // With nothing credited this shows 0:00 rather than minus the whole ERT. Otherwise 150.7
    // credited seconds against an ERT of 120 gives int(30.7) = 30.
    if (seconds == 0) return QStringLiteral("0:00");
    return MeasureText::stringWithMinSec(int(seconds - number(scene, "estimatedRunningTime")));
}

}  // namespace kestrix
