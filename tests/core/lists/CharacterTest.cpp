/*
 * Tests the character list, the add form, the character window and entity notes against records
 * written directly by the fixture. Each test builds its view controllers fresh from the current
 * production, calls one operation and reads the store back. Operations that ask the user get their
 * answers queued on the fake UI beforehand. A refusal shows an alert whose title and message are
 * checked through the UI's last entry. Table-style tests loop over cases and label each one with
 * SCOPED_TRACE. Tests that renumber start a new production per case so that the numbers begin from
 * a known state.
 */
#include <QSignalSpy>

#include "CharactersFixture.h"
#include "lists/characters/AddCharacterViewController.h"
#include "lists/characters/CharacterViewController.h"
#include "lists/characters/CharactersViewController.h"
#include "lists/notes/EntityNotes.h"

namespace kestrix {
namespace {

using test::CharactersFixture;

class Characters : public CharactersFixture {
protected:
    // An empty episode asks for a series character's number. The form is rebuilt each time so that
    // it sees the characters added since.
    QString propose(const QString& typeUUID, const QString& episode = {}) {
        return AddCharacterViewController(production(), env.ui, typeUUID, episode).proposedNumber();
    }
    CharacterViewController window(const QString& uuid) {
        return CharacterViewController(production(), env.ui, env.notifications, uuid);
    }
    // Turns each appearance into "sceneNumber/characterInSceneType" and sorts the list, so
    // comparisons don't depend on store order. For example, a type-2 appearance in scene 6 gives
    // "6/2".
    QStringList scenesOf(const QString& characterUUID) {
        QStringList entries;
        for (const Record& entry : production().store().select(QStringLiteral("tblCharacterInScene"),
                                                               QStringLiteral("characterUUID=?"), {characterUUID}))
            entries << text(entry.text(QStringLiteral("sceneUUID")), "sceneNumber", "tblScene") + QLatin1Char('/') +
                           QString::number(entry.integer(QStringLiteral("characterInSceneType")));
        entries.sort();
        return entries;
    }
};

TEST_F(Characters, ProposesTheNextNumberOfTheTypeWithItsSuffix) {
    const QString type = addType(QStringLiteral("Stunts"), 100, QStringLiteral("A"));
    // With no characters of the type yet, the proposal is the type's first number followed by its
    // suffix: 100 and "A".
    EXPECT_EQ(propose(type), QStringLiteral("100A"));
    for (int number = 100; number <= 104; ++number)
        addCharacter(QStringLiteral("Stunt %1").arg(number), QStringLiteral("%1A").arg(number), type);
    // 100A through 104A are taken, so the next proposal is 105A.
    EXPECT_EQ(propose(type), QStringLiteral("105A"));
    EXPECT_EQ(propose(addType(QStringLiteral("Imported"), 0)), QStringLiteral("1"));  // 0 counts as 1
}

TEST_F(Characters, EpisodeCharactersStartAfterTheEpisodeStartingNumber) {
    startEpisodic();
    // The setting is stored as the string "50". Episode characters then start at 50 + 1 = 51,
    // while series characters still follow the type's first number, 1.
    production().setSettingValue(QStringLiteral("50"), QStringLiteral("KXStartingEpisodeCharacterNumber"));
    const QString type = addType(QStringLiteral("Guest"), 1);
    EXPECT_EQ(propose(type, episodeUUID()), QStringLiteral("51"));
    EXPECT_EQ(propose(type), QStringLiteral("1"));  // a series character
    addCharacter(QStringLiteral("NURSE"), QStringLiteral("51"), type, episodeUUID());
    // Once 51 is used, the episode proposal moves on to 52.
    EXPECT_EQ(propose(type, episodeUUID()), QStringLiteral("52"));
}

TEST_F(Characters, TheAddFormRefusesMissingAndTakenNumbersAndNames) {
    startEpisodic();
    const QString type = addType(QStringLiteral("Guest"), 1);
    addCharacter(QStringLiteral("MARA"), QStringLiteral("7"), type);
    addCharacter(QStringLiteral("TOM"), QStringLiteral("8"), type, episodeUUID());
    struct Case {
        const char* number;
        const char* name;
        const char* message;
    };
    // The cases cover a blank number (a single space), an empty name, a number held by a series
    // character, a number held by an episode character, and a name that differs only in case.
    const Case cases[] = {
        {" ", "JOAN", "You must enter a character number."}, {"9", "", "You must enter a character name."},
        {"7", "JOAN", "Another character has this number."},  // a series character's
        {"8", "JOAN", "Another character has this number."}, {"9", "mara", "Another character has this name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh form per case keeps one refusal from affecting the next.
        AddCharacterViewController form(production(), env.ui, type, episodeUUID());
        EXPECT_FALSE(form.save(QString::fromLatin1(c.number), QString::fromLatin1(c.name)));
        EXPECT_EQ(env.ui.last()->title, QStringLiteral("Save Character"));
        EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
    }
    // None of the refused saves wrote a row; only the two setup characters remain.
    EXPECT_EQ(production().store().count(QStringLiteral("tblCharacter")), 2);
    AddCharacterViewController form(production(), env.ui, type, episodeUUID());
    const std::optional<QString> added = form.save(QStringLiteral("9"), QStringLiteral("JOAN"));
    ASSERT_TRUE(added);
    // Saving from an episode form stores that episode on the new character.
    EXPECT_EQ(text(*added, "episodeUUID"), episodeUUID());
}

TEST_F(Characters, SearchKeepsNamesBeginningWithTheText) {
    const QString type = addType(QStringLiteral("Guest"), 1);
    // BOJO contains "JO" but does not start with it, so the search keeps only JOHN and JOAN,
    // matching the lowercase text regardless of case.
    for (const char* name : {"JOHN", "JOAN", "BOJO"}) addCharacter(QString::fromLatin1(name), {}, type);
    CharactersViewController list(production(), env.ui, env.notifications);
    list.setSearchText(QStringLiteral("jo"));
    list.refreshView();
    QStringList shown;
    // Groups hold rows per type, which hold the characters; all three levels are flattened here.
    for (const CharacterGroup& group : list.groups())
        for (const CharacterGroup::TypeRows& rows : group.types)
            for (const Record& character : rows.characters) shown << character.text(QStringLiteral("characterName"));
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("JOAN"), QStringLiteral("JOHN")}));
}

