/*
 * Checks NaturalOrder::compare against a table of string pairs, comparing only the sign of its
 * result, so the function may return any magnitude.
 */
#include <gtest/gtest.h>

#include "reports/clips/NaturalOrder.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

TEST(NaturalOrder, ComparesRunsOfDigitsByValueAndLettersWithoutCase) {
    const struct {
        QString a, b;
        int sign;
    } cases[] = {
        {u"A2"_s, u"A10"_s, -1}, {u"A10"_s, u"A2"_s, 1},  {u"a7"_s, u"A7"_s, 0},   {u"A007"_s, u"A7"_s, 0},
        {u"A7"_s, u"A7B"_s, -1}, {u"B1"_s, u"A9"_s, 1},   {u"S9"_s, u"S10"_s, -1}, {u""_s, u"1"_s, -1},
        {u"12A"_s, u"12"_s, 1},  {u"100"_s, u"99"_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.a + u" / "_s + c.b).toStdString());
        const int result = NaturalOrder::compare(c.a, c.b);
        // Maps any int to -1, 0 or 1, e.g. -7 gives 0 - 1 = -1, so only the direction of the
        // comparison is tested.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

}  // namespace kestrix::test
