/*
 * Checks the CSV exports by reading their bytes back through the StrictCsv reader. The fixture
 * constructor sets up three scenes. It edits scene 12 with text that needs quoting and formula
 * guarding, adds scene 13 marked as not included, and adds scene 14 with no script date. read()
 * rejects a UTF-8 byte-order mark and any parse error before tests look at rows and fields.
 */
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "StrictCsv.h"
#include "exports/BreakdownCsv.h"
#include "exports/CsvText.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class CsvExports : public ExportFixture {
protected:
    CsvExports() {
        // The heading holds a comma and quotes to force quoting. The slug has blanks around a
        // formula, and the date 04/05/2024 is expected back as 5 April 2024.
        Record sceneRecord = *production().get(u"tblScene"_s, scene.uuid());
        sceneRecord.setValue(u"sceneHeading"_s, u"INT. BAR, \"THE ANCHOR\" - NIGHT"_s);
        sceneRecord.setValue(u"slug"_s, u"  =HYPERLINK(\"x\")  "_s);
        sceneRecord.setValue(u"scriptDate"_s, u"04/05/2024"_s);
        sceneRecord.setValue(u"scriptDayOfWeek"_s, 6);
        // 95 is expected as "1:35", that is 60 + 35.
        sceneRecord.setValue(u"estimatedRunningTime"_s, 95);
        production().save(sceneRecord);
        omitted = addScene(u"13"_s);
        omitted.setValue(u"includedFlag"_s, 0);
        production().save(omitted);
        undated = addScene(u"14"_s);
    }

    StrictCsv read(const QByteArray& bytes) {
        // The bytes EF BB BF are the UTF-8 byte-order mark, which must not be written.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        const StrictCsv csv = StrictCsv::read(QString::fromUtf8(bytes));
        EXPECT_TRUE(csv.error.isEmpty()) << csv.error.toStdString();
        return csv;
    }

    Record omitted{production().newRecord(u"tblScene"_s)};
    Record undated{production().newRecord(u"tblScene"_s)};
};

TEST(CsvText, FormulaLikeTextIsGuardedAndNumbersAreNot) {
    const struct {
        QString value, written;
    } cases[] = {{u"=SUM(A1)"_s, u"\"'=SUM(A1)\""_s}, {u"+1"_s, u"\"'+1\""_s},   {u"@cmd"_s, u"\"'@cmd\""_s},
                 {u"-x"_s, u"\"'-x\""_s},             {u"-5"_s, u"\"-5\""_s},     {u"say \"hi\""_s, u"\"say \"\"hi\"\"\""_s},
                 {QString(), u"\"\""_s}};
    for (const auto& c : cases) EXPECT_EQ(CsvText::quoted(c.value), c.written) << c.value.toStdString();
}

TEST_F(CsvExports, BreakdownRowsAreFullAndReadBackThroughAStrictReader) {
    for (const auto form : {BreakdownCsv::Form::Short, BreakdownCsv::Form::Long}) {
        const BreakdownCsv breakdown(production(), form, QLocale::c());
        const StrictCsv csv = read(breakdown.text(episodeUUID()));
        // Each form has seven rows: the title in row 0, the header in row 3, then one data row
        // each for scenes 12, 13 and 14.
        ASSERT_EQ(csv.rows.size(), 7);
        EXPECT_EQ(csv.rows[0], QStringList{production().title()});
        EXPECT_EQ(csv.rows[3], breakdown.header());
        const QList<QStringList> data = csv.rows.mid(4);
        for (const QStringList& row : data) EXPECT_EQ(row.size(), breakdown.header().size());
        EXPECT_EQ(data[0][0], u"12"_s);
        EXPECT_EQ(data[0][1], u"INT. BAR, \"THE ANCHOR\" - NIGHT"_s);
        EXPECT_EQ(data[0][8], u"Friday"_s);
        EXPECT_EQ(data[0][10], u"1 pages"_s);
        EXPECT_EQ(data[0][11], u"1:35"_s);
        // The slug's surrounding blanks are trimmed before the apostrophe guard is added.
        EXPECT_EQ(data[0][12], u"'=HYPERLINK(\"x\")"_s);
        EXPECT_EQ(data[1][0], u"13"_s);
        EXPECT_TRUE(data[1][1].startsWith(u"OMITTED AS OF"_s));
        // Scene 14 has no script date, so its column 7 is empty rather than a default date.
        EXPECT_EQ(data[2][7], QString());
    }
}

TEST_F(CsvExports, SceneChronologyListsIncludedScenesWithEmptyDatesKept) {
    const StrictCsv csv = read(BreakdownCsv::sceneChronology(production(), episodeUUID(), QLocale::c()));
    // Excluded scene 13 is left out, so there are only three rows: the header, scene 12, and scene
    // 14 with its empty date fields kept.
    ASSERT_EQ(csv.rows.size(), 3);
    EXPECT_EQ(csv.rows[0], (QStringList{u"Scene Number"_s, u"Script Day"_s, u"Script Date"_s, u"Weekday"_s, u"Time"_s}));
    EXPECT_EQ(csv.rows[1][0], u"12"_s);
    EXPECT_EQ(csv.rows[1][2], QLocale::c().toString(QDate(2024, 4, 5), QLocale::ShortFormat));
    EXPECT_EQ(csv.rows[1][3], u"Friday"_s);
    EXPECT_EQ(csv.rows[2], (QStringList{u"14"_s, QString(), QString(), QString(), QString()}));
}

}  // namespace

}  // namespace kestrix::test
