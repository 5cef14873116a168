#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix {

// The editable fields of the scene window, by the names the command line uses.
enum class SceneField {
    SceneNumber,
    IntExt,
    Location,
    TimeOfDay,
    Act,
    ScriptDay,
    ScriptDayOfWeek,
    ScriptDate,
    ScriptTime,
    ScriptPageNumber,
    Pages,
    Eighths,
    Ert,
    Art,
    Slug,
};

class SceneFields {
public:
    static const QList<SceneField>& all();
    static QString name(SceneField field);
    static std::optional<SceneField> forName(const QString& name);
    static QStringList names();
    // The scene list column an edit of the field refreshes; "" for none.
    static QString listColumn(SceneField field);
    // Length, times, int/ext, location and time of day stay as they are
    // while a scene is omitted.
    static bool lockedWhenOmitted(SceneField field);
};

}  // namespace kestrix
