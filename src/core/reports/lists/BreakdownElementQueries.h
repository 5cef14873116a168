#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

class Production;

// The breakdown elements placed in current scenes, by department, episode and
// scene, and the public notes kept on records.
class BreakdownElementQueries {
public:
    struct Element {
        QString departmentTitle;
        QString episodeNumber;
        QString sceneNumber;
        QString sceneUUID;
        QString title;
        QString notes;
    };

    explicit BreakdownElementQueries(Production& production) : production_(production) {}

    QList<Element> elementsOfCharacter(const QString& characterUUID) const;
    QList<Element> elementsOfDepartment(const QString& departmentUUID) const;
    // Public notes on the record, oldest first.
    QStringList publicNotes(const QString& entityUUID) const;
    // Public notes of the department on current scenes, by episode and scene,
    // as elements without a title.
    QList<Element> departmentNotesInScenes(const QString& departmentUUID) const;

private:
    QList<Element> elementsWhere(const QString& condition, const QString& uuid) const;

    Production& production_;
};

}  // namespace kestrix
