#pragma once

#include <QHash>
#include <QString>

namespace kestrix {

class Production;

// The records of a title list (scene locations, day/nights) by title, without
// regard to case, loaded once for an import: the first in sort order wins, and
// a title not in the list is added to it at the end.
class TitleLookup {
public:
    TitleLookup(Production& production, const QString& table);

    // The UUID of the record titled `title` (trimmed), added when there is none.
    QString uuidFor(const QString& title);

private:
    static QString key(const QString& title);

    Production& production_;
    QString table_;
    QHash<QString, QString> uuids_;
    qint64 highestSortOrder_ = 0;
};

}  // namespace kestrix
