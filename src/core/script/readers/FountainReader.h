#pragma once

#include <QByteArray>
#include <QStringList>

#include "script/readers/ScriptParagraph.h"
#include "script/readers/ScriptReadResult.h"

namespace kestrix {

// Reads a Fountain screenplay (.fountain, .txt): plain text whose layout
// tells the elements apart.
//
// - Scene heading: a line between blank lines that starts with INT, EXT, EST,
//   INT./EXT, I/E (any case), or any line forced with a leading "."; a
//   trailing "#12A#" is its scene number.
// - Character cue: a line in capitals after a blank line with text right
//   below it, or forced with "@"; "^" after a cue sets it beside the speech
//   before it (dual dialogue). The lines after a cue are its speech, "(...)"
//   lines its parentheticals, up to the next blank line.
// - Transition: a line in capitals ending in "TO:" between blank lines, or
//   forced with ">"; ">text<" is centered text, read as general text.
// - Page break: a line of "===". A top-level section ("# Act One") names the
//   act of the scenes after it; deeper sections ("##") and synopses ("=")
//   are outlining and are left out. Emphasis marks (*, **, _) are removed.
// - Everything else is action; "!" forces it.
//
// Pages are counted with CourierPaginator. Text that is not UTF-8 is read as
// Latin-1; data with NUL bytes, or with nothing left after the title page,
// is ScriptReadUnreadable. Without scene numbers the scenes are numbered
// 1, 2, ... and the code is ScriptReadNoSceneNumbers.
class FountainReader {
public:
    static ScriptReadResult read(const QByteArray& data, const ScriptReadProgress& progress = {});

private:
    explicit FountainReader(QStringList lines) : m_lines(std::move(lines)) {}

    ScriptParagraphs readParagraphs();
    void readLine(qsizetype index);
    bool readForcedLine(const QString& text);
    void readSpeechLine(const QString& text);
    bool isBlank(qsizetype index) const;
    void addParagraph(ParagraphKind kind, const QString& text);
    void addHeading(const QString& text);
    void startSpeech(const QString& cue);
    void pairWithPreviousSpeech();
    void endBlock();

    static bool looksLikeCue(const QString& text);
    static bool isActSection(const QString& text);

    QStringList m_lines;
    ScriptParagraphs m_paragraphs;
    bool m_inSpeech = false;
    bool m_inAction = false;
    bool m_nextStartsNewPage = false;
    qsizetype m_lastCue = -1;  // index of the last character cue in m_paragraphs
    int m_dualBlocks = 0;
};

}  // namespace kestrix
