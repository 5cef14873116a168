/*
 * Turns measured page lines into screenplay paragraphs. parse walks the pages in order. parsePage
 * gives each line its gaps to its neighbours, sends dual-dialogue blocks to readDualBlock, and
 * sends other lines to readLine. readLine tries, in order, heading, heading continuation,
 * transition, cue, speech, act markers and action. m_inSpeech, m_headingOpen and m_speechRunsOn
 * carry state from line to line and from page to page. m_transitionIndent and m_blankLinesSeen
 * gather the layout that elementFormats reports once parsing is done. All column tests come from
 * the PdfIndentProfile.
 */
#include "script/readers/PdfScriptParser.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "script/readers/PdfDualDialogue.h"
#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

constexpr double CharacterWidth = 7.2;
constexpr double PointsPerInch = 72.0;
constexpr int PointsPerBlankLine = 12;

QString cueName(const QString& cue) {
    // The closing parenthesis is optional: "JOHN (V.O.)" and "John (CONT'D" both give "JOHN".
    static const QRegularExpression extensions(QStringLiteral("\\([^)]*\\)?"));
    QString name = cue;
    name.remove(extensions);
    return name.simplified().toUpper();
}

bool isOpenParenthetical(const ScriptParagraph& paragraph) {
    // An unclosed parenthetical takes the next speech lines as its continuation.
    return paragraph.kind == ParagraphKind::Parenthetical && !paragraph.text.trimmed().endsWith(QLatin1Char(')'));
}

// "self-" at the end of a line and "conscious" at the start of the next: a
// hyphenated word the line broke at its hyphen; or a dash "--" broken in two.
// A line ending with a whole dash "--" may have broken at a space after it.
bool endsWithBrokenWord(const QString& line, const QString& next) {
    const qsizetype size = line.size();
    // True means the two parts join without a space. "self-" with "conscious" gives
    // "self-conscious", and "word-" with "-x" gives "word--x". "word--" with "-x", or "--" with
    // "and", are joined with a space.
    if (size < 2 || next.isEmpty() || line[size - 1] != QLatin1Char('-')) return false;
    if (next.front() == QLatin1Char('-')) return line[size - 2] != QLatin1Char('-');
    return line[size - 2].isLetterOrNumber() && next.front().isLetterOrNumber();
}

// Returns the key with the highest count, with ties going to the smaller key. When counts is
// empty, fallback is returned.
int mostCommon(const QHash<int, int>& counts, int fallback) {
    int best = fallback;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

}  // namespace

ScriptParagraphs PdfScriptParser::parse(const QList<PdfPageText>& pages) {
    for (const PdfPageText& page : pages) {
        // Pages are skipped only until the first heading has been read.
        if (m_skipTitlePages && !m_sawHeading && looksLikeTitlePage(page)) continue;
        parsePage(page);
    }
    return m_paragraphs;
}

bool PdfScriptParser::looksLikeTitlePage(const PdfPageText& page) const {
    // Pages before page 1 and empty pages count as title pages without further checks.
    if (page.beforeFirstPage || page.lines.isEmpty()) return true;
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        LineContext context;
        context.line = &page.lines[i];
        // Only the line is set in this context, so isHeading is judged on it alone.
        if (isHeading(context)) return false;  // the script starts on this page
    }
    const double indents[] = {m_profile.actionIndent, m_profile.dialogueIndent, m_profile.parentheticalIndent,
                              m_profile.cueIndent};
    qsizetype atIndents = 0;
    for (const PdfTextLine& line : page.lines)
        if (std::any_of(std::begin(indents), std::end(indents),
                        [&](double x) { return std::abs(line.left() - x) <= CharacterWidth; }))
            ++atIndents;
    // A page counts as a title page when fewer than half its lines sit within a character of an
    // indent. For example, 4 of 10 lines gives 8 < 10.
    return atIndents * 2 < page.lines.size();
}

