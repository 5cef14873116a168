/*
 * Builds editor's log reports from takes recorded through the ReportFixture and checks several
 * things. These are the text and circle or box marks of each row's cells, continuous-roll take
 * numbering, descriptions printed once per setup, titles by version and a circle-only day with
 * nothing circled. The last test checks, in the written PDF, that each word stays inside its
 * column and above the footer. log() casts the base report, cell() fetches one cell by row and
 * column kind, and addEditorNote() adds an editor note to the fixture's day.
 */
#include <gtest/gtest.h>

#include "PdfText.h"
#include "ReportFixture.h"
#include "model/DayNoteType.h"
#include "reports/editorlog/EditorLogReport.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class EditorLog : public ReportFixture {
protected:
    const EditorLogReport& log(const std::unique_ptr<BaseReport>& report) {
        // A dynamic_cast to a reference throws std::bad_cast when the report is of another kind,
        // which fails the test.
        return dynamic_cast<const EditorLogReport&>(*report);
    }
    EditorLogCell cell(const EditorLogReport& report, int row, EditorLogColumn::Kind kind) {
        return report.rows().at(row).cells.value(kind);
    }
    void addEditorNote(const QString& text) {
        Record note = production().newRecord(QStringLiteral("tblStripBoardDayNote"));
        note.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        note.setValue(QStringLiteral("noteType"), int(DayNoteType::Editor));
        note.setValue(QStringLiteral("noteText"), text);
        production().insert(note);
    }
};

TEST_F(EditorLog, RollsTakesAndTimesPrintAsTheEditorReadsThem) {
    // One setup with two cameras on rolls "7" and "B007", then three takes of 65, 12 and 30
    // seconds marked Circle, Ignore and Hold.
    auto window = newSetup({QStringLiteral("7"), QStringLiteral("B007")});
    take(*window, 65, QStringLiteral("Circle"));
    take(*window, 12, QStringLiteral("Ignore"));
    take(*window, 30, QStringLiteral("Hold"));
    window.reset();

    const auto report = make(QStringLiteral("editor-log"));
    const EditorLogReport& editorLog = log(report);
    // Six rows: one per take and camera, 3 takes times 2 cameras.
    ASSERT_EQ(editorLog.rows().size(), 6);
    struct Expected {
        int row;
        QString take, cameraRoll, soundRoll, time;
        bool takeCircled, takeBoxed, cameraRollCircled, soundRollCircled;
    };
    // From these cases: roll "7" prints as A-7, 65 s prints as 1:05, the ignored take prints Cut
    // for its time, and the held take is boxed. The sound roll of a circled take is circled only
    // on its first camera's row.
    const QList<Expected> cases = {
        {0, u"1"_s, u"A-7"_s, u"S1"_s, u"1:05"_s, true, false, true, true},
        {1, u"1"_s, u"B007"_s, u"S1"_s, u"1:05"_s, true, false, true, false},
        {2, u"2"_s, u"A-7"_s, u"S1"_s, u"Cut"_s, false, false, false, false},
        {4, u"3"_s, u"A-7"_s, u"S1"_s, u"0:30"_s, false, true, false, false},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::Take).text, c.take);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::Take).circled, c.takeCircled);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::Take).boxed, c.takeBoxed);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::CameraRoll).text, c.cameraRoll);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::CameraRoll).circled, c.cameraRollCircled);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::SoundRoll).text, c.soundRoll);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::SoundRoll).circled, c.soundRollCircled);
        EXPECT_EQ(cell(editorLog, c.row, EditorLogColumn::Time).text, c.time);
    }
    EXPECT_FALSE(editorLog.clips()[0].slates.isEmpty());
    EXPECT_EQ(cell(editorLog, 0, EditorLogColumn::Slate).text, editorLog.clips()[0].slates);
    // The slate prints only on the first row of a take. The second camera's row of the same take
    // leaves it blank.
    EXPECT_TRUE(cell(editorLog, 1, EditorLogColumn::Slate).text.isEmpty());
}

TEST_F(EditorLog, ASecondRunOfATakeOnTheSameCameraIsNumberedAfterTheTake) {
    auto window = newSetup({QStringLiteral("A001")});
    take(*window, 10);
    ASSERT_TRUE(window->continuousRollEnabled());
    // A take on a continuous roll turns the first take into 1.1 and itself into 1.2, and the next
    // ordinary take is 2.
    take(*window, 10, {}, int(RollType::Continuous));
    take(*window, 10);
    window.reset();
    const auto report = make(QStringLiteral("editor-log"));
    QStringList takes;
    for (int row = 0; row < log(report).rows().size(); ++row) takes << cell(log(report), row, EditorLogColumn::Take).text;
    EXPECT_EQ(takes, (QStringList{u"1.1"_s, u"1.2"_s, u"2"_s}));
}

TEST_F(EditorLog, ARepeatedDescriptionIsPrintedOnceAndScenesHeadTheSetup) {
    // With scene numbers on, the first row of a setup gets "Scene(s): 12" above the shot
    // description. The two later takes with the same description print it empty.
    setSetting(keys::ShowSceneNumbersOnReportsFlag, QStringLiteral("1"));
    auto window = newSetup({QStringLiteral("A001")});
    setCameraValue(*window, 0, "shotDescription", QStringLiteral("WIDE - the quay"));
    take(*window, 10);
    take(*window, 10);
    take(*window, 10);
    window.reset();
    const auto report = make(QStringLiteral("editor-log"));
    EXPECT_EQ(cell(log(report), 0, EditorLogColumn::Description).text, QStringLiteral("Scene(s): 12\nWIDE - the quay"));
    EXPECT_EQ(cell(log(report), 1, EditorLogColumn::Description).text, QString());
    EXPECT_EQ(cell(log(report), 2, EditorLogColumn::Description).text, QString());
}

