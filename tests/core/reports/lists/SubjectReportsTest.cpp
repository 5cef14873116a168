/*
 * Tests reports built for one subject record: a character's element breakdown and owed scenes, a
 * department breakdown, a scratch pad's notes and a script revision differential. The fixture
 * inserts records from column-value pairs, places an element in a scene through the strip link
 * tables, and flattens a report's table into text lines so whole reports can be compared as string
 * lists. Headed groups give a "# heading" line, and each row gives its cell texts joined by " | "
 * with trailing empty cells dropped.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "reports/lists/ReportCharacterOwedScenes.h"
#include "reports/lists/ReportDepartmentBreakdown.h"
#include "reports/lists/ReportElementBreakdown.h"
#include "reports/lists/ReportScratchPadNotes.h"
#include "reports/lists/ReportScriptRevisionDifferential.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// Reports about one character, department, scratch pad or revision.
class SubjectReports : public ReportFixture {
protected:
    // Sets each pair on a new record of the table in list order, inserts it and returns it, so
    // callers can use its uuid.
    Record insert(const QString& table, const QList<std::pair<QString, QVariant>>& values) {
        Record record = production().newRecord(table);
        for (const auto& [column, value] : values) record.setValue(column, value);
        production().insert(record);
        return record;
    }
    // An element of the department placed in the scene, for the character.
    void place(const Record& onScene, const QString& departmentUUID, const QString& element, const QString& characterUUID) {
        // Builds the chain strip, strip-scene, strip-department, element, then the link row naming
        // element and character; an empty characterUUID places the element without a character.
        const Record strip = insert(u"tblStrip"_s, {});
        insert(u"tblStripScene"_s, {{u"stripUUID"_s, strip.uuid()}, {u"sceneUUID"_s, onScene.uuid()}});
        const Record stripDepartment =
            insert(u"tblStripDepartment"_s, {{u"stripUUID"_s, strip.uuid()}, {u"departmentUUID"_s, departmentUUID}});
        const Record elementRecord = insert(u"tblElement"_s, {{u"title"_s, element}, {u"departmentUUID"_s, departmentUUID}});
        insert(u"tblStripDepartmentElement"_s, {{u"stripDepartmentUUID"_s, stripDepartment.uuid()},
                                                {u"elementUUID"_s, elementRecord.uuid()},
                                                {u"characterUUID"_s, characterUUID}});
    }
    static QStringList lines(const ListTableReport& report) {
        QStringList texts;
        for (const ListTable::Group& group : report.table().groups()) {
            // A group with an empty heading adds no heading line, only its rows.
            if (!group.heading.isEmpty()) texts << u"# "_s + group.heading;
            for (const ListTable::Row& row : group.rows) {
                QStringList cells;
                for (const ListCell& cell : row.cells) cells << cell.text;
                while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
                texts << cells.join(u" | "_s);
            }
        }
        return texts;
    }
    ReportPageSetup setup() { return ReportPageSetup::forProduction(production()); }
};

TEST_F(SubjectReports, ACharactersElementsNotesAndScenesStillOwed) {
    const Record mary = insert(u"tblCharacter"_s, {{u"characterName"_s, u"MARY"_s}, {u"episodeUUID"_s, episodeUUID()}});
    const Record wardrobe = insert(u"tblDepartment"_s, {{u"title"_s, u"Wardrobe"_s}, {u"sortOrder"_s, 2}});
    const Record props = insert(u"tblDepartment"_s, {{u"title"_s, u"Props"_s}, {u"sortOrder"_s, 1}});
    // Scene 13 gets sortOrder 2 so it is listed after scene 12.
    Record s13 = addScene(u"13"_s, false);
    s13.setValue(u"sortOrder"_s, 2);
    production().save(s13);
    // The red coat is Mary's in scene 12, the kettle hers in scene 13, while the teapot belongs to
    // no character.
    place(scene, wardrobe.uuid(), u"Red coat"_s, mary.uuid());
    place(s13, props.uuid(), u"Kettle"_s, mary.uuid());
    place(s13, props.uuid(), u"Teapot"_s, {});
    insert(u"tblNote"_s, {{u"entityUUID"_s, mary.uuid()}, {u"noteText"_s, u"Left-handed"_s}});
    // A private note that the element breakdown must leave out.
    insert(u"tblNote"_s, {{u"entityUUID"_s, mary.uuid()}, {u"noteText"_s, u"Private"_s}, {u"privateFlag"_s, 1}});
    for (const Record& onScene : {scene, s13})
        insert(u"tblCharacterInScene"_s, {{u"characterUUID"_s, mary.uuid()}, {u"sceneUUID"_s, onScene.uuid()}});
    // Crediting scene 12 to a day leaves only scene 13 owed.
    scene.setValue(u"stripBoardDayCreditedUUID"_s, dayUUID);
    production().save(scene);

    ReportElementBreakdown elements(production(), mary.uuid(), setup(), {});
    elements.build();
    // Notes come first, then departments by sortOrder (Props 1 before Wardrobe 2) though Wardrobe
    // was inserted first; the teapot is absent because it is not Mary's.
    EXPECT_EQ(lines(elements), (QStringList{u"# Notes"_s, u"Left-handed"_s, u"# Props"_s, u"Sc. 13 - Kettle"_s, u"# Wardrobe"_s,
                                            u"Sc. 12 - Red coat"_s}));
    ReportDepartmentBreakdown department(production(), props.uuid(), setup(), {});
    department.build();
    // The department breakdown lists both Props elements of scene 13, the character-less teapot
    // included.
    EXPECT_EQ(lines(department), (QStringList{u"# Sc. 13"_s, u"Kettle"_s, u"Teapot"_s}));
    ReportCharacterOwedScenes owed(production(), mary.uuid(), setup(), {});
    owed.build();
    EXPECT_EQ(lines(owed), (QStringList{u"13 - INT. KITCHEN - DAY"_s}));
    EXPECT_EQ(owed.subHeading(), u"MARY"_s);
}

TEST_F(SubjectReports, AScratchPadsNotesPrintWrapped) {
    const Record pad = insert(u"tblScratchPad"_s, {{u"title"_s, u"Ideas"_s}});
    // Thirty repeats make a note long enough to wrap; lines() still shows one row per note.
    insert(u"tblNote"_s, {{u"entityUUID"_s, pad.uuid()}, {u"noteText"_s, u"Check the tide tables. "_s.repeated(30)}, {u"sortOrder"_s, 1}});
    insert(u"tblNote"_s, {{u"entityUUID"_s, pad.uuid()}, {u"noteText"_s, u"Boat hire"_s}, {u"sortOrder"_s, 2}});
    ReportScratchPadNotes notes(production(), pad.uuid(), setup(), {});
    notes.build();
    ASSERT_EQ(lines(notes).size(), 2);
    EXPECT_EQ(lines(notes)[1], u"Boat hire"_s);
    const QString text = PdfText::read(writePdf(notes)).allText();
    EXPECT_TRUE(text.contains(u"Ideas"_s));
    // At least thirty occurrences of "tide" in the PDF show that wrapping kept the whole note
    // text.
    EXPECT_GE(text.count(u"tide"_s), 30);
}

TEST_F(SubjectReports, TheRevisionDifferentialSignsEachDifferenceAndCountsAMissingVersionAsZero) {
    const Record white = insert(u"tblScriptRevision"_s, {{u"episodeUUID"_s, episodeUUID()}, {u"title"_s, u"WHITE"_s}, {u"importOrder"_s, 1}});
    const Record blue = insert(u"tblScriptRevision"_s, {{u"episodeUUID"_s, episodeUUID()}, {u"title"_s, u"BLUE"_s}, {u"importOrder"_s, 2}});
    // Adds one version of a scene for a revision; only BLUE versions are flagged current.
    const auto version = [&](const QString& number, const Record& revision, int eighths, int seconds, int sortOrder) {
        Record s = addScene(number, false);
        s.setValue(u"scriptRevisionUUID"_s, revision.uuid());
        s.setValue(u"scriptedEighths"_s, eighths);
        s.setValue(u"estimatedRunningTime"_s, seconds);
        s.setValue(u"sortOrder"_s, sortOrder);
        s.setValue(u"currentVersionFlag"_s, revision.uuid() == blue.uuid() ? 1 : 0);
        production().save(s);
    };
    version(u"20"_s, white, 8, 60, 1);
    version(u"20"_s, blue, 10, 45, 1);   // grew 2/8, shorter by 15 seconds
    version(u"21"_s, blue, 3, 20, 2);    // new in BLUE
    version(u"22"_s, white, 4, 30, 3);   // unchanged: not listed

    ReportScriptRevisionDifferential differential(production(), episodeUUID(), blue.uuid(), {}, setup(), {});
    differential.build();
    // Negative differences use U+2212 instead of a hyphen, positive ones a plus sign.
    const QString minus = u"\u2212"_s;
    // Scene 20: 10 eighths print as "1 2/8" against WHITE's 8 ("1"), so +2/8; 45 against 60
    // seconds gives minus 0:15. Scene 21 has no WHITE version, shown as N/A and counted as zero:
    // +3/8 and +0:20. Totals: 2/8 + 3/8 = +5/8 and -15 + 20 = +0:05 seconds.
    EXPECT_EQ(lines(differential),
              (QStringList{u"20 | 1 2/8 | 1 | +2/8 | 0:45 | 1:00 | "_s + minus + u"0:15"_s,
                           u"21 | 3/8 | N/A | +3/8 | 0:20 | N/A | +0:20"_s,
                           u"Total Differences |  |  | +5/8 |  |  | +0:05"_s}));
    // The sub-heading names the current revision, then the one it is compared with.
    EXPECT_EQ(differential.subHeading(), u"BLUE / WHITE"_s);
    EXPECT_TRUE(PdfText::read(writePdf(differential)).allText().contains(u"+2/8"_s));
}

}  // namespace

}  // namespace kestrix::test
