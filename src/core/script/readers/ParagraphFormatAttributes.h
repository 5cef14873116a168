#pragma once

#include <QStringView>
#include <QXmlStreamAttributes>

#include "script/readers/ScriptParagraph.h"

namespace kestrix {

// The paragraph format attributes screenplay XML files share: LeftIndent and
// RightIndent in inches, SpaceBefore in points, Spacing (1, 1.5, 2) and
// StartsNewPage ("Yes"/"No"), and a font Style naming "AllCaps" ("Bold+AllCaps").
// Attributes that are missing or not numbers
// leave the format as it was.
class ParagraphFormatAttributes {
public:
    static void apply(const QXmlStreamAttributes& attributes, ParagraphFormat& format);
    static bool isYes(QStringView value);
    static bool isAllCapsStyle(const QXmlStreamAttributes& attributes);
};

}  // namespace kestrix
