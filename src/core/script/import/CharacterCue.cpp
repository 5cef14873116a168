#include "script/import/CharacterCue.h"

#include "ui/Messages.h"

namespace kestrix {

CharacterCue CharacterCue::parse(const QString& cue) {
    CharacterCue result;
    QString name = cue.trimmed();
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    if (bracket >= 0) {
        const QString upper = name.toUpper();
        const QString continued = QStringLiteral("(") + Messages::text("CONTINUE").toUpper().left(3);
        if (!upper.contains(continued) &&
            (upper.contains(QStringLiteral("(O.S.")) || upper.contains(QStringLiteral("(V.O."))))
            result.inSceneType = OffScreen;
        name = name.left(bracket).trimmed();
    }
    result.name = name;
    return result;
}

}  // namespace kestrix
