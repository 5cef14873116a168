#pragma once

#include <QString>
#include <optional>

namespace kestrix {

class Production;
class UserInterface;

// The form that adds a character of a type, to the series (episode "") or
// to one episode of an episodic production.
class AddCharacterViewController {
public:
    AddCharacterViewController(Production& production, UserInterface& ui, QString characterTypeUUID,
                               QString episodeUUID);

    QString windowTitle() const;
    // The number proposed for the next character of the type.
    QString proposedNumber() const;
    // Inserts the character; nothing when the form is refused.
    std::optional<QString> save(const QString& number, const QString& name);

private:
    bool refuse(const QString& message);
    bool numberIsTaken(const QString& number) const;
    bool nameIsTaken(const QString& name) const;
    QString formEpisodeUUID() const;

    Production& production_;
    UserInterface& ui_;
    QString characterTypeUUID_;
    QString episodeUUID_;
};

}  // namespace kestrix
