/*
 * Turns Fountain screenplay bytes into typed paragraphs and then into a parsed script with a page
 * count. read() decodes the bytes and hands the cleaned lines to a private reader instance.
 * readParagraphs() then walks those lines once, in order, through readLine(). The reader carries
 * state from line to line: whether a speech or an action block is open, whether the next paragraph
 * starts a page, and the index of the last cue, which dual dialogue needs. Blank and structural
 * lines close open blocks through endBlock(). The finished paragraphs are given their element
 * formats, paginated by CourierPaginator and grouped into scenes by ParsedScriptBuilder.
 */
#include "script/readers/FountainReader.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

#include "script/readers/CourierPaginator.h"
#include "script/readers/ElementFormats.h"
#include "script/readers/FountainCleaner.h"
#include "script/readers/FountainEmphasis.h"
#include "script/readers/ParsedScriptBuilder.h"
#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

// Any NUL byte means the data is not text. If UTF-8 decoding reports an error anywhere, the whole
// input is decoded again as Latin-1, which accepts every byte.
std::optional<QString> decodedText(const QByteArray& data) {
    if (data.contains('\0')) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    if (utf8.hasError()) text = QString::fromLatin1(data);
    return text;
}

// Matches only a whole line of three or more "=", such as "===" or "=====". Lines like "==" or
// "=== x" fall through to the synopsis check in readLine().
bool isPageBreak(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^={3,}$"));
    return pattern.match(text).hasMatch();
}

}  // namespace

ScriptReadResult FountainReader::read(const QByteArray& data, const ScriptReadProgress& progress) {
    ScriptReadResult result;
    // The callback is optional, and its default is empty, so it is tested before each call.
    if (progress) progress(QStringLiteral("Reading File..."));
    const std::optional<QString> text = decodedText(data);
    if (!text) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    // Each call builds a fresh reader, so no line state carries over between files.
    FountainReader reader(FountainCleaner::scriptLines(*text));
    ScriptParagraphs paragraphs = reader.readParagraphs();
    // If no paragraph comes out at all, the file is reported as unreadable rather than as an empty
    // script.
    if (paragraphs.isEmpty()) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    CourierPaginator paginator;
    // paginate() is given the paragraphs before build(), which reads each paragraph's pageNumber
    // for scenes and parts.
    const int pages = paginator.paginate(paragraphs);
    ParsedScriptBuilder builder(progress);
    result.script = builder.build(paragraphs);
    // Whatever elements build() set are replaced here by the default element formats.
    result.script.elements = ElementFormats().parsedElements();
    result.script.fullPagesCount = pages;
    result.isScript = true;
    result.hasPageOffsets = true;
    if (!builder.foundSceneNumbers()) result.code = ScriptReadNoSceneNumbers;
    return result;
}

// Each line is read in order, because the block state depends on the lines before it.
ScriptParagraphs FountainReader::readParagraphs() {
    for (qsizetype i = 0; i < m_lines.size(); ++i) readLine(i);
    const ElementFormats formats;
    for (ScriptParagraph& paragraph : m_paragraphs) {
        const bool startsNewPage = paragraph.format.startsNewPage;
        // The element format is looked up by kind, but startsNewPage came from a "===" line in the
        // text, so it is saved first and put back after the lookup.
        paragraph.format = formats.format(paragraph.kind);
        paragraph.format.startsNewPage = startsNewPage;
    }
    return m_paragraphs;
}

bool FountainReader::isBlank(qsizetype index) const {
    return index < 0 || index >= m_lines.size() || m_lines[index].trimmed().isEmpty();
}

