#include <gtest/gtest.h>

#include "script/readers/FountainEmphasis.h"

namespace kestrix {
namespace {

TEST(FountainEmphasisTest, TakesOffPairedMarksAndEscapes) {
    const struct {
        const char* line;
        const char* plain;
    } cases[] = {
        {"no marks at all", "no marks at all"},
        {"*italic* and **bold** and ***both***", "italic and bold and both"},
        {"_underlined_ text", "underlined text"},
        {"**bold *italic* inside**", "bold italic inside"},
        {"*_underlined italic_*", "underlined italic"},
        {"a*b*c", "abc"},
        {"\\*not italic\\*", "*not italic*"},
        {"snake_case_name stays", "snake_case_name stays"},
        {"2 * 3 * 4", "2 * 3 * 4"},  // marks with spaces on both sides
        {"a lone * star", "a lone * star"},
        {"**unclosed bold", "**unclosed bold"},
        {"* leading star*", "* leading star*"},
        {"**", "**"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(FountainEmphasis::removed(QString::fromUtf8(entry.line)), QString::fromUtf8(entry.plain)) << entry.line;
}

// Unpaired marks once made the pass backtrack over the whole line; its
// speed is measured in bench/ScriptReaderBench.
TEST(FountainEmphasisTest, ALongLineOfUnpairedMarksKeepsThemAll) {
    const QString line = QStringLiteral(" *x").repeated(30000).trimmed();
    EXPECT_EQ(FountainEmphasis::removed(line), line);
    // A closing mark at the end pairs with the first opening one.
    EXPECT_EQ(FountainEmphasis::removed(line + QLatin1Char('*')), line.mid(1));
}

}  // namespace
}  // namespace kestrix
