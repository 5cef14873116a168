#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// A dialogue cue such as "JOHN (V.O.)": the character's name and how the
// character is in the scene.
struct CharacterCue {
    enum InSceneType { Speaks = 1, OffScreen = 2 };

    QString name;  // the cue without its extension
    int inSceneType = Speaks;

    // "(V.O." and "(O.S." are heard off screen unless the cue also continues
    // a speech ("(CONT'D)"); everything from the first "(" is cut.
    static CharacterCue parse(const QString& cue);

    // The speakers a joint cue names: "TROY / ABED", "TREVOR/JENNY",
    // "MOM & DAD", "ANNIE, TROY AND ABED"; a single name for any other cue.
    static QStringList speakers(const QString& name);
};

}  // namespace kestrix