void PdfScriptParser::parsePage(const PdfPageText& page) {
    m_pageNumber = page.pageNumber;
    m_pageWidth = page.width;
    m_headingOpen = false;
    // A heading never carries over to a new page. Speech carries over only when the last page
    // ended with "(MORE)" inside a speech.
    if (!m_speechRunsOn) m_inSpeech = false;
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        LineContext context;
        context.line = &page.lines[i];
        context.next = i + 1 < page.lines.size() ? &page.lines[i + 1] : nullptr;
        // The first line of a page has gap 0 and is treated as following a gap.
        context.gap = i == 0 ? 0 : context.line->baseline - page.lines[i - 1].baseline;
        context.gapBefore = i == 0 || m_profile.isParagraphGap(context.gap);
        context.gapAfter = !context.next || m_profile.isParagraphGap(context.next->baseline - context.line->baseline);
        // A repeated cue for the same speaker at the top of the page, such as "JOHN (CONT'D)", is
        // dropped so the speech simply goes on.
        if (i == 0 && m_speechRunsOn && continuesSpeechFromLastPage(*context.line)) continue;
        if ((context.gapBefore || !m_inSpeech) && PdfDualDialogue::opensBlock(*context.line, m_pageWidth)) {
            // Set to one before the block's end, so the loop's ++i resumes at the first line after
            // the block.
            i = readDualBlock(page, i) - 1;
            continue;
        }
        readLine(context);
    }
    // Computed after the page's last line, so it reflects whether the page ends inside a speech.
    m_speechRunsOn = page.endsWithMore && m_inSpeech;
}

bool PdfScriptParser::continuesSpeechFromLastPage(const PdfTextLine& line) const {
    for (auto it = m_paragraphs.crbegin(); it != m_paragraphs.crend(); ++it)
        if (it->kind == ParagraphKind::Character) return cueName(it->text) == cueName(line.text());
    return false;
}

qsizetype PdfScriptParser::readDualBlock(const PdfPageText& page, qsizetype first) {
    qsizetype end = first + 1;
    // The block runs until the next paragraph gap or the end of the page.
    while (end < page.lines.size() && !m_profile.isParagraphGap(page.lines[end].baseline - page.lines[end - 1].baseline))
        ++end;
    const auto [left, right] = PdfDualDialogue::columns(page.lines.mid(first, end - first), m_pageWidth);
    // Blocks are numbered from 1 in reading order, and both columns share the number. Side 1 is
    // the left column and side 2 the right.
    const int block = ++m_dualBlocks;
    readSpeechColumn(left, block, 1);
    readSpeechColumn(right, block, 2);
    // After a dual block, no speech or heading carries on into the next line.
    m_inSpeech = false;
    m_headingOpen = false;
    return end;
}

void PdfScriptParser::readSpeechColumn(const QList<PdfTextLine>& column, int block, int side) {
    if (column.isEmpty()) return;
    LineContext context;
    context.line = &column.first();
    // The first line of each column is taken as its cue without testing it.
    addParagraph(ParagraphKind::Character, column.first().text(), context);
    m_paragraphs.last().dualBlock = block;
    m_paragraphs.last().dualSide = side;
    for (qsizetype i = 1; i < column.size(); ++i) {
        // The last paragraph is either the new one or the one this line was appended to, so it is
        // tagged either way.
        readSpeechLine(column[i]);
        m_paragraphs.last().dualBlock = block;
        m_paragraphs.last().dualSide = side;
    }
}

void PdfScriptParser::readLine(const LineContext& context) {
    const PdfTextLine& line = *context.line;
    const QString text = line.text();
    if (isHeading(context)) return readHeading(context);
    // A capitalised line at the action indent with no gap, directly after a heading, continues
    // that heading.
    if (m_headingOpen && !context.gapBefore && ScreenplayText::isUpperCase(text) &&
        m_profile.atActionIndent(line.left()))
        return appendToLast(text);  // a heading too long for one line
    m_headingOpen = false;
    // Transitions are tested before cues, because a recognised transition outside the action
    // column may also sit in the cue column.
    if (isTransition(line)) return readTransition(context);
    if (isCue(context)) {
        addParagraph(ParagraphKind::Character, text, context);
        m_inSpeech = true;
        return;
    }
    if (m_inSpeech && continuesSpeech(context)) return readSpeechLine(line);
    m_inSpeech = false;
    // Act titles and act ends are recognised only outside the action column.
    if (!m_profile.inActionColumn(line.left()) && ScreenplayText::isActTitle(text))
        return addParagraph(ParagraphKind::NewAct, text, {});
    if (!m_profile.inActionColumn(line.left()) && ScreenplayText::isActEnd(text))
        return addParagraph(ParagraphKind::EndOfAct, text, {});
    readActionLine(context);
}

