#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

class Production;

// What hangs off a character: its scene appearances, strip entries,
// elements, notes and attachments. Deleting and merging go through here so
// that no record is left pointing at a character that is gone.
class CharacterLinks {
public:
    explicit CharacterLinks(Production& production) : production_(production) {}

    // Deletes the character and everything that only exists for it; other
    // references to it are emptied. Inside the caller's transaction.
    void deleteCharacter(const QString& characterUUID, const QString& deleteGroupUUID);
    // Moves everything of `from` to `into` (an entry `into` already has is
    // deleted instead), keeps `from`'s names as aliases of `into` and deletes
    // `from`. Inside the caller's transaction.
    void mergeCharacter(const QString& fromUUID, const QString& intoUUID, const QString& deleteGroupUUID);

    static QStringList aliases(const QString& aKA);

private:
    void moveLinks(const QString& table, const QStringList& sameWhen, const QString& fromUUID, const QString& intoUUID,
                   const QString& deleteGroupUUID);
    void addAliases(const QString& fromUUID, const QString& intoUUID);

    Production& production_;
};

}  // namespace kestrix
