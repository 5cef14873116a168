/*
 * Tests the breakdown report's short, long and character forms. The fixture adds scene 13,
 * wish-list scene W1, an owed-shots note on the fixture's scene 12, a question on scene 13, and
 * the character MARY in scene 13. The short and long forms are built through make(), while the
 * character form is built directly from MARY's uuid.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "model/SceneNoteType.h"
#include "model/SettingsKeys.h"
#include "reports/lists/ReportBreakdown.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class Breakdown : public ReportFixture {
protected:
    Breakdown() {
        s13 = addScene(u"13"_s, false);
        wish = addScene(u"W1"_s, false);
        wish.setValue(u"wishListFlag"_s, 1);
        production().save(wish);
        addNote(scene, SceneNoteType::OwedShots, u"Insert of the kettle"_s);
        addNote(s13, SceneNoteType::Questions, u"Day or night?"_s);
        Record character = production().newRecord(u"tblCharacter"_s);
        character.setValue(u"episodeUUID"_s, episodeUUID());
        character.setValue(u"characterName"_s, u"MARY"_s);
        character.setValue(u"characterNumber"_s, u"1"_s);
        production().insert(character);
        maryUUID = character.uuid();
        Record inScene = production().newRecord(u"tblCharacterInScene"_s);
        inScene.setValue(u"characterUUID"_s, maryUUID);
        inScene.setValue(u"sceneUUID"_s, s13.uuid());
        production().insert(inScene);
    }
    void addNote(const Record& onScene, SceneNoteType type, const QString& text) {
        Record note = production().newRecord(u"tblSceneNote"_s);
        note.setValue(u"sceneUUID"_s, onScene.uuid());
        note.setValue(u"sceneNoteType"_s, int(type));
        note.setValue(u"noteText"_s, text);
        production().insert(note);
    }
    // A dynamic_cast to a reference throws std::bad_cast if the report is some other type.
    const ReportBreakdown& breakdown(const std::unique_ptr<BaseReport>& report) {
        return dynamic_cast<const ReportBreakdown&>(*report);
    }
    // These members are initialised before the constructor body runs, which then replaces them
    // with the scenes from addScene.
    Record s13{production().newRecord(u"tblScene"_s)};
    Record wish{production().newRecord(u"tblScene"_s)};
    QString maryUUID;
};

// W1 appears only under "Wish List Scenes", and scene 12 appears again under "Scenes Owed" because
// of its note, so the three sections list 2 + 1 + 1 = 4 scene rows. The question prefixes the
// scene number, and the character list joins number and name with two spaces. The setting enables
// the character list.
TEST_F(Breakdown, TheEpisodesScenesThenTheWishListScenesOwedAndQuestions) {
    production().setSettingValue(u"1"_s, QString::fromLatin1(keys::IncludeCharacterListWithBreakdownFlag));
    const auto report = make(u"breakdown-short"_s);
    const QList<ReportBreakdown::Section>& sections = breakdown(report).sections();
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].sceneNumbers, (QStringList{u"12"_s, u"13"_s}));
    EXPECT_EQ(sections[1].caption, u"Wish List Scenes"_s);
    EXPECT_EQ(sections[1].sceneNumbers, (QStringList{u"W1"_s}));
    EXPECT_EQ(sections[2].caption, u"Scenes Owed"_s);
    EXPECT_EQ(sections[2].sceneNumbers, (QStringList{u"12"_s}));
    EXPECT_EQ(breakdown(report).questions(), (QStringList{u"13 - Day or night?"_s}));
    EXPECT_EQ(breakdown(report).characterList(), (QStringList{u"1  MARY"_s}));
    EXPECT_EQ(breakdown(report).rows().size(), 4);
    const QString text = PdfText::read(writePdf(*report)).allText();
    for (const QString& expected : {u"SHORT FORM BREAKDOWN"_s, u"Scenes Owed"_s, u"Day or night?"_s, u"MARY"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// The long form's rows include a field of type 26. The character form keeps only the scenes MARY
// is in and puts her name in the subheading.
TEST_F(Breakdown, TheLongFormAddsTheBreakdownAndTheCharacterFormOneCharactersScenes) {
    const auto longForm = make(u"breakdown-long"_s);
    const QList<ReportField>& fields = breakdown(longForm).rows().first().fields;
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [](const ReportField& field) { return field.fieldType() == 26; }));

    ReportBreakdown mary(production(), episodeUUID(), ReportBreakdown::Form::Character, maryUUID,
                         ReportPageSetup::forProduction(production()), {});
    mary.build();
    ASSERT_EQ(mary.sections().size(), 1);
    EXPECT_EQ(mary.sections()[0].sceneNumbers, (QStringList{u"13"_s}));
    EXPECT_EQ(mary.subHeading(), u"MARY"_s);
}

}  // namespace

}  // namespace kestrix::test
