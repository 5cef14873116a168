/*
 * Checks the field-kind tables of the clip-row (85 types) and scene-row (30 types) families, and
 * ReportField's defaults, frame limits and sort orders. Each test runs over a case table and tags
 * failures with the type number. Kinds are looked up by family and type number, and types outside
 * a family's range give an empty kind rather than failing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/layouts/ReportBreakdownField.h"
#include "reports/layouts/ReportCompleteClipField.h"
#include "reports/layouts/ReportFieldKinds.h"

namespace kestrix {
namespace {

// Types 3 and 4 share the palette name "Scene(s)". Type 4 is the labelled form ("Scenes: "), so it
// is not bare. Types outside 1 to 85 give a kind with empty texts whose bareValue is true.
TEST(ReportFieldKinds, HeadersLabelsAndPaletteNamesOfClipRowTypes) {
    struct Case {
        int type;
        const char* palette;
        const char* header;
        const char* label;
        bool bare;
    };
    const Case cases[] = {
        {1, "Slate", "Slate", "", true},
        {2, "Take #", "Take #", "", true},
        {3, "Scene(s)", "Scene(s)", "", true},
        {4, "Scene(s)", "Scene(s)", "Scenes: ", false},
        {10, "Editor Description", "Description", "Editor: ", false},
        {19, "FAV", "FAV", "", true},
        {21, "Select Comments", "Comments", "Comments: ", false},
        {25, "Technical Comments", "Technical", "Tech Comments: ", false},
        {47, "F or T Stop", "T Stop", "ForT Stop: ", false},
        {63, "VFX", "VFX", "", false},
        {74, "All Camera Info", "Camera Info", "", true},
        {78, "Photos", "", "", false},
        {80, "Shoot Date", "", "Date: ", false},
        {84, "Tail Sticks", "TS", "Tail Sticks: ", false},
        {85, "Photos", "", "", false},
        // Outside 1 to 85: no header, no texts.
        {0, "", "", "", true},
        {86, "", "", "", true},
        {-3, "", "", "", true},
    };
    for (const Case& c : cases) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, c.type);
        EXPECT_EQ(kind.paletteName, QString::fromUtf8(c.palette)) << c.type;
        EXPECT_EQ(ReportFieldKinds::columnHeader(ReportFamily::ClipRows, c.type), QString::fromUtf8(c.header))
            << c.type;
        EXPECT_EQ(kind.inRowLabel, QString::fromUtf8(c.label)) << c.type;
        EXPECT_EQ(kind.bareValue, c.bare) << c.type;
    }
}

TEST(ReportFieldKinds, EveryTypeOfEachFamilyIsInItsTable) {
    // The table is dense and 1-based: entry type - 1 holds that type, and every entry has a
    // palette name and a nonzero value type.
    for (const auto& [family, last] : {std::pair{ReportFamily::ClipRows, 85}, std::pair{ReportFamily::SceneRows, 30}}) {
        const QList<ReportFieldKind>& kinds = ReportFieldKinds::all(family);
        ASSERT_EQ(kinds.size(), last);
        for (int type = 1; type <= last; ++type) {
            EXPECT_EQ(kinds[type - 1].type, type);
            EXPECT_FALSE(kinds[type - 1].paletteName.isEmpty()) << type;
            EXPECT_NE(ReportFieldKinds::valueType(family, type), 0) << type;
        }
    }
    // One past the scene-row range gives the empty kind, with type 0.
    EXPECT_EQ(ReportFieldKinds::kind(ReportFamily::SceneRows, 31).type, 0);
    // The editor name is the palette name for a bare kind and the label without its trailing space
    // for a labelled one ("Scenes: " becomes "Scenes:"). Type 63 has no label and is not bare, so
    // it reads "VFX (in row)".
    EXPECT_EQ(ReportFieldKinds::editorName(ReportFamily::ClipRows, 3), QStringLiteral("Scene(s)"));
    EXPECT_EQ(ReportFieldKinds::editorName(ReportFamily::ClipRows, 4), QStringLiteral("Scenes:"));
    EXPECT_EQ(ReportFieldKinds::editorName(ReportFamily::ClipRows, 63), QStringLiteral("VFX (in row)"));
    EXPECT_EQ(ReportFieldKinds::kind(ReportFamily::SceneRows, 8).inRowLabel, QStringLiteral("Cont. WD: "));
    EXPECT_EQ(ReportFieldKinds::columnHeader(ReportFamily::SceneRows, 1), QStringLiteral("#"));
}

// The cases show a default frame of 40 by 12, a minimum of 20 by 12 for type 7, a minimum width of
// 40 for the slate, widths capped at 10000, and a negative left or NaN top reset to 0. Only type
// 1, the slate, turns on bold, blank-if-same and new-section.
TEST(ReportField, TypeGivesDefaultFrameSizeLimitsAndSlateFlags) {
    struct Case {
        int type;
        QRectF asked;
        QRectF kept;
        bool slateFlags;
    };
    const Case cases[] = {
        {1, QRectF(), QRectF(0, 0, 40, 12), true},
        {7, QRectF(), QRectF(0, 0, 40, 12), false},
        {7, QRectF(10, 14, 5, 3), QRectF(10, 14, 20, 12), false},
        {1, QRectF(0, 0, 25, 12), QRectF(0, 0, 40, 12), true},
        {42, QRectF(0, 0, 20000, 12), QRectF(0, 0, 10000, 12), false},
        {42, QRectF(-5, qQNaN(), 60, 12), QRectF(0, 0, 60, 12), false},
    };
    for (const Case& c : cases) {
        ReportCompleteClipField field;
        // The asked frame is set both before and after the type, and the expected frame is the one
        // left after both calls.
        if (!c.asked.isNull()) field.setFrame(c.asked);
        field.setFieldType(c.type);
        if (!c.asked.isNull()) field.setFrame(c.asked);
        EXPECT_EQ(field.frame(), c.kept) << c.type;
        EXPECT_EQ(field.boldFont, c.slateFlags) << c.type;
        EXPECT_EQ(field.leaveBlankIfSameAsPrevious, c.slateFlags) << c.type;
        EXPECT_EQ(field.startsNewSection, c.slateFlags) << c.type;
    }
    // Scene rows have no slate: type 1 is the scene number.
    EXPECT_FALSE(ReportBreakdownField(1).boldFont);
}

// sortByYX orders by top, then left. The tops 2 give 1 (x 0) and then 2 (x 300), and the tops 16
// give 11 (x 50) and then 7 (x 100), so the order is 1, 2, 11, 7. sortByFieldType then gives 1, 2,
// 7, 11.
TEST(ReportField, SortsByPositionOrByType) {
    QList<ReportField> fields;
    for (const auto& [type, x, y] : {std::tuple{7, 100.0, 16.0}, {2, 300.0, 2.0}, {11, 50.0, 16.0}, {1, 0.0, 2.0}}) {
        ReportCompleteClipField field(type);
        field.setFrame(QRectF(x, y, 40, 12));
        fields << field;
    }
    auto types = [&fields] {
        QList<int> result;
        for (const ReportField& field : fields) result << field.fieldType();
        return result;
    };
    std::sort(fields.begin(), fields.end(), ReportField::sortByYX);
    EXPECT_EQ(types(), (QList<int>{1, 2, 11, 7}));
    std::sort(fields.begin(), fields.end(), ReportField::sortByFieldType);
    EXPECT_EQ(types(), (QList<int>{1, 2, 7, 11}));
}

}  // namespace
}  // namespace kestrix
