#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// Words of one of the scene's script parts that elements are read from.
struct ElementScriptSelection {
    QString scriptPartUUID;
    int location = 0;
    int length = 0;
    bool isEmpty() const { return scriptPartUUID.isEmpty() || length <= 0; }
};

// The breakdown of one scene: its characters and, per department of its
// strip, the elements it needs. A scene without a strip gets one with its
// first breakdown item. Element titles match ignoring case and outer blanks.
class SceneBreakdown {
public:
    struct Department {
        QString departmentUUID;
        QString title;
        QStringList elements;  // "TITLE" or "TITLE (CHARACTER)"
        QStringList links;     // the StripDepartmentElement of each element
    };

    using ScriptSelection = ElementScriptSelection;

    SceneBreakdown(Production& production, UserInterface& ui, QString sceneUUID);

    QList<Department> departments() const;
    // Every department of the production, (UUID, title) in list order.
    QList<std::pair<QString, QString>> departmentChoices() const;
    std::optional<Record> departmentTitled(const QString& title) const;

    // Adds a character of the production to the scene (type 3, added by hand).
    bool addCharacter(const QString& name);
    // Asks "MESSAGE1011" first.
    bool removeCharacter(const QString& name);

    // The add-element view's save: the entry read as one title when `asOne`
    // ("Y" in KESTRIXSaveMultipleItemsAsOneElement), otherwise split at
    // commas; each title in each department, for the character when given.
    // Elements read from selected script text are tied to that text (element
    // script parts, and the scene's strip script parts with their selection).
    bool addElements(const QString& entry, const QStringList& departmentUUIDs, const QString& characterUUID = {},
                     std::optional<bool> asOne = std::nullopt, const ScriptSelection& selection = {});
    bool saveMultipleItemsAsOneElement() const;
    void setSaveMultipleItemsAsOneElement(bool asOne);
    // The characters of the scene an element can be added for, by name.
    QList<Record> charactersOfScene() const;
    // The scene's links to its elements (StripDepartmentElement) in a department.
    QList<Record> elementLinks(const QString& departmentUUID) const;
    // The text selected for elements: the part's words at the selection.
    QString selectedText(const ScriptSelection& selection) const;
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
    Record elementLinkFor(const Record& stripDepartment, const Record& element, const QString& characterUUID);
    void tieToScript(const QString& strip, const Record& element, const Record& link, const ScriptSelection& selection);
    void removeStripDepartment(const Record& stripDepartment, const QString& deleteGroupUUID);
    std::optional<Record> characterNamed(const QString& name) const;

    Production& production_;
    UserInterface& ui_;
    QString sceneUUID_;
};

}  // namespace kestrix
