/*
 * Maps each SceneColumn to its sort identifier and header title through one table indexed by the
 * enum's value.
 */
#include "app/scenes/SceneColumns.h"

namespace kestrix {

namespace {

struct ColumnNames {
    const char* identifier;
    const char* title;
};

// Entries must stay in the enum's order, since identifier and title index this table by
// int(column); its size is kSceneColumnCount.
constexpr ColumnNames kColumns[kSceneColumnCount] = {
    {"sceneNumber", "Scene"},
    {"scene", "Heading"},
    {"revision", "Revision"},
    {"set", "Set"},
    {"intExt", "Int/Ext"},
    {"dayNight", "Day/Night"},
    {"act", "Act"},
    {"continuityDay", "Continuity Day"},
    {"scriptedPages", "Scripted"},
    {"creditedPages", "Credited"},
    {"remainingPages", "Remaining"},
    {"dayCredited", "Day Credited"},
    {"ert", "ERT"},
    {"art", "ART"},
    {"variance", "Variance"},
    {"slug", "Slug"},
};

}  // namespace

QString SceneColumns::identifier(SceneColumn column) {
    return QString::fromLatin1(kColumns[int(column)].identifier);
}

QString SceneColumns::title(SceneColumn column) {
    return QString::fromLatin1(kColumns[int(column)].title);
}

// Linear search with exact, case-sensitive matching; an unknown identifier gives nullopt.
std::optional<SceneColumn> SceneColumns::forIdentifier(const QString& identifier) {
    for (int i = 0; i < kSceneColumnCount; ++i)
        if (identifier == QLatin1String(kColumns[i].identifier)) return SceneColumn(i);
    return std::nullopt;
}

}  // namespace kestrix
