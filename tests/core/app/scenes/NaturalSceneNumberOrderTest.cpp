/*
 * Tests the natural order used for scene numbers. Leading digits are read as numbers, so 2 sorts
 * before 10 and 101; a suffix follows its number, and numbers that start with a letter come after
 * all numbered ones. The empty number sorts first.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "app/scenes/NaturalSceneNumberOrder.h"

namespace kestrix {
namespace {

TEST(NaturalSceneNumberOrder, ReadsNumbersAsAReaderDoes) {
    QStringList numbers{QStringLiteral("10"),  QStringLiteral("2B"), QStringLiteral("A1"),
                        QStringLiteral("101"), QStringLiteral("2"),  QStringLiteral("1"),
                        QStringLiteral("10A"), QStringLiteral("2a"), QString(),
                        QStringLiteral("9")};
    // The result puts 2a before 2B, so suffix letters compare without regard to case.
    std::sort(numbers.begin(), numbers.end(), NaturalSceneNumberOrder::lessThan);
    EXPECT_EQ(numbers, (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2a"),
                                    QStringLiteral("2B"), QStringLiteral("9"), QStringLiteral("10"),
                                    QStringLiteral("10A"), QStringLiteral("101"), QStringLiteral("A1")}));
}

TEST(NaturalSceneNumberOrder, ComparesPairs) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // When two numbers read the same, as 2A and 2a or 02 and 2, the exact text decides; 12-15
    // sorts after 12.
    const Case cases[] = {
        {"2", "10", -1},    {"10", "2A", 1}, {"2A", "2a", -1}, {"02", "2", -1},  // equal readings: exact text decides
        {"12-15", "12", 1}, {"A", "B", -1},  {"7", "7", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NaturalSceneNumberOrder::compare(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " vs " << c.b;
}

TEST(NaturalSceneNumberOrder, LeadingNumber) {
    // Spaces around the digits are ignored, and text that does not start with a digit reads as 0.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"12A", 12}, {" 7 ", 7}, {"A12", 0}, {"", 0}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(NaturalSceneNumberOrder::leadingNumber(QString::fromLatin1(number)), expected) << number;
}

}  // namespace
}  // namespace kestrix