TEST_F(EditorLog, TitlesCarryRevisedFromVersionOne) {
    // Version 0 prints the plain title, and any version from 1 up, here 1 or 2, appends "
    // (REVISED)".
    const QList<std::tuple<QString, int, QString>> cases = {
        {u"editor-log"_s, 0, u"DAILY EDITOR'S LOG"_s},
        {u"editor-log"_s, 1, u"DAILY EDITOR'S LOG (REVISED)"_s},
        {u"vfx"_s, 2, u"VFX SHOTS (REVISED)"_s},
        {u"timecode-log"_s, 1, u"DAILY TIMECODE LOG (REVISED)"_s},
        {u"scene-log"_s, 0, u"EDITOR'S LOG FOR SCENE 12"_s},
        {u"episode-log"_s, 0, u"EDITOR'S LOG BY SCENE"_s},
        {u"editor-report"_s, 0, u"EDITOR REPORT"_s},
    };
    for (const auto& [kind, version, title] : cases) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_EQ(make(kind, version)->reportTitle(), title);
    }
}

TEST_F(EditorLog, CircleOnlyDayWithoutCircledTakesPrintsHeadersAndNotes) {
    // Circle-only with one uncircled take leaves no clips. The PDF still has one page with the
    // column headers and the editor note.
    setSetting(keys::EditorLogCircleOnlyFlag, QStringLiteral("1"));
    auto window = newSetup({QStringLiteral("A001")});
    take(*window, 10);
    window.reset();
    addEditorNote(QStringLiteral("Rain stopped play after lunch."));
    const auto report = make(QStringLiteral("editor-log"));
    EXPECT_TRUE(log(report).clips().isEmpty());
    const PdfText pdf = PdfText::read(writePdf(*report));
    ASSERT_EQ(pdf.pageSizes.size(), 1);
    EXPECT_TRUE(pdf.allText().contains(QStringLiteral("Slate Take #")));
    EXPECT_TRUE(pdf.allText().contains(QStringLiteral("Rain stopped play after lunch.")));
}

// Every word of a printed log lies inside its column and above the footer,
// also when one clip's comments run longer than a page.
TEST_F(EditorLog, PrintedWordsStayInTheirColumnsAndAboveTheFooter) {
    auto window = newSetup({QStringLiteral("7"), QStringLiteral("8")});
    // 30 takes of 20 to 49 seconds, and every third one (i = 0, 3, 6...) is circled.
    for (int i = 0; i < 30; ++i) take(*window, 20 + i, i % 3 ? QString() : QStringLiteral("Circle"));
    QStringList lines;
    // 140 note lines joined into one comment on the first clip, so that one clip's text runs past
    // a page.
    for (int i = 0; i < 140; ++i) lines << QStringLiteral("Continuity note %1 about the left hand and the mug").arg(i);
    const auto clips = production().store().select(QStringLiteral("tblClip"), QStringLiteral("DeletedFlag = 0"), {},
                                                   QStringLiteral("rowid LIMIT 1"));
    Record first = clips.first();
    first.setValue(QStringLiteral("technicalComments"), lines.join(QLatin1Char(' ')));
    production().save(first);
    window.reset();

    const auto report = make(QStringLiteral("editor-log"));
    const EditorLogReport& editorLog = log(report);
    const PdfText pdf = PdfText::read(writePdf(*report));
    ASSERT_EQ(pdf.pageSizes.size(), report->pageCount());
    // The PDF and the report agree on pages, and the long comment gives at least three.
    ASSERT_GE(report->pageCount(), 3);
    // The last line, note 139, is printed and not cut off.
    EXPECT_TRUE(pdf.allText().contains(QStringLiteral("note 139")));
    for (const PdfWord& word : pdf.words) {
        SCOPED_TRACE(word.text.toStdString());
        // Report pages are stacked vertically, so subtracting page × paper height turns report
        // coordinates into the word's own page; on an 842-point page, page 1 starts at 842.
        const double pageTop = word.page * report->pageSetup().paper.height();
        const double bodyTop = report->bodyTop(word.page) - pageTop;
        const double bodyBottom = report->bodyBottom(word.page) - pageTop;
        // Half a point of tolerance for the rounding of the boxes poppler reads back.
        EXPECT_LE(word.box.right(), report->pageSetup().paper.width() - report->rightMargin() + 0.5);
        // The header above and the footer below the body are not rows.
        if (word.box.top() < bodyTop || word.box.top() >= bodyBottom + 4) continue;
        EXPECT_LE(word.box.bottom(), bodyBottom + 0.5);
        const double middle = word.box.center().x();
        // The column is chosen by the word's centre x, and the whole word must then fit inside
        // that column.
        for (const EditorLogColumn& column : editorLog.columns())
            if (middle >= column.left && middle < column.left + column.width) {
                EXPECT_GE(word.box.left(), column.left);
                EXPECT_LE(word.box.right(), column.left + column.width + 0.5);
            }
    }
}

}  // namespace

}  // namespace kestrix::test
