/*
 * Tests how character cues in dialogue become characters and in-scene entries. Cues are parsed
 * into a name and an in-scene type, joint cues are split into speakers, existing characters are
 * matched by name or alias, and new characters are numbered. The CharacterCue cases call the
 * parser directly. The ImportCues fixture imports built scripts and reads back each scene's
 * character entries as NAME:type strings.
 */
#include "ImportTestSupport.h"
#include "script/import/CharacterCue.h"
#include "script/import/ImportCharacters.h"

namespace kestrix::test {
namespace {

// V.O. and O.S. give type 2, while no extension, CONT'D and O.C. give type 1. CONT'D after V.O.
// also gives 1. Surrounding spaces are trimmed, the case of the name is kept ("jo"), and
// lower-case extensions are still recognized.
TEST(ImportCueReading, ExtensionsTellHowTheCharacterIsInTheScene) {
    struct Case {
        const char* cue;
        const char* name;
        int inSceneType;
    };
    const Case cases[] = {
        {"JOHN", "JOHN", 1},          {"JOHN (V.O.)", "JOHN", 2},          {"JOHN (O.S.)", "JOHN", 2},
        {"JOHN (CONT'D)", "JOHN", 1}, {"JOHN (V.O.) (CONT'D)", "JOHN", 1}, {"  MARY ANN (O.C.) ", "MARY ANN", 1},
        {"jo (v.o.)", "jo", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        const CharacterCue cue = CharacterCue::parse(QString::fromUtf8(c.cue));
        EXPECT_EQ(cue.name, QString::fromUtf8(c.name));
        EXPECT_EQ(cue.inSceneType, c.inSceneType);
    }
}

class ImportCues : public ImportTest {
protected:
    // "NAME:type" of every character in the scene, in the order they came.
    QStringList charactersIn(const QString& sceneNumber) {
        QStringList entries;
        // Entries are read in stored order, and each one's character is looked up in tblCharacter
        // by its characterUUID to get the name.
        for (const Record& entry : queries().charactersInScene(currentScene(sceneNumber).uuid())) {
            const std::optional<Record> character =
                production().get(QStringLiteral("tblCharacter"), entry.text(QStringLiteral("characterUUID")));
            entries << QStringLiteral("%1:%2")
                           .arg(character->text(QStringLiteral("characterName")))
                           .arg(entry.integer(QStringLiteral("characterInSceneType")));
        }
        return entries;
    }
};

// The two voice-over and off-screen lines collapse into a single JOHN:2, and the plain and CONT'D
// lines into JOHN:1. Dual dialogue adds MARY:1, but JOHN:1 is already there. Entries follow the
// order of first appearance.
TEST_F(ImportCues, ACharacterSpeakingBothWaysIsListedOncePerWay) {
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("INT. RADIO STATION - NIGHT"))
                     .dialogue(QStringLiteral("JOHN (V.O.)"), QStringLiteral("Good evening."))
                     .dialogue(QStringLiteral("JOHN (O.S.)"), QStringLiteral("Still there?"))
                     .dialogue(QStringLiteral("JOHN"), QStringLiteral("I'm here."))
                     .dialogue(QStringLiteral("JOHN (CONT'D)"), QStringLiteral("Right here."))
                     .dual(QStringLiteral("MARY"), QStringLiteral("Hello!"))
                     .dual(QStringLiteral("JOHN"), QStringLiteral("Hello!"))
                     .build());
    EXPECT_EQ(charactersIn(QStringLiteral("1")),
              (QStringList{QStringLiteral("JOHN:2"), QStringLiteral("JOHN:1"), QStringLiteral("MARY:1")}));
    // Part 1 is the first dialogue. It keeps the full cue in "character" and only the bare name in
    // "characterOnly".
    const QList<Record> stored = parts(QStringLiteral("1"));
    EXPECT_EQ(stored[1].text(QStringLiteral("character")), QStringLiteral("JOHN (V.O.)"));
    EXPECT_EQ(stored[1].text(QStringLiteral("characterOnly")), QStringLiteral("JOHN"));
}

// ZOE, who is seen first and appears in three scenes, gets number 1. ADAM, who appears only in
// scene 2, gets number 2. Both new characters get the default character type, and that type's
// record must exist.
TEST_F(ImportCues, NewCharactersAreNumberedByTheirScenesOnTheFirstImport) {
    const ImportResult result = importScript(ScriptBuilder()
                                                 .scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("ZOE"), QStringLiteral("One."))
                                                 .scene(QStringLiteral("2"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("ADAM"), QStringLiteral("Two."))
                                                 .dialogue(QStringLiteral("ZOE"), QStringLiteral("Three."))
                                                 .dialogue(QStringLiteral("ADAM"), QStringLiteral("Four."))
                                                 .scene(QStringLiteral("3"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("ZOE"), QStringLiteral("Five."))
                                                 .build());
    EXPECT_TRUE(result.firstImport);
    EXPECT_EQ(result.newCharacterNames(), (QStringList{QStringLiteral("ZOE"), QStringLiteral("ADAM")}));
    EXPECT_TRUE(result.startedWithCharacters.isEmpty());
    QStringList numbered;
    for (const Record& character : queries().characters())
        numbered << character.text(QStringLiteral("characterNumber")) + QLatin1Char(' ') +
                        character.text(QStringLiteral("characterName"));
    // Sorted so that the check does not depend on the order the query returns.
    numbered.sort();
    EXPECT_EQ(numbered, (QStringList{QStringLiteral("1 ZOE"), QStringLiteral("2 ADAM")}));
    for (const Record& character : queries().characters())
        EXPECT_EQ(character.text(QStringLiteral("characterTypeUUID")), ImportCharacters::kDefaultCharacterTypeUUID);
    EXPECT_TRUE(production().get(QStringLiteral("tblCharacterType"), ImportCharacters::kDefaultCharacterTypeUUID));
}

TEST_F(ImportCues, CharactersAreFoundByNameOrAlias) {
    Record character = production().newRecord(QStringLiteral("tblCharacter"));
    character.setValue(QStringLiteral("characterName"), QStringLiteral("ELIZABETH"));
    // The aliases are one comma-separated string. The cue BETH (O.S.) is found through it.
    character.setValue(QStringLiteral("aKA"), QStringLiteral("LIZ, BETH"));
    production().insert(character);
    // Both cues resolve to ELIZABETH, one through the alias with type 2 and one through the name
    // in mixed case with type 1, so no new character is made.
    const ImportResult result = importScript(ScriptBuilder()
                                                 .scene(QStringLiteral("1"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("BETH (O.S.)"), QStringLiteral("Hello?"))
                                                 .dialogue(QStringLiteral("Elizabeth"), QStringLiteral("Me."))
                                                 .build());
    EXPECT_TRUE(result.newCharacters().isEmpty());
    EXPECT_EQ(charactersIn(QStringLiteral("1")),
              (QStringList{QStringLiteral("ELIZABETH:2"), QStringLiteral("ELIZABETH:1")}));
}

TEST_F(ImportCues, EpisodicCharactersGetNoNumber) {
    openProduction(AppController::Episodic);
    // In an episodic production, the new character is left without a number and without an episode
    // until the finish report asks where it belongs.
    const ImportResult result = importScript(ScriptBuilder()
                                                 .scene(QStringLiteral("101"), QStringLiteral("INT. HALL - DAY"))
                                                 .dialogue(QStringLiteral("NORA"), QStringLiteral("Hi."))
                                                 .build());
    ASSERT_EQ(result.newCharacters().size(), 1);
    EXPECT_EQ(queries().characters().first().text(QStringLiteral("characterNumber")), QString());
    EXPECT_EQ(queries().characters().first().text(QStringLiteral("episodeUUID")), QString());
}

TEST(ImportCueReading, JointCuesNameTheirSpeakers) {
    // Joint cues split on "/", with or without spaces, on "&", and on commas with AND. A single
    // name stays whole, and so does "DR. JONES, JR.", even though it has commas.
    const std::pair<const char*, QStringList> cases[] = {
        {"TROY / ABED", {QStringLiteral("TROY"), QStringLiteral("ABED")}},
        {"TREVOR/JENNY", {QStringLiteral("TREVOR"), QStringLiteral("JENNY")}},
        {"MOM & DAD", {QStringLiteral("MOM"), QStringLiteral("DAD")}},
        {"ANNIE, TROY AND ABED", {QStringLiteral("ANNIE"), QStringLiteral("TROY"), QStringLiteral("ABED")}},
        {"EVERYONE", {QStringLiteral("EVERYONE")}},
        {"DR. JONES, JR.", {QStringLiteral("DR. JONES, JR.")}},
        {"SANDRA", {QStringLiteral("SANDRA")}},
    };
    for (const auto& [name, speakers] : cases) EXPECT_EQ(CharacterCue::speakers(QString::fromUtf8(name)), speakers) << name;
}

// A joint cue is split when at least one speaker is already a character: TROY and ABED from scene
// 1, or JENNY, inserted here. TREVOR is then made as a new character. COPS / ROBBERS has no known
// speaker, so it stays as one character. The V.O. on the joint cue gives each speaker type 2.
TEST_F(ImportCues, AJointCueCreditsEachKnownSpeaker) {
    Record jenny = production().newRecord(QStringLiteral("tblCharacter"));
    jenny.setValue(QStringLiteral("characterName"), QStringLiteral("JENNY"));
    production().insert(jenny);
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("INT. STUDY ROOM - DAY"))
                     .dialogue(QStringLiteral("TROY"), QStringLiteral("Cool."))
                     .dialogue(QStringLiteral("ABED"), QStringLiteral("Cool cool."))
                     .scene(QStringLiteral("2"), QStringLiteral("INT. STUDY ROOM - NIGHT"))
                     .dialogue(QStringLiteral("TROY / ABED (V.O.)"), QStringLiteral("Troy and Abed in the morning!"))
                     .dialogue(QStringLiteral("TREVOR/JENNY"), QStringLiteral("Us too."))
                     .dialogue(QStringLiteral("EVERYONE"), QStringLiteral("Hooray!"))
                     .dialogue(QStringLiteral("COPS / ROBBERS"), QStringLiteral("Freeze!"))
                     .build());
    EXPECT_EQ(charactersIn(QStringLiteral("2")),
              (QStringList{QStringLiteral("TROY:2"), QStringLiteral("ABED:2"), QStringLiteral("TREVOR:1"),
                           QStringLiteral("JENNY:1"), QStringLiteral("EVERYONE:1"), QStringLiteral("COPS / ROBBERS:1")}));
    // The stored part keeps the joint cue as written. characterOnly drops only the extension.
    const QList<Record> stored = parts(QStringLiteral("2"));
    EXPECT_EQ(stored[1].text(QStringLiteral("character")), QStringLiteral("TROY / ABED (V.O.)"));
    EXPECT_EQ(stored[1].text(QStringLiteral("characterOnly")), QStringLiteral("TROY / ABED"));
}

}  // namespace
}  // namespace kestrix::test
