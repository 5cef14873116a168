#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// Editing one element of a scene's breakdown: the element's title and
// description (the production's element, so every scene that needs it shows
// the change) and, for this scene, the character it is for and its notes.
// A title may not be empty nor the title of another element of the department
// (ignoring case and outer blanks). Cancel tells the delegate and stores
// nothing.
class EditElementViewController : public QObject {
    Q_OBJECT
public:
    EditElementViewController(Production& production, UserInterface& ui, const QString& stripDepartmentElementUUID,
                              QObject* parent = nullptr);

    bool isValid() const { return link_.has_value() && element_.has_value(); }
    QString title() const;
    QString description() const;
    QString notes() const;
    QString characterName() const;  // empty: not for a character
    QString departmentTitle() const;
    // The scene's characters the element can be for.
    QStringList characterNames() const;

    // Stores the edits in one transaction; false when refused.
    bool save(const QString& title, const QString& description, const QString& notes, const QString& characterName);
    void cancel();

signals:
    void editElementViewDidSave();
    void editElementViewWantsToCancel();

private:
    QString sceneUUID() const;
    std::optional<QString> characterUUIDNamed(const QString& name) const;
    bool refuse(const QString& message);

    Production& production_;
    UserInterface& ui_;
    std::optional<Record> link_;
    std::optional<Record> element_;
};

}  // namespace kestrix