void PdfScriptParser::readHeading(const LineContext& context) {
    const PdfTextLine& line = *context.line;
    const QString text = line.text();
    addParagraph(ParagraphKind::SceneHeading, text, context);
    m_paragraphs.last().sceneNumber = line.sceneNumber();
    m_paragraphs.last().omitted = ScreenplayText::marksOmittedScene(text);
    m_sawHeading = true;
    m_headingOpen = true;
    m_inSpeech = false;
}

void PdfScriptParser::readTransition(const LineContext& context) {
    const PdfTextLine& line = *context.line;
    m_inSpeech = false;
    // Only transitions ending in a colon set the transition indent, which keeps the smallest left
    // edge seen.
    if (line.text().endsWith(QLatin1Char(':')))  // "CUT TO:" rather than a centered "THE END"
        m_transitionIndent = m_transitionIndent == 0 ? line.left() : std::min(m_transitionIndent, line.left());
    // Transition lines without a gap between them join into one paragraph.
    if (!context.gapBefore && !m_paragraphs.isEmpty() && m_paragraphs.last().kind == ParagraphKind::Transition)
        return appendToLast(line.text());
    addParagraph(ParagraphKind::Transition, line.text(), context);
}

bool PdfScriptParser::isHeading(const LineContext& context) const {
    const PdfTextLine& line = *context.line;
    if (!m_profile.inActionColumn(line.left())) return false;
    // A scene number makes a heading even without a gap before it.
    if (!line.leftNumber.text.isEmpty() || !line.rightNumber.text.isEmpty()) return true;
    if (!context.gapBefore) return false;
    const QString text = line.text();
    if (ScreenplayText::startsLikeSceneHeading(text) && ScreenplayText::isUpperCase(text.left(3))) return true;
    if (ScreenplayText::marksOmittedScene(text) && ScreenplayText::isUpperCase(text)) return true;
    // A line that stands alone, with gaps on both sides, and ends with a time of day is taken as a
    // heading even without a usual heading start.
    return context.gapAfter && ScreenplayText::endsWithTimeOfDay(text);
}

bool PdfScriptParser::isCue(const LineContext& context) const {
    const PdfTextLine& line = *context.line;
    if (!m_profile.inCueColumn(line.left()) || !ScreenplayText::looksLikeCharacterCue(line.text())) return false;
    if (!context.next || !m_profile.isSingleBlankLine(context.next->baseline - line.baseline)) return false;
    const double speechStart = context.next->left();
    // The next line must start more than 3 points left of the cue and outside the action column.
    return speechStart < line.left() - 3 && !m_profile.inActionColumn(speechStart);
}

// Speech lines follow each other, or, double-spaced, have one blank line
// between them; they stay out of the action column and left of the cues.
bool PdfScriptParser::continuesSpeech(const LineContext& context) const {
    const double x = context.line->left();
    if (m_profile.inActionColumn(x)) return false;
    // Without a gap, any line right of the action column continues the speech.
    if (!context.gapBefore) return true;
    return m_profile.isSingleBlankLine(context.gap) && !m_profile.inCueColumn(x) && !m_profile.inTransitionColumn(x);
}

bool PdfScriptParser::isTransition(const PdfTextLine& line) const {
    const QString text = line.text();
    // Transitions must be in capitals. A line in the far-right column is enough; elsewhere,
    // recognised wording outside the action column is needed.
    if (!ScreenplayText::isUpperCase(text)) return false;
    if (m_profile.inTransitionColumn(line.left())) return true;
    return ScreenplayText::looksLikeTransition(text) && !m_profile.inActionColumn(line.left());
}

