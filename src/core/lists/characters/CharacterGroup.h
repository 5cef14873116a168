#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

// One group of the characters list: the series (or the whole single
// production) or one episode, with its character types and their characters.
struct CharacterGroup {
    struct TypeRows {
        Record type;
        QList<Record> characters;
    };

    QString title;        // "Series Characters", "Episode Characters: 3"; empty for a single production
    QString episodeUUID;  // "" for the series
    QList<TypeRows> types;
};

}  // namespace kestrix
