#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// The breakdown of one scene: its characters and, per department of its
// strip, the elements it needs. A scene without a strip gets one with its
// first breakdown item. Element titles match ignoring case and outer blanks.
class SceneBreakdown {
public:
    struct Department {
        QString departmentUUID;
        QString title;
        QStringList elements;  // "TITLE" or "TITLE (CHARACTER)"
    };

    SceneBreakdown(Production& production, UserInterface& ui, QString sceneUUID);

    QList<Department> departments() const;
    std::optional<Record> departmentTitled(const QString& title) const;

    // Adds a character of the production to the scene (type 3, added by hand).
    bool addCharacter(const QString& name);
    // Asks "MESSAGE1011" first.
    bool removeCharacter(const QString& name);

    // The add-element view's save: the entry read as one title when `asOne`
    // ("Y" in KESTRIXSaveMultipleItemsAsOneElement), otherwise split at
    // commas; each title in each department, for the character when given.
    bool addElements(const QString& entry, const QStringList& departmentUUIDs, const QString& characterUUID = {},
                     std::optional<bool> asOne = std::nullopt);
    bool saveMultipleItemsAsOneElement() const;
    // The scene's link to the element of that title in the department; asks first.
    bool deleteElement(const QString& departmentUUID, const QString& title);
    // Asks whether to remove the department from this scene or from every scene.
    bool deleteDepartment(const QString& departmentUUID);
    // The answer given: this scene's department, or the department of every scene.
    bool removeDepartment(const QString& departmentUUID, bool allScenes);

private:
    QString stripUUID() const;
    QString makeStrip();
    Record elementFor(const QString& title, const QString& departmentUUID);
    Record stripDepartmentFor(const QString& stripUUID, const QString& departmentUUID);
    void removeStripDepartment(const Record& stripDepartment, const QString& deleteGroupUUID);
    std::optional<Record> characterNamed(const QString& name) const;

    Production& production_;
    UserInterface& ui_;
    QString sceneUUID_;
};

}  // namespace kestrix