void PdfScriptParser::readSpeechLine(const PdfTextLine& line) {
    const QString text = line.text();
    const ScriptParagraph& last = m_paragraphs.last();
    LineContext context;
    context.line = &line;
    // Callers reach this only after a cue paragraph exists, so last is valid. A speech line joins
    // an open parenthetical, or dialogue when it does not open a new "(".
    if (isOpenParenthetical(last) || (last.kind == ParagraphKind::Dialogue && !text.startsWith(QLatin1Char('('))))
        return appendToLast(text);
    addParagraph(text.startsWith(QLatin1Char('(')) ? ParagraphKind::Parenthetical : ParagraphKind::Dialogue, text,
                 context);
}

void PdfScriptParser::readActionLine(const LineContext& context) {
    const PdfTextLine& line = *context.line;
    // Lines outside the action column become General paragraphs.
    const ParagraphKind kind = m_profile.inActionColumn(line.left()) ? ParagraphKind::Action : ParagraphKind::General;
    // Lines join the previous paragraph only when it has the same kind and no gap comes between.
    if (!context.gapBefore && !m_paragraphs.isEmpty() && m_paragraphs.last().kind == kind)
        return appendToLast(line.text());
    addParagraph(kind, line.text(), context);
}

void PdfScriptParser::addParagraph(ParagraphKind kind, const QString& text, const LineContext& context) {
    ScriptParagraph paragraph;
    paragraph.kind = kind;
    paragraph.text = text;
    paragraph.pageNumber = m_pageNumber;
    m_paragraphs.append(paragraph);
    noteSpaceBefore(kind, context);
}

void PdfScriptParser::appendToLast(const QString& text) {
    QString& last = m_paragraphs.last().text;
    if (!last.isEmpty() && !endsWithBrokenWord(last, text)) last += QLatin1Char(' ');
    last += text;
}

void PdfScriptParser::noteSpaceBefore(ParagraphKind kind, const LineContext& context) {
    // The first line of a page (gap 0) and lines read without a gap are not counted.
    if (context.gap <= 0) return;
    // Blank lines are round(gap / line spacing) − 1, clamped to 0–4. A gap of 36 with 12-point
    // spacing gives 3 − 1 = 2.
    const int blankLines = std::clamp(static_cast<int>(std::lround(context.gap / m_profile.lineSpacing)) - 1, 0, 4);
    ++m_blankLinesSeen[static_cast<int>(kind)][blankLines];
}

ElementFormats PdfScriptParser::elementFormats() const {
    const auto formatOf = [this](ParagraphKind kind, double left, double right, int usualBlankLines) {
        ParagraphFormat format;
        // Points become inches: an action indent of 108 gives 1.5 and a right edge of 540 gives
        // 7.5.
        format.leftIndent = left / PointsPerInch;
        format.rightIndent = right / PointsPerInch;
        const int blankLines = mostCommon(m_blankLinesSeen.value(static_cast<int>(kind)), usualBlankLines);
        // Each blank line becomes 12 points of space before. When no gaps were seen for a kind,
        // the usual count passed in is used instead.
        format.spaceBefore = blankLines * PointsPerBlankLine;
        return format;
    };
    const PdfIndentProfile& p = m_profile;
    // When no colon-ended transition was seen, fifteen characters right of the cue indent is used:
    // 252 + 108 = 360 with the defaults.
    const double transitionIndent = m_transitionIndent > 0 ? m_transitionIndent : p.cueIndent + 15 * CharacterWidth;
    ElementFormats formats;
    formats.set(QStringLiteral("Scene Heading"), formatOf(ParagraphKind::SceneHeading, p.actionIndent, p.actionRight, 2));
    formats.set(QStringLiteral("Action"), formatOf(ParagraphKind::Action, p.actionIndent, p.actionRight, 1));
    formats.set(QStringLiteral("Character"), formatOf(ParagraphKind::Character, p.cueIndent, p.actionRight, 1));
    formats.set(QStringLiteral("Dialogue"), formatOf(ParagraphKind::Dialogue, p.dialogueIndent, p.dialogueRight, 0));
    formats.set(QStringLiteral("Parenthetical"),
                formatOf(ParagraphKind::Parenthetical, p.parentheticalIndent, p.dialogueRight, 0));
    formats.set(QStringLiteral("Transition"), formatOf(ParagraphKind::Transition, transitionIndent, p.actionRight, 1));
    return formats;
}

}  // namespace kestrix
