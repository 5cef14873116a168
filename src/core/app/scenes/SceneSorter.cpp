/*
 * Sorts lists of scene records in place, taking titles and list orders from a SceneLookups
 * reference that must outlive the sorter. Each sort uses std::stable_sort. sortBySortOrder and
 * sortByIdentifier both end in scriptOrderLess: episode order, then sortOrder, then natural scene
 * number. So scenes that tie on a chosen key keep their script order. sortBySceneNumberRevision
 * instead groups the versions of each scene number and orders them by revision import order.
 */
#include "app/scenes/SceneSorter.h"

#include <algorithm>
#include <functional>

#include "app/scenes/NaturalSceneNumberOrder.h"
#include "app/scenes/SceneLookups.h"

namespace kestrix {

namespace {

QString field(const Record& scene, const char* column) {
    return scene.text(QString::fromLatin1(column));
}

// Titles read naturally too: "ROOM 2" before "ROOM 10".
int compareTexts(const QString& a, const QString& b) {
    return NaturalSceneNumberOrder::compare(a, b);
}

}  // namespace

SceneSorter::SceneSorter(const SceneLookups& lookups) : lookups_(lookups) {}

// A strict weak order, as stable_sort needs. Episode order is compared first, so scenes of
// different episodes never interleave. The natural scene-number comparison only settles scenes
// whose sortOrder is equal.
bool SceneSorter::scriptOrderLess(const Record& a, const Record& b) const {
    const int episodeA = lookups_.episodeSortOrder(field(a, "episodeUUID"));
    const int episodeB = lookups_.episodeSortOrder(field(b, "episodeUUID"));
    if (episodeA != episodeB) return episodeA < episodeB;
    const qint64 orderA = a.integer(QStringLiteral("sortOrder"));
    const qint64 orderB = b.integer(QStringLiteral("sortOrder"));
    if (orderA != orderB) return orderA < orderB;
    return NaturalSceneNumberOrder::lessThan(field(a, "sceneNumber"), field(b, "sceneNumber"));
}

void SceneSorter::sortBySortOrder(QList<Record>& scenes) const {
    std::stable_sort(scenes.begin(), scenes.end(),
                     [this](const Record& a, const Record& b) { return scriptOrderLess(a, b); });
}

// Scenes without a location UUID sort by their own heading, so they still get a readable set key.
QString SceneSorter::setTitle(const Record& scene) const {
    const QString location = field(scene, "sceneLocationUUID");
    return location.isEmpty() ? field(scene, "sceneHeading") : lookups_.sceneLocationTitle(location);
}

bool SceneSorter::sortByIdentifier(QList<Record>& scenes, const QString& identifier) const {
    // Each key returns <0, 0 or >0; ties fall back to the script order.
    std::function<int(const Record&, const Record&)> key;
    if (identifier == QLatin1String("sceneNumber")) {
        // Every pair ties on this key, so the comparator below falls straight through to
        // scriptOrderLess and this column shows the script order.
        key = [](const Record&, const Record&) { return 0; };
    } else if (identifier == QLatin1String("intExt")) {
        key = [this](const Record& a, const Record& b) {
            const int byIntExt = compareTexts(lookups_.intExtTitle(field(a, "intExtUUID")),
                                              lookups_.intExtTitle(field(b, "intExtUUID")));
            // Scenes with the same int/ext title are ordered by set title, and only then by script
            // order.
            return byIntExt != 0 ? byIntExt : compareTexts(setTitle(a), setTitle(b));
        };
    } else if (identifier == QLatin1String("set")) {
        key = [this](const Record& a, const Record& b) { return compareTexts(setTitle(a), setTitle(b)); };
    } else if (identifier == QLatin1String("scriptDay")) {
        key = [](const Record& a, const Record& b) {
            return NaturalSceneNumberOrder::compare(field(a, "scriptDay"), field(b, "scriptDay"));
        };
    } else if (identifier == QLatin1String("dayNight")) {
        key = [this](const Record& a, const Record& b) {
            const QString dayNightA = field(a, "dayNightUUID");
            const QString dayNightB = field(b, "dayNightUUID");
            // Only the sign of the difference matters. For example, sort orders 3 and 1 give 2, so
            // a sorts after b. Day/night entries that share a sort order are ordered by their
            // titles.
            const int byOrder = lookups_.dayNightSortOrder(dayNightA) - lookups_.dayNightSortOrder(dayNightB);
            return byOrder != 0 ? byOrder
                                : compareTexts(lookups_.dayNightTitle(dayNightA), lookups_.dayNightTitle(dayNightB));
        };
    } else {
        // An unknown identifier returns before any sort, so the list is left exactly as it came
        // in.
        return false;
    }
    std::stable_sort(scenes.begin(), scenes.end(), [&](const Record& a, const Record& b) {
        const int byKey = key(a, b);
        // A negative key puts a first. A zero key leaves the decision to the script order.
        return byKey != 0 ? byKey < 0 : scriptOrderLess(a, b);
    });
    return true;
}

void SceneSorter::sortBySceneNumberRevision(QList<Record>& scenes) const {
    // Previous versions: all versions of scene "12" sit together, oldest imported revision first.
    std::stable_sort(scenes.begin(), scenes.end(), [this](const Record& a, const Record& b) {
        const int byNumber = NaturalSceneNumberOrder::compare(field(a, "sceneNumber"), field(b, "sceneNumber"));
        if (byNumber != 0) return byNumber < 0;
        return lookups_.revisionImportOrder(field(a, "scriptRevisionUUID")) <
               lookups_.revisionImportOrder(field(b, "scriptRevisionUUID"));
    });
}

}  // namespace kestrix