TEST_F(Characters, EpisodicListsGroupTheSeriesAndEachEpisode) {
    startEpisodic();
    CharactersViewController list(production(), env.ui, env.notifications);
    list.refreshView();
    // The episodic file has its series group and one group for its single episode, titled with the
    // episode number.
    ASSERT_EQ(list.groups().size(), 2);
    EXPECT_EQ(list.groups()[0].title, QStringLiteral("Series Characters"));
    EXPECT_EQ(list.groups()[1].title, QStringLiteral("Episode Characters: 1"));
}

TEST_F(Characters, MergingMovesEverythingToTheTargetAndLeavesNoReference) {
    const QString type = addType(QStringLiteral("Guest"), 1);
    const QString from = addCharacter(QStringLiteral("OLD TOM"), QStringLiteral("3"), type);
    const QString into = addCharacter(QStringLiteral("TOM"), QStringLiteral("2"), type);
    Record withAlias = *production().get(QStringLiteral("tblCharacter"), from);
    // An alias on the source checks that merging combines the alias lists: the source's name, then
    // its aliases.
    withAlias.setValue(QStringLiteral("aKA"), QStringLiteral("TOMMY"));
    production().save(withAlias);
    const QString both = addScene(QStringLiteral("5"));
    const QString heard = addScene(QStringLiteral("6"));
    const QString onlyFrom = addScene(QStringLiteral("7"));
    // Scene 5 has both characters with the same type, so the appearances collapse to one "5/1".
    // Scene 6 differs in type, so both "6/1" and "6/2" stay. Scene 7 simply moves over.
    appearIn(both, from, 1);
    appearIn(both, into, 1);
    appearIn(heard, from, 1);
    appearIn(heard, into, 2);
    appearIn(onlyFrom, from, 1);
    addNote(from);
    addLink("tblStripCharacter", from, "stripUUID", QStringLiteral("strip-1"));

    // The merge asks two questions, and both are answered yes.
    env.ui.answerButton(QStringLiteral("YES"));
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(window(from).mergeCharacters(into));
    EXPECT_EQ(scenesOf(into), (QStringList{QStringLiteral("5/1"), QStringLiteral("6/1"), QStringLiteral("6/2"),
                                           QStringLiteral("7/1")}));
    EXPECT_EQ(text(into, "aKA"), QStringLiteral("OLD TOM,TOMMY"));
    EXPECT_EQ(production().store().count(QStringLiteral("tblNote"), QStringLiteral("entityUUID=?"), {into}), 1);
    // The source record is gone, and its note now hangs on the target.
    EXPECT_EQ(text(from, "characterName"), QStringLiteral("<gone>"));
    EXPECT_EQ(referencesTo(from), 0);
}

