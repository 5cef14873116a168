#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class SceneLookups;

// The orders of the scene lists. Every order is stable and falls back to the
// script order (episode, then sort order, then the natural order of the
// scene numbers), so equal keys keep the order of the script.
class SceneSorter {
public:
    explicit SceneSorter(const SceneLookups& lookups);

    // Sorts by a column identifier of the current list: "sceneNumber" (the
    // script order that Up and Down change), "intExt" (int/ext, then set),
    // "set", "scriptDay" (continuity day), "dayNight" (the day/night list
    // order). Texts are read naturally ("ROOM 2" before "ROOM 10"). False,
    // leaving the order, for any other column.
    bool sortByIdentifier(QList<Record>& scenes, const QString& identifier) const;
    void sortBySortOrder(QList<Record>& scenes) const;
    // Previous versions: by scene number read naturally, then by revision.
    void sortBySceneNumberRevision(QList<Record>& scenes) const;

private:
    bool scriptOrderLess(const Record& a, const Record& b) const;
    QString setTitle(const Record& scene) const;

    const SceneLookups& lookups_;
};

}  // namespace kestrix
