#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// Prepares the text of a Fountain screenplay for reading: one entry per
// line, without the byte order mark, carriage returns, boneyard
// (/* ... */), notes ([[ ... ]]) and the title page ("Title:", "Credit:",
// "Author:" ... up to the first blank line). A line that held nothing but a
// note or boneyard goes away entirely, so it does not end a block.
class FountainCleaner {
public:
    static QStringList scriptLines(QString text);

private:
    static QString withoutComments(const QString& text);
    // Boneyard may nest: "/* a /* b */ c */" is one comment.
    static QString withoutBoneyard(const QString& text);
    static QStringList withoutTitlePage(const QStringList& lines);
};

}  // namespace kestrix
