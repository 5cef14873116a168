#pragma once

#include <QString>
#include <optional>

namespace kestrix {

// The columns of the scene lists, in display order.
enum class SceneColumn {
    SceneNumber,
    Scene,
    Revision,
    Set,
    IntExt,
    DayNight,
    Act,
    ContinuityDay,
    ScriptedPages,
    CreditedPages,
    RemainingPages,
    DayCredited,
    Ert,
    Art,
    Variance,
    Slug,
};

inline constexpr int kSceneColumnCount = int(SceneColumn::Slug) + 1;

// Identifiers (used for sorting) and header titles of the columns.
class SceneColumns {
public:
    static QString identifier(SceneColumn column);
    static QString title(SceneColumn column);
    static std::optional<SceneColumn> forIdentifier(const QString& identifier);
};

}  // namespace kestrix
