/*
 * Maps each scene field to its command-line name, to the scene list column its edit refreshes, and
 * to whether an omitted scene keeps it unchanged, all from one table. Every lookup walks that
 * table, so what a field answers and the order of all() and names() both follow the table's rows.
 */
#include "script/scene/SceneField.h"

namespace kestrix {

namespace {

struct FieldNames {
    SceneField field;
    const char* name;
    const char* listColumn;
    bool lockedWhenOmitted;
};

// Row order here is the order of all() and names(); ScriptDayOfWeek and ScriptDate both refresh
// "continuityDay", Pages and Eighths both refresh "scriptedPages", and an empty column means
// nothing is refreshed.
constexpr FieldNames kFields[] = {
    {SceneField::SceneNumber, "sceneNumber", "sceneNumber", false},
    {SceneField::IntExt, "intExt", "intExtDescription", true},
    {SceneField::Location, "location", "locationTitle", true},
    {SceneField::TimeOfDay, "timeOfDay", "extension", true},
    {SceneField::Act, "act", "act", false},
    {SceneField::ScriptDay, "scriptDay", "scriptDay", false},
    {SceneField::ScriptDayOfWeek, "scriptDayOfWeek", "continuityDay", false},
    {SceneField::ScriptDate, "scriptDate", "continuityDay", false},
    {SceneField::ScriptTime, "scriptTime", "", false},
    {SceneField::ScriptPageNumber, "scriptPageNumber", "", false},
    {SceneField::Pages, "pages", "scriptedPages", true},
    {SceneField::Eighths, "eighths", "scriptedPages", true},
    {SceneField::Ert, "ert", "ert", true},
    {SceneField::Art, "art", "art", true},
    {SceneField::Slug, "slug", "slug", false},
};

// A field without a row falls back to the first row, SceneNumber's.
const FieldNames& entry(SceneField field) {
    for (const FieldNames& names : kFields)
        if (names.field == field) return names;
    return kFields[0];
}

}  // namespace

const QList<SceneField>& SceneFields::all() {
    // Built once on the first call and shared by every later caller.
    static const QList<SceneField> fields = [] {
        QList<SceneField> list;
        for (const FieldNames& names : kFields) list << names.field;
        return list;
    }();
    return fields;
}

QString SceneFields::name(SceneField field) {
    return QString::fromLatin1(entry(field).name);
}

// Exact, case-sensitive match on the name; an unknown name gives nullopt.
std::optional<SceneField> SceneFields::forName(const QString& name) {
    for (const FieldNames& names : kFields)
        if (name == QLatin1String(names.name)) return names.field;
    return std::nullopt;
}

QStringList SceneFields::names() {
    QStringList list;
    for (const FieldNames& names : kFields) list << QString::fromLatin1(names.name);
    return list;
}

QString SceneFields::listColumn(SceneField field) {
    return QString::fromLatin1(entry(field).listColumn);
}

bool SceneFields::lockedWhenOmitted(SceneField field) {
    return entry(field).lockedWhenOmitted;
}

}  // namespace kestrix
