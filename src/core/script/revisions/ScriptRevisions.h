#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// The script revisions of one episode in import order. A revision is empty
// until a script has been imported into it; the next revision can be added
// only once the last one has been imported into.
class ScriptRevisions {
public:
    ScriptRevisions(Production& production, const QString& episodeUUID);

    QList<Record> all() const;
    std::optional<Record> last() const;
    std::optional<Record> find(const QString& scriptRevisionUUID) const;
    bool canAddRevision() const;
    static bool isImported(const Record& revision);

    // A new revision after the last: the title upper-cased (the text of "NEW
    // REVISION" when empty), dated today.
    Record addRevision(const QString& title = {}, const QDate& today = QDate::currentDate());
    // The last revision when it is still empty, else a new one.
    Record emptyRevision(const QString& title, const QDate& today = QDate::currentDate());
    void retitle(Record& revision, const QString& title);

private:
    Production& production_;
    QString episodeUUID_;
};

}  // namespace kestrix
