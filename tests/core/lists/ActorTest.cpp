/*
 * Tests actors end to end against a production written by the characters fixture. Actors are saved
 * through a fresh add form and listed through a refreshed actors list, and they are cast into
 * roles through the character window. Deleting or un-casting asks the user first; each test queues
 * the answer on the fake UI before making the call. Saved actors sit in the master data and are
 * copied into the production by UUID.
 */
#include "CharactersFixture.h"
#include "lists/characters/ActorsViewController.h"
#include "lists/characters/AddActorViewController.h"
#include "lists/characters/CharacterViewController.h"

namespace kestrix {
namespace {

using test::CharactersFixture;

class Actors : public CharactersFixture {
protected:
    // A new form is built for every call, so no state carries over between saves. The call returns
    // the new actor's UUID, or an empty optional when the form refuses. With managingMaster true
    // the actor is written where the master list, not the production list, sees it.
    std::optional<QString> saveActor(const ActorFields& fields, bool managingMaster = false) {
        return AddActorViewController(&production(), &master(), env.accountUUID, env.ui, managingMaster).save(fields);
    }
    // The list is refreshed once here. Later changes to its filter need another refreshView before
    // actors() reflects them.
    ActorsViewController actors(bool master = false) {
        ActorsViewController list(&production(), &this->master(), env.accountUUID, env.ui, master);
        list.refreshView();
        return list;
    }
};

TEST_F(Actors, AnActorNeedsAFirstOrALastName) {
    // A first name of a single space counts as blank, so the save is refused with an alert and
    // nothing is stored.
    EXPECT_FALSE(saveActor({QStringLiteral(" "), QString()}));
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Save Actor"));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("The first name or the last name must be filled in."));
    EXPECT_TRUE(actors().actors().isEmpty());
    // The last name alone is enough.
    EXPECT_TRUE(saveActor({QString(), QStringLiteral("Okafor")}));
}

TEST_F(Actors, DeletingAnActorEmptiesTheRolesItPlayed) {
    const QString actor = *saveActor({QStringLiteral("Ines"), QStringLiteral("Okafor")});
    const QString role = addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), addType(QStringLiteral("G"), 1));
    ASSERT_TRUE(CharacterViewController(production(), env.ui, env.notifications, role).selectActor(actor));
    ActorsViewController list = actors();
    // This queued answer is used by the confirmation that deleteActor raises.
    env.ui.answerButton(QStringLiteral("Yes"));
    ASSERT_TRUE(list.deleteActor(actor));
    // The role row stays, but it no longer points at any actor.
    EXPECT_EQ(text(role, "actorUUID"), QString());
    EXPECT_TRUE(list.actors().isEmpty());
}

TEST_F(Actors, RemovingTheActorFromARoleAsksFirst) {
    const QString actor = *saveActor({QStringLiteral("Ines"), QStringLiteral("Okafor")});
    const QString role = addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), addType(QStringLiteral("G"), 1));
    CharacterViewController window(production(), env.ui, env.notifications, role);
    window.selectActor(actor);
    // Declining leaves the casting exactly as it was.
    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(window.removeActor());
    EXPECT_EQ(text(role, "actorUUID"), actor);
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(window.removeActor());
    EXPECT_EQ(text(role, "actorUUID"), QString());
}

TEST_F(Actors, ASavedActorIsCopiedOnceUnderItsOwnUUID) {
    // The third field, 2, is the actor type, read back below as actorType.
    const QString saved = *saveActor({QStringLiteral("Ines"), QStringLiteral("Okafor"), 2}, true);
    EXPECT_EQ(actors(true).actors().size(), 1);
    ActorsViewController list = actors();
    EXPECT_EQ(list.addSavedActor(saved), saved);
    // A second add of the same saved actor returns the same UUID and does not create a second row.
    EXPECT_EQ(list.addSavedActor(saved), saved);
    ASSERT_EQ(list.actors().size(), 1);
    EXPECT_EQ(list.actors().first().integer(QStringLiteral("actorType")), 2);
    // A type-1 selection hides the type-2 actor and retitles the list.
    list.setSelectingForActorType(1);
    list.refreshView();
    EXPECT_TRUE(list.actors().isEmpty());
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Select Cast Actor"));
}

}  // namespace
}  // namespace kestrix
