#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

// The characters a cue can name, found by name or by one of their aliases
// (the comma-separated "aKA"), without regard to case or surrounding spaces.
// A name wins over an alias, and a character added earlier over a later one.
class CharacterNameIndex {
public:
    void add(const Record& character);
    std::optional<Record> find(const QString& name) const;

private:
    static QString key(const QString& name);

    QHash<QString, Record> byName_;
    QHash<QString, Record> byAlias_;
};

}  // namespace kestrix
