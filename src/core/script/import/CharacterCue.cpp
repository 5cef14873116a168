/*
 * Reads a dialogue cue into a name and an in-scene type, and splits a joint name into its speakers
 * at "/", "&" or a standalone AND, then at commas.
 */
#include "script/import/CharacterCue.h"

#include <QRegularExpression>

#include "ui/Messages.h"

namespace kestrix {

CharacterCue CharacterCue::parse(const QString& cue) {
    CharacterCue result;
    QString name = cue.trimmed();
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    if (bracket >= 0) {
        const QString upper = name.toUpper();
        // The continuation marker is "(" plus the first three letters of the upper-cased
        // "CONTINUE" message text; with "CONTINUED" it is "(CON", which matches "(CONT'D)".
        const QString continued = QStringLiteral("(") + Messages::text("CONTINUE").toUpper().left(3);
        if (!upper.contains(continued) &&
            (upper.contains(QStringLiteral("(O.S.")) || upper.contains(QStringLiteral("(V.O."))))
            result.inSceneType = OffScreen;
        // Everything from the first "(" is cut, so "JOHN (V.O.)" becomes "JOHN".
        name = name.left(bracket).trimmed();
    }
    result.name = name;
    return result;
}

QStringList CharacterCue::speakers(const QString& name) {
    // The \b bounds keep names such as "ANDY" whole; "ANNIE, TROY AND ABED" splits into "ANNIE,
    // TROY" and "ABED", and the commas then give three speakers.
    static const QRegularExpression joint(QStringLiteral("\\s*(/|&|\\bAND\\b)\\s*"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList names = name.split(joint, Qt::SkipEmptyParts);
    // A name with no joint comes back exactly as given, not trimmed.
    if (names.size() < 2) return {name};
    QStringList speakers;
    for (const QString& part : names)
        for (const QString& listed : part.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!listed.trimmed().isEmpty()) speakers << listed.trimmed();
    return speakers;
}

}  // namespace kestrix