TEST_F(Characters, RefusedOrDeclinedMergesChangeNothing) {
    startEpisodic();
    const QString type = addType(QStringLiteral("Guest"), 1);
    const QString character = addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), type, episodeUUID());
    appearIn(addScene(QStringLiteral("1")), character);
    Record second = production().newRecord(QStringLiteral("tblEpisode"));
    second.setValue(QStringLiteral("episodeNumber"), QStringLiteral("2"));
    production().insert(second);
    const QString otherEpisode = addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), type, second.uuid());
    const QString series = addCharacter(QStringLiteral("MARA SR"), QStringLiteral("2"), type);

    struct Case {
        const char* name;
        QString target;
        QStringList answers;
        const char* message;
    };
    // A null message means that case is checked only for the failed merge and the unchanged
    // scenes. Each decline case queues only the answers its questions use.
    const Case cases[] = {
        {"itself", character, {}, "A character cannot be merged into itself."},
        {"another episode",
         otherEpisode,
         {},
         "A character can only be merged into a series character or one of its own episode."},
        {"first question declined", series, {QStringLiteral("NO")}, nullptr},
        {"second question declined", series, {QStringLiteral("YES"), QStringLiteral("NO")}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& answer : c.answers) env.ui.answerButton(answer);
        EXPECT_FALSE(window(character).mergeCharacters(c.target));
        if (c.message) EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
        // The appearance stays with the source in every refused or declined case.
        EXPECT_EQ(scenesOf(character), QStringList{QStringLiteral("1/1")});
    }
    QStringList targets;
    // Only the series character is offered as a target, not the character itself or the one from
    // another episode.
    for (const Record& target : window(character).mergeTargets()) targets << target.uuid();
    EXPECT_EQ(targets, QStringList{series});
}

TEST_F(Characters, DeletingACharacterTakesItsAppearancesAndNotes) {
    const QString type = addType(QStringLiteral("Guest"), 1);
    const QString character = addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), type);
    appearIn(addScene(QStringLiteral("1")), character);
    addNote(character);
    addLink("tblStripDepartmentElement", character, "elementUUID", QStringLiteral("element-1"));
    CharactersViewController list(production(), env.ui, env.notifications);
    // The confirmation offers No before Yes, and declining keeps all three references: the
    // appearance, the note and the element link.
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(list.deleteCharacter(character));
    EXPECT_EQ(env.ui.last()->buttons, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    EXPECT_EQ(referencesTo(character), 3);
    env.ui.answerButton(QStringLiteral("Yes"));
    ASSERT_TRUE(list.deleteCharacter(character));
    // After deletion nothing points at the character any more.
    EXPECT_EQ(referencesTo(character), 0);
    EXPECT_EQ(production().store().count(QStringLiteral("tblStripDepartmentElement")), 1);  // kept, emptied
}