void FountainReader::readLine(qsizetype index) {
    const QString& line = m_lines[index];
    if (line.trimmed().isEmpty()) {
        if (m_inSpeech && line == QLatin1String("  ")) {
            m_paragraphs.last().text += QLatin1Char('\n');  // "  " keeps a speech going over an empty line
            return;
        }
        // A line of only whitespace, other than the two-space continuation, closes any open speech
        // or action.
        endBlock();
        return;
    }
    // Emphasis is removed before every test. So "**INT. HOUSE**" is tested as "INT. HOUSE", and
    // "\*" is left as "*".
    const QString text = FountainEmphasis::removed(line.trimmed());
    // Inside a speech, every non-blank line is speech, even one that starts with "#", "=" or "!".
    // Only a blank line ends the speech.
    if (m_inSpeech) return readSpeechLine(text);
    if (isPageBreak(text)) {
        endBlock();
        // The flag is consumed by the next addParagraph(), so the page break lands on the next
        // paragraph of any kind.
        m_nextStartsNewPage = true;
        return;
    }
    if (isActSection(text)) {
        endBlock();
        // "# Act One" becomes a NewAct paragraph with the text "Act One".
        return addParagraph(ParagraphKind::NewAct, text.mid(1).trimmed());
    }
    // Only "##" sections and "=" synopsis lines reach this test, since "#" and "===" were handled
    // above. These lines are dropped and close the block.
    if (text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('='))) return endBlock();
    // Forced lines are tested before action continues, so a "!" line inside an action block starts
    // a new paragraph.
    if (readForcedLine(text)) return;
    if (m_inAction) {
        m_paragraphs.last().text += QLatin1Char('\n') + text;
        return;
    }
    // A scene heading or a transition must have a blank line (or the file edge) both above and
    // below. For example, "INT. HOUSE" followed directly by text is read as action.
    const bool standsAlone = isBlank(index - 1) && isBlank(index + 1);
    if (standsAlone && ScreenplayText::startsLikeSceneHeading(text)) return addHeading(text);
    if (standsAlone && ScreenplayText::isUpperCase(text) && text.endsWith(QLatin1String("TO:")))
        return addParagraph(ParagraphKind::Transition, text);
    // A cue needs a blank line above and text right below. "BOB" followed by a blank line is
    // action.
    if (isBlank(index - 1) && !isBlank(index + 1) && looksLikeCue(text)) return startSpeech(text);
    addParagraph(ParagraphKind::Action, text);
    // This opens an action block, so the lines that follow join this paragraph until a blank line.
    m_inAction = true;
}

bool FountainReader::readForcedLine(const QString& text) {
    // text is trimmed and non-blank here, so front() always has a character.
    const QChar first = text.front();
    const QString rest = text.mid(1).trimmed();
    if (first == QLatin1Char('!')) {
        addParagraph(ParagraphKind::Action, rest);
        m_inAction = true;
    } else if (first == QLatin1Char('@')) {
        startSpeech(rest);
    } else if (first == QLatin1Char('.') && text.size() > 1 && text[1] != QLatin1Char('.')) {
        addHeading(rest);
    } else if (first == QLatin1Char('>') && text.endsWith(QLatin1Char('<'))) {
        addParagraph(ParagraphKind::General, text.mid(1, text.size() - 2).trimmed());
    } else if (first == QLatin1Char('>')) {
        addParagraph(ParagraphKind::Transition, rest);
    } else if (first == QLatin1Char('~')) {
        addParagraph(ParagraphKind::Action, rest);
        m_inAction = true;
    } else {
        return false;
    }
    return true;
}

void FountainReader::readSpeechLine(const QString& line) {
    const QString text = line.startsWith(QLatin1Char('~')) ? line.mid(1).trimmed() : line;  // a sung line
    const bool parenthetical = text.startsWith(QLatin1Char('('));
    // The cue added by startSpeech() guarantees that a last paragraph exists.
    ScriptParagraph& last = m_paragraphs.last();
    // Dialogue lines join the previous dialogue paragraph. A parenthetical, or dialogue after a
    // parenthetical, starts a new paragraph. For example, cue, "(beat)", "Hi", "there" gives
    // Character, Parenthetical, and Dialogue "Hi\nthere".
    if (!parenthetical && last.kind == ParagraphKind::Dialogue) {
        last.text += QLatin1Char('\n') + text;
        return;
    }
    addParagraph(parenthetical ? ParagraphKind::Parenthetical : ParagraphKind::Dialogue, text);
}

