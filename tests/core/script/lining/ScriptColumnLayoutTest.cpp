/*
 * Checks how the script column is laid out. ScriptTextWrapper must break text into the number of
 * lines that ScriptLineCounter counts. The column built for a setup must place each script part,
 * scene by scene, at its element's indent, 15 high per line, with the element's blank lines above
 * it. The page markers in the margin are checked against the page numbers of the views.
 */
#include <gtest/gtest.h>

#include "LiningFixture.h"
#include "script/import/ScriptElementFormats.h"
#include "script/import/ScriptLineCounter.h"
#include "script/import/ScriptQueries.h"
#include "script/lining/ScriptTextWrapper.h"

namespace kestrix::test {
namespace {

TEST(ScriptTextWrapper, BreaksWhereTheLineCounterCounts) {
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 432},
        {"Rain across the rail.", 432},
        {"Rain across the rail. MARA (40s) grips a thermos with both hands and stares at the dark water.", 252},
        {"A  double  spaced   sentence that runs on well past the edge of a narrow column", 100},
        {"Supercalifragilisticexpialidociousnessandmore words", 72},
        {"First paragraph.\nSecond paragraph that is rather longer than the first one.", 180},
        {" leading space and trailing space ", 50},
        {"no width limit at all, however long the line may be", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Width 0 stands for no limit.
        const QStringList lines = ScriptTextWrapper::wrap(text, c.width);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines.size(), ScriptLineCounter::lines(text, c.width));
        const int perLine = ScriptLineCounter::charactersPerLine(c.width);
        for (const QString& line : lines) {
            // Lines are checked against the per-line limit only when that limit is positive.
            if (perLine > 0) {
                EXPECT_LE(line.size(), perLine) << line.toStdString();
            }
        }
        // Spaces and newlines are dropped from both sides because wrapping may consume them at
        // breaks; every other character must survive in order.
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')),
                  QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
    }
}

class ScriptColumn : public LiningFixture {};

TEST_F(ScriptColumn, SetsEachPartAtItsElementWithItsLinesAndTheBlankLinesBetween) {
    newSetup({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    const ScriptElementFormats formats(production());
    const QList<ScriptTextView>& views = script->column().views();
    // Scenes 1, 2 and 3 of the script give ten parts.
    ASSERT_EQ(views.size(), 10);
    EXPECT_EQ(views.first().frame.top(), ScriptColumnLayout::kTopMargin);
    const QList<Record> scenes = window->scenesInShot();
    int index = 0;
    for (const Record& scene : scenes) {
        // Views follow the shot's scenes in order and each scene's parts in script order, so a
        // running index pairs each part with its view.
        for (const Record& part : ScriptQueries(production(), {}).scriptParts(scene.uuid())) {
            const ScriptTextView& view = views[index];
            SCOPED_TRACE(part.text(QStringLiteral("scriptText")).toStdString());
            EXPECT_EQ(view.scriptPartUUID, part.uuid());
            EXPECT_EQ(view.frame.height(), 15.0 * formats.scriptPartLines(part));
            EXPECT_EQ(view.lines.size(), formats.scriptPartLines(part));
            if (index > 0) {
                // The gap to the previous view is 15 times the number of blank lines that the part
                // type needs before it.
                EXPECT_EQ(view.frame.top() - views[index - 1].frame.bottom(),
                          15.0 * formats.linesBeforePartType(view.partType));
            }
            ++index;
        }
    }
    // Action at the column's edge, dialogue indented under its cue.
    const struct {
        int view;
        double x;
        const char* firstLine;
    } expected[] = {
        {0, 0, "INT. FERRY DECK - NIGHT"},
        {1, 0, "Rain across the rail. MARA (40s) grips a thermos with both hands."},
        {2, 72, "           MARA"},
        {3, 72, "           TOM (O.S.)"},
    };
    for (const auto& e : expected) {
        EXPECT_DOUBLE_EQ(views[e.view].frame.x(), e.x);
        // Only the start of the first line is compared, because the expected text is cut to the
        // length the view actually wrapped to.
        EXPECT_EQ(views[e.view].lines.first(), QString::fromUtf8(e.firstLine).left(views[e.view].lines.first().size()));
    }
    EXPECT_EQ(views[2].lines.at(1), QStringLiteral("We should have left an hour ago."));
    // Scene 1 spans views 0 to 3. Scene 3 begins at view 6, and that view comes back as a pointer
    // into the same list.
    EXPECT_EQ(script->heightForScene(scenes[0].uuid()), views[3].frame.bottom() - views[0].frame.top());
    EXPECT_EQ(script->firstScriptTextViewForSceneUUID(scenes[2].uuid()), &views[6]);
    EXPECT_EQ(script->column().height(), views.last().frame.bottom() + ScriptColumnLayout::kBottomMargin);
}

TEST_F(ScriptColumn, MarksEveryNewPageInTheMargin) {
    newSetup({QStringLiteral("1"), QStringLiteral("3")});
    QStringList markers;
    for (const ScriptPageMarker& marker : script->column().pageMarkers()) markers << marker.text;
    QStringList pages;
    for (const ScriptTextView& view : script->column().views())
        if (pages.isEmpty() || QStringLiteral("Page ") + view.pageNumber != pages.last())
            pages << QStringLiteral("Page ") + view.pageNumber;
    EXPECT_EQ(markers, pages);
    EXPECT_EQ(script->column().pageMarkers().first().y, ScriptColumnLayout::kTopMargin);
}

}  // namespace
}  // namespace kestrix::test