TEST_F(Characters, MovingRenumbersFromTheFirstMovedRowAndKeepsLockedNumbers) {
    // Worked example for "second to third": B moves to position 3, giving the order A C B D.
    // Renumbering starts at B's old place, so A keeps 100S, C gets 101S, B gets 102S and D gets
    // 103S. When C is locked, it keeps 102S and the others skip that number: D 100S, A 101S, B
    // 103S.
    struct Case {
        const char* name;
        int from;      // index of the moved character
        int position;  // 1-based
        bool lockThird;
        QStringList numbers;  // of A, B, C, D afterwards
    };
    const Case cases[] = {
        {"last to top",
         3,
         1,
         false,
         {QStringLiteral("101S"), QStringLiteral("102S"), QStringLiteral("103S"), QStringLiteral("100S")}},
        {"second to third",
         1,
         3,
         false,
         {QStringLiteral("100S"), QStringLiteral("102S"), QStringLiteral("101S"), QStringLiteral("103S")}},
        {"last to top, third locked",
         3,
         1,
         true,
         {QStringLiteral("101S"), QStringLiteral("103S"), QStringLiteral("102S"), QStringLiteral("100S")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new production, so the numbers start over from 100S.
        startNewProduction(QString::fromLatin1(c.name));
        const QString type = addType(QStringLiteral("Stunts"), 100, QStringLiteral("S"));
        QStringList uuids;
        for (int i = 0; i < 4; ++i)
            uuids << addCharacter(QString(QChar('A' + i)), QStringLiteral("%1S").arg(100 + i), type);
        if (c.lockThird) window(uuids[2]).setNumberLocked(true);
        CharactersViewController list(production(), env.ui, env.notifications);
        // Moving asks for confirmation, which is answered Yes here.
        env.ui.answerButton(QStringLiteral("Yes"));
        ASSERT_TRUE(list.moveCharacter(uuids[c.from], c.position));
        QStringList numbers;
        for (const QString& uuid : uuids) numbers << text(uuid, "characterNumber");
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(Characters, OnlyAFileOwnerChangesTheGender) {
    const QString character =
        addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), addType(QStringLiteral("G"), 1));
    // The spy records every notification posted; a successful gender change posts exactly one.
    QSignalSpy posted(&env.notifications, &NotificationCenter::posted);
    ASSERT_TRUE(window(character).genderChanged(QStringLiteral("F")));
    EXPECT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0][0].toString(), QStringLiteral("KXCharacterChangedNotification"));
    // Once the current user is not the owner, the change is refused and the gender stays F.
    makeCurrentUserOwner(false);
    EXPECT_FALSE(window(character).genderChanged(QStringLiteral("M")));
    EXPECT_EQ(text(character, "gender"), QStringLiteral("F"));
}


TEST_F(Characters, TheCharacterWindowListsAndTakesOffElementsOnlyWhenConfirmed) {
    const QString character =
        addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), addType(QStringLiteral("G"), 1));
    Record element = production().newRecord(QStringLiteral("tblElement"));
    element.setValue(QStringLiteral("title"), QStringLiteral("Oilskin"));
    production().insert(element);
    // The link row joins the character to an element record that exists on its own.
    const QString link = addLink("tblCharacterElementDepartment", character, "elementUUID", element.uuid());
    ASSERT_EQ(window(character).elements().size(), 1);
    EXPECT_EQ(window(character).elements().first().title, QStringLiteral("Oilskin"));

    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(window(character).deleteCharacterElement(link));
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to delete this character element?"));
    const QString other = addCharacter(QStringLiteral("JO"), QStringLiteral("2"), addType(QStringLiteral("H"), 1));
    // A window for a different character refuses the link, because the link does not belong to
    // that character.
    EXPECT_FALSE(window(other).deleteCharacterElement(link)) << "another character's element";
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(window(character).deleteCharacterElement(link));
    EXPECT_TRUE(window(character).elements().isEmpty());
    // Only the link is removed. text() returns "<gone>" only for a missing record, so this check
    // proves the element still exists.
    EXPECT_NE(text(element.uuid(), "title", "tblElement"), QStringLiteral("<gone>")) << "the element itself stays";
}