void FountainReader::addParagraph(ParagraphKind kind, const QString& text) {
    ScriptParagraph paragraph;
    paragraph.kind = kind;
    paragraph.text = text;
    paragraph.format.startsNewPage = m_nextStartsNewPage;
    m_nextStartsNewPage = false;
    // While a speech is open, its lines take the cue's dual block and side, so both columns keep
    // their speech. The cue itself is added after endBlock(), so it does not copy anything.
    if (m_inSpeech && m_lastCue >= 0) {
        paragraph.dualBlock = m_paragraphs[m_lastCue].dualBlock;
        paragraph.dualSide = m_paragraphs[m_lastCue].dualSide;
    }
    m_paragraphs.append(paragraph);
}

void FountainReader::addHeading(const QString& text) {
    // The number must be last on the line and contain no "#". "INT. HOUSE - DAY #12A#" gives the
    // slug "INT. HOUSE - DAY" and the scene number "12A".
    static const QRegularExpression sceneNumber(QStringLiteral("\\s*#([^#]+)#\\s*$"));
    endBlock();
    const QRegularExpressionMatch match = sceneNumber.match(text);
    addParagraph(ParagraphKind::SceneHeading, match.hasMatch() ? text.left(match.capturedStart()).trimmed() : text);
    if (match.hasMatch()) m_paragraphs.last().sceneNumber = match.captured(1).trimmed();
}

void FountainReader::startSpeech(const QString& cue) {
    QString name = cue;
    // "BOB ^" becomes "BOB", marked to sit beside the speech before it.
    const bool besideThePrevious = name.endsWith(QLatin1Char('^'));
    if (besideThePrevious) name = name.chopped(1).trimmed();
    endBlock();
    addParagraph(ParagraphKind::Character, name);
    // m_lastCue is briefly set back to the earlier cue, because pairWithPreviousSpeech() scans
    // from it. It is then set to the new cue so the following speech copies the new cue's side.
    // With no earlier cue, the "^" is simply dropped.
    const qsizetype previousCue = m_lastCue;
    m_lastCue = m_paragraphs.size() - 1;
    if (besideThePrevious && previousCue >= 0) {
        m_lastCue = previousCue;
        pairWithPreviousSpeech();
        m_lastCue = m_paragraphs.size() - 1;
    }
    m_inSpeech = true;
}

// Sets the speech that ends just before the newest cue in the left column and
// the newest cue in the right column of one block.
void FountainReader::pairWithPreviousSpeech() {
    const qsizetype newCue = m_paragraphs.size() - 1;
    // Only dialogue and parentheticals may lie between the two cues. Anything else, such as
    // action, leaves the new cue as an ordinary one.
    for (qsizetype i = m_lastCue + 1; i < newCue; ++i) {
        const ParagraphKind kind = m_paragraphs[i].kind;
        if (kind != ParagraphKind::Dialogue && kind != ParagraphKind::Parenthetical) return;  // not adjacent
    }
    // Block numbers start at 1, so a dualBlock of 0 never names a block.
    const int block = ++m_dualBlocks;
    for (qsizetype i = m_lastCue; i <= newCue; ++i) {
        m_paragraphs[i].dualBlock = block;
        // The earlier cue and its speech form column 1, and the new cue forms column 2.
        m_paragraphs[i].dualSide = i == newCue ? 2 : 1;
    }
}

void FountainReader::endBlock() {
    // m_lastCue is kept across blank lines, since a "^" cue always follows a blank line and must
    // still find the cue before it.
    m_inSpeech = false;
    m_inAction = false;
}

bool FountainReader::isActSection(const QString& text) {
    // "# Act One" is an act, while "## Sequence" is not.
    return text.startsWith(QLatin1Char('#')) && !text.startsWith(QLatin1String("##"));
}

bool FountainReader::looksLikeCue(const QString& text) {
    // The closing ")" is optional, so "BOB (V.O.)" and "BOB (cont" both reduce to "BOB " before
    // the capitals test.
    static const QRegularExpression extensions(QStringLiteral("\\([^)]*\\)?"));
    QString name = text;
    name.remove(extensions);
    name.remove(QLatin1Char('^'));
    // A trailing ":" excludes lines like "FADE IN:" that have text right below them.
    return ScreenplayText::isUpperCase(name) && !text.endsWith(QLatin1Char(':'));
}

}  // namespace kestrix