TEST_F(Characters, NotesAreAddedEditedAndDeletedAndPrivateOnesStayTheirWriters) {
    const QString character =
        addCharacter(QStringLiteral("MARA"), QStringLiteral("1"), addType(QStringLiteral("G"), 1));
    EntityNotes notes(production(), env.ui, character);
    // Whitespace-only text adds nothing and returns an empty UUID; other text is trimmed before it
    // is stored.
    EXPECT_TRUE(notes.addNote(QStringLiteral("  ")).isEmpty());
    const QString open = notes.addNote(QStringLiteral(" Limps from scene 4 "));
    // The second argument marks the note as private.
    const QString mine = notes.addNote(QStringLiteral("Ask about the scar"), true);
    ASSERT_EQ(notes.notes().size(), 2);
    EXPECT_EQ(notes.notes().first().text(QStringLiteral("noteText")), QStringLiteral("Limps from scene 4"));
    EXPECT_TRUE(notes.editNote(open, QStringLiteral("Limps from scene 5")));
    EXPECT_FALSE(notes.editNote(open, QString())) << "an empty text is refused";

    // Someone else's private note is neither listed nor changed.
    Record note = *production().get(QStringLiteral("tblNote"), mine);
    // Giving the private note another owner hides it from this user and blocks editing and
    // deleting.
    note.setValue(QStringLiteral("noteOwnerUUID"), QStringLiteral("someone-else"));
    production().save(note);
    EXPECT_EQ(notes.notes().size(), 1);
    EXPECT_FALSE(notes.editNote(mine, QStringLiteral("changed")));
    EXPECT_FALSE(notes.deleteNote(mine));

    env.ui.answerButton(QStringLiteral("NO"));
    // Deleting a note asks first; a NO keeps it.
    EXPECT_FALSE(notes.deleteNote(open));
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to delete this note?"));
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(notes.deleteNote(open));
    EXPECT_TRUE(notes.notes().isEmpty());
}


TEST_F(Characters, ADropLandsAboveOrBelowItsTargetWithinTheTypeOnly) {
    using namespace Qt::StringLiterals;
    struct Case {
        const char* name;
        int dragged, target;
        bool after;
        bool moved;
        QStringList numbers;  // of A, B, C, D afterwards
    };
    // Worked example: "D above A" gives the order D A B C, numbered 1 to 4, so D becomes 1 and A,
    // B and C become 2, 3 and 4. "A below C" gives B C A D, so A becomes 3. A drop that would not
    // change the order, or that lands on E of the Extras type, returns false and keeps the
    // numbers.
    const Case cases[] = {
        {"D above A", 3, 0, false, true, {u"2"_s, u"3"_s, u"4"_s, u"1"_s}},
        {"A below C", 0, 2, true, true, {u"3"_s, u"1"_s, u"2"_s, u"4"_s}},
        {"A above B: where it is", 0, 1, false, false, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {"onto itself", 2, 2, true, false, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {"onto another type", 0, 4, false, false, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startNewProduction(QString::fromLatin1(c.name));
        const QString type = addType(QStringLiteral("Cast"), 1);
        QStringList uuids;
        for (int i = 0; i < 4; ++i) uuids << addCharacter(QString(QChar('A' + i)), QString::number(i + 1), type);
        uuids << addCharacter(QStringLiteral("E"), QStringLiteral("50"), addType(QStringLiteral("Extras"), 50));
        CharactersViewController list(production(), env.ui, env.notifications);
        // This Yes is queued for the confirmation that a real move raises.
        env.ui.answerButton(QStringLiteral("Yes"));
        EXPECT_EQ(list.dropCharacter(uuids[c.dragged], uuids[c.target], c.after), c.moved);
        env.ui.clear();
        QStringList numbers;
        for (int i = 0; i < 4; ++i) numbers << text(uuids[i], "characterNumber");
        EXPECT_EQ(numbers, c.numbers);
    }
}

}  // namespace
}  // namespace kestrix
