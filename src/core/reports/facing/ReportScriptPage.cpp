/*
 * Renders one script page, or one scene of it, as a lined script. The constructor gathers that
 * page's parts from a ScriptLiningIndex and wraps each into monospaced lines, recording each
 * line's character offset. paginate() sets the parts in two passes, first counting sheets, then
 * drawing and recording a Block for each run of lines. When lines and notes are requested, camera
 * lines are then drawn as vertical strips on the left, and dialogue and action notes are marked
 * over the text. Both are positioned from the recorded blocks, so they must come after the drawing
 * pass.
 */
#include "reports/facing/ReportScriptPage.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextMeasure.h"
#include "reports/facing/ScriptPageNote.h"
#include "script/import/ScriptElementFormats.h"
#include "script/lining/CameraLineDrawing.h"
#include "script/lining/CameraLineTypes.h"

namespace kestrix {

namespace {

// Gap between camera strips. Three of these past kStripsLeft set the smallest left position the
// text may take.
constexpr double kStripSpacing = 24;
constexpr double kStripsLeft = 4;
constexpr double kLabelRoom = 30;  // above the text: the slate and the camera label
const QColor kSpotRed(200, 0, 0);
const QColor kDialogueColor(190, 0, 0);
const QColor kActionColor(0, 60, 190);
constexpr double kStrikeY = 5.5;      // down an 11-point line: through the letters
constexpr double kUnderlineY = 10.5;  // under the letters

// Line types that, when met before this page, carry a running line onto it.
bool isSegment(int lineType) {
    return lineType == 1 || lineType == 2 || lineType == 3 || lineType == 13;
}

// Fallback widths for part types whose element format gives no positive width; any other type gets
// 432.
int defaultWidth(int partType) {
    switch (partType) {
        case 3:
        case 5:
            return 252;
        case 4:
            return 144;
        default:
            return 432;
    }
}

QFont courier() {
    return ReportFonts::mono(11);
}

}  // namespace

ReportScriptPage::ReportScriptPage(Production& production, const Request& request, const ReportPageSetup& setup,
                                   std::shared_ptr<const ScriptLiningIndex> index)
    : BaseReport(&production, setup, 0, request.printedAt), request_(request), index_(std::move(index)) {
    setReportTitle(QStringLiteral("%1 - %2").arg(production.title(), request.scriptPage));
    // A shared index can be passed in so several pages reuse it; otherwise one is built for the
    // request's episode.
    if (!index_) index_ = std::make_shared<const ScriptLiningIndex>(production, request.episodeUUID);
    readParts();
}

// The page's parts in script order, each set at its element's indent and
// width: headings at width + 50, action and dialogue at 94 % of theirs.
void ReportScriptPage::readParts() {
    // Page numbers are compared after trimming. firstOrder_ and lastOrder_ bound this page's parts
    // in index order, and drawCameraLine uses them to sort camera parts into before, on, or after
    // the page.
    const ScriptElementFormats formats(*production());
    const QString page = request_.scriptPage.trimmed();
    for (const ScriptLiningIndex::ScriptPart& scriptPart : index_->parts()) {
        if (scriptPart.part.text(QStringLiteral("pageNumber")).trimmed() != page) continue;
        if (!request_.sceneUUID.isEmpty() && request_.sceneUUID != scriptPart.sceneUUID) continue;
        if (parts_.isEmpty()) firstOrder_ = scriptPart.order;
        lastOrder_ = scriptPart.order;
        parts_ << setPart(formats, scriptPart.part);
    }
}

// The width is the format width or the fallback. Type 1 is widened by 50, and types 2, 3, 5 and 8
// are narrowed to 94 percent. Example: 432 for type 2 becomes 406.08.
ReportScriptPage::PartText ReportScriptPage::setPart(const ScriptElementFormats& formats, const Record& part) const {
    const int partType = int(part.integer(QStringLiteral("partType")));
    const QString name = ScriptElementFormats::elementNameForPartType(partType);
    double width = formats.widthForElement(name);
    if (width <= 0) width = defaultWidth(partType);
    if (partType == 1) width += 50;
    if (partType == 2 || partType == 8 || partType == 3 || partType == 5) width *= 0.94;
    const auto element = formats.elementForPartType(partType);
    // The element's leftIndent is scaled by 72, with 108 used when the part type has no element.
    const double indent = element ? element->real(QStringLiteral("leftIndent")) * 72 : 108;
    PartText text(part);
    // Text never starts left of the strips: it sits at least three strip spacings past their
    // start.
    text.x = std::max(indent, leftMargin() + kStripsLeft + 3 * kStripSpacing);
    text.width = width;
    // The first part on the page gets no lines before it.
    text.linesBefore = parts_.isEmpty() ? 0 : formats.linesBeforePartType(partType);
    if (partType == 3 || partType == 5) {
        // The cue above the speech, at the character element's indent.
        const auto cue = formats.elementForPartType(13);
        // The cue offset is measured from this part's x and turned into leading spaces one Courier
        // "M" wide. A negative offset gives no spaces.
        const double cueIndent = cue ? cue->real(QStringLiteral("leftIndent")) * 72 - text.x : 100;
        const int cueSpaces = std::max(0, int(cueIndent / TextMeasure::width(QStringLiteral("M"), courier())));
        text.lines << QString(cueSpaces, QLatin1Char(' ')) + part.text(QStringLiteral("character"));
    }
    // The cue line gets an offset of -1 because it is not in scriptText, so no note lands on it.
    text.lineStarts = QList<int>(text.lines.size(), -1);
    const QString body = part.text(QStringLiteral("scriptText"));
    int cursor = 0;
    for (const QString& line : TextMeasure::lines(body, courier(), width)) {
        // Each wrapped line is looked up in the body from the cursor onward to record its offset.
        // Empty or unfound lines take the cursor position, and only found lines move the cursor.
        // Example: "ab cd" wrapped as "ab" and "cd" gives starts 0 and 3.
        const int start = line.isEmpty() ? -1 : int(body.indexOf(line, cursor));
        text.lineStarts << (start < 0 ? cursor : start);
        if (start >= 0) cursor = start + int(line.size());
        text.lines << line;
    }
    // A part with no text still takes up one line.
    if (text.lines.isEmpty()) {
        text.lines << QString();
        text.lineStarts << 0;
    }
    return text;
}

double ReportScriptPage::textTop(int pageIndex) const {
    return bodyTop(pageIndex) + kLabelRoom;
}

// Places the parts in order; a part that does not fit moves to the next
// sheet, and one taller than a whole sheet is split at a line. The first run
// only counts the sheets, the second draws.
int ReportScriptPage::addScriptPartsToPage(bool calcPagesOnly) {
    int page = 0;
    double y = textTop(0);
    // linesPerSheet is taken from sheet 0, so every sheet is treated as the same height.
    const int linesPerSheet = std::max(1, int((bodyBottom(0) - textTop(0)) / kLineHeight));
    for (const PartText& text : parts_) {
        const bool sheetHasText = y > textTop(page);
        double before = sheetHasText ? text.linesBefore * kLineHeight : 0;
        const int lineCount = int(text.lines.size());
        // A part moves whole to the next sheet only when it does not fit the space left but would
        // fit a full sheet. A longer part starts where it is and flows over the sheets.
        if (sheetHasText && y + before + lineCount * kLineHeight > bodyBottom(page) && lineCount <= linesPerSheet) {
            ++page;
            y = textTop(page);
            before = 0;
        }
        y += before;
        int first = 0;
        while (first < lineCount) {
            // When no full line is left, the rest of the part continues at the text top of the
            // next sheet.
            int fit = int((bodyBottom(page) - y) / kLineHeight);
            if (fit <= 0) {
                ++page;
                y = textTop(page);
                continue;
            }
            fit = std::min(fit, lineCount - first);
            // Each block records its first line and the part's line count, so yOfPart and
            // pointOfOffset can map lines to positions.
            Block block{text.part.uuid(), QRectF(text.x, y, text.width, fit * kLineHeight), text.lines.mid(first, fit),
                        first, lineCount};
            // The counting pass draws nothing and records no blocks, but it walks the same y as
            // the drawing pass, so both agree on the sheets.
            if (!calcPagesOnly) {
                mutableCanvas().addText(block.rect, block.lines.join(QLatin1Char('\n')), courier());
                blocks_ << block;
            }
            y += fit * kLineHeight;
            first += fit;
        }
    }
    return page + 1;
}

void ReportScriptPage::paginate() {
    // The page count must be set before drawing, so the counting pass runs first.
    setPageCount(addScriptPartsToPage(true));
    addScriptPartsToPage(false);
    if (!request_.includeLinesAndNotes) return;
    drawCameraLines();
    drawNotes();
}

// The y in the tall space of a point a fraction down a script part of this
// page, over the blocks it was set in.
double ReportScriptPage::yOfPart(const QString& scriptPartUUID, double percentage) const {
    for (const Block& block : blocks_) {
        if (block.scriptPartUUID != scriptPartUUID) continue;
        const double line = percentage * block.partLines;
        if (line <= block.firstLine + block.lines.size() || block.firstLine + block.lines.size() >= block.partLines)
            return block.rect.top() + (std::max(0.0, line - block.firstLine)) * kLineHeight;
    }
    return -1;
}

// The first pass counts the strips that will be drawn, so the second can space them evenly.
void ReportScriptPage::drawCameraLines() {
    if (parts_.isEmpty()) return;
    // Strips stand side by side, closer together when many cover the page.
    int strips = 0;
    for (const ScriptLiningIndex::LinedCamera& lined : index_->cameras())
        if (drawCameraLine(lined, strips, 0, true)) ++strips;
    // Spacing is kStripSpacing, reduced when the strips would overflow the printable width less
    // 30. Example: a width of 480 with 25 strips gives 450 / 25 = 18.
    const double spacing = std::min(kStripSpacing, (printableWidth() - 30) / std::max(1, strips));
    int strip = 0;
    for (const ScriptLiningIndex::LinedCamera& lined : index_->cameras())
        if (drawCameraLine(lined, strip, spacing, false)) ++strip;
}

// One camera's line over this page: the part of it that runs over the page,
// entering at the top when it started on an earlier page.
bool ReportScriptPage::drawCameraLine(const ScriptLiningIndex::LinedCamera& lined, int stripIndex, double spacing,
                                      bool countOnly) {
    Production& production = *this->production();
    const Record& camera = lined.camera;
    const Record& shot = lined.shot;
    int enteringType = 0;
    QList<CameraLineDrawing::Part> onPage;
    bool continuesAfter = false;
    // Parts before the page set the type entering at the top, and type 4 clears it. Parts after
    // the page only mark that the line continues. Parts on the page are kept with their y, and
    // skipped when yOfPart finds no block.
    for (const ScriptLiningIndex::PlacedPart& placed : lined.parts) {
        const int lineType = int(placed.part.integer(QStringLiteral("lineType")));
        if (placed.order < firstOrder_) {
            if (isSegment(lineType)) enteringType = lineType;
            if (lineType == 4) enteringType = 0;
        } else if (placed.order > lastOrder_) {
            continuesAfter = true;
        } else {
            const double y = yOfPart(placed.part.text(QStringLiteral("scriptPartUUIDStart")), placed.percentage);
            if (y < 0) continue;
            onPage << CameraLineDrawing::Part{placed.part.uuid(), lineType,
                                              int(placed.part.integer(QStringLiteral("takeNumber"))), y};
        }
    }
    // A camera with no part on the page is drawn only when it enters from above and continues
    // below.
    if (onPage.isEmpty() && (enteringType == 0 || !continuesAfter)) return false;
    if (countOnly) return true;
    const double x = leftMargin() + kStripsLeft + stripIndex * spacing;
    // The strip's sheet comes from the first on-page part's y, or sheet 0 when the line only
    // passes through.
    const int firstPage = onPage.isEmpty() ? 0 : int(onPage.first().y / paperHeight());
    const double stripTop = bodyTop(firstPage) + 12;
    double bottom = stripTop + 15;
    for (CameraLineDrawing::Part& part : onPage) {
        // Part ys become relative to the strip top, at least 15 below it, and the bottom follows
        // the lowest part.
        part.y = std::max(15.0, part.y - stripTop);
        bottom = std::max(bottom, part.y + stripTop);
    }
    // An entering line starts at 15, with no part id and take 0.
    if (enteringType != 0) onPage.prepend(CameraLineDrawing::Part{QString(), enteringType, 0, 15});
    const bool ends = !onPage.isEmpty() && onPage.last().lineType == 4;
    // Unless the last part has type 4, the strip runs down to the body bottom.
    if (!ends) bottom = bodyBottom(firstPage);
    const QString cameraTitle =
        production.get(QStringLiteral("tblCameraType"), camera.text(QStringLiteral("cameraTypeUUID")))
            .value_or(production.newRecord(QStringLiteral("tblCameraType")))
            .text(QStringLiteral("title"));
    QStringList spots;
    drawPrimitives(CameraLineDrawing::draw(cameraTitle, bottom - stripTop, onPage, spots), QPointF(x, stripTop));

    // The label above the strip holds the slates, plus look and camera-body lines when those
    // settings equal "1"; empty lines are dropped.
    QStringList slateLines{shot.text(QStringLiteral("slates"))};
    if (production.settingValueForKey(QString::fromLatin1(keys::ShowShotLookOnCameraLinesFlag)) == QLatin1String("1"))
        slateLines << settingTitle(camera, "shotLookTypeUUID", "tblShotLookType");
    if (production.settingValueForKey(QString::fromLatin1(keys::ShowCameraBodyOnCameraLinesFlag)) == QLatin1String("1"))
        slateLines << settingTitle(camera, "cameraModeTypeUUID", "tblCameraModeType");
    slateLines.removeAll(QString());
    mutableCanvas().addText(QRectF(x - 2, stripTop - 12, spacing + 4, 12 * slateLines.size()),
                            slateLines.join(QLatin1Char('\n')), ReportFonts::helvetica(7, true));
    linedSlates_ << shot.text(QStringLiteral("slates"));
    return true;
}

// Dialogue changes and action notes over the text: omitted and alternate
// dialogue struck through, inserted dialogue marked by a caret, action notes
// underlined; the words spoken or the note itself in the right margin.
void ReportScriptPage::drawNotes() {
    Production& production = *this->production();
    const auto flagOn = [&](const char* key) {
        return production.settingValueForKey(QString::fromLatin1(key)) == QLatin1String("1");
    };
    const bool actions = flagOn(keys::ShowActionNotesOnLinedScriptFlag);
    const bool dialogue = flagOn(keys::ShowDialogueChangesOnLinedScriptFlag);
    if (!actions && !dialogue) return;
    // Notes are read only for this page's parts. marginY carries the stacking of margin notes from
    // one note to the next.
    QSet<QString> partUUIDs;
    for (const PartText& text : parts_) partUUIDs << text.part.uuid();
    double marginY = 0;
    const bool wholeSpeech = flagOn(keys::SubstituteEntireSpeechFlag);
    for (const ScriptPageNote& note : ScriptPageNote::read(production, partUUIDs, actions, dialogue, wholeSpeech))
        for (const PartText& text : parts_)
            if (text.part.uuid() == note.scriptPartUUID) drawNote(note, text, marginY);
}

void ReportScriptPage::drawNote(const ScriptPageNote& note, const PartText& text, double& marginY) {
    using Kind = ScriptPageNote::Kind;
    // A note whose start maps to no placed line is skipped entirely.
    const QPointF start = pointOfOffset(text, note.location);
    if (start.isNull()) return;
    const QColor color = note.kind == Kind::Action ? kActionColor : kDialogueColor;
    ReportCanvas& canvas = mutableCanvas();
    const double characterWidth = TextMeasure::width(QStringLiteral("M"), courier());
    // Draws a caret of two strokes just below the insertion point.
    if (note.kind == Kind::InsertedDialogue) {
        canvas.addLine(start + QPointF(-3, 12), start + QPointF(0, 8), 1.0, color);
        canvas.addLine(start + QPointF(0, 8), start + QPointF(3, 12), 1.0, color);
    } else {
        // One stroke per line the range covers.
        const double dy = note.kind == Kind::Action ? kUnderlineY : kStrikeY;
        // Strokes are clipped line by line to the note's range. Example: a note at 10 of length
        // 15, over lines starting at 0 (12 long) and 13 (20 long), gets strokes over 10-12 and
        // 13-25.
        const int end = note.location + note.length;
        for (int i = 0; i < text.lines.size(); ++i) {
            const int lineStart = text.lineStarts.at(i);
            if (lineStart < 0) continue;
            const int from = std::max(lineStart, note.location);
            const int to = std::min(lineStart + int(text.lines.at(i).size()), end);
            if (from >= to) continue;
            const QPointF a = pointOfOffset(text, from);
            if (a.isNull()) continue;
            canvas.addLine(a + QPointF(0, dy), a + QPointF((to - from) * characterWidth, dy), 1.0, color);
        }
    }
    // An omitted speech with no text has no margin note.
    if (note.kind == Kind::OmittedDialogue && note.text.isEmpty()) return;
    // The margin note, stacked below the one before it on the same sheet.
    const double right = leftMargin() + printableWidth();
    // The margin note goes just right of the text, but never less than 90 from the right edge.
    const double x = std::min(text.x + text.width + 8, right - 90);
    const int page = int(start.y() / paperHeight());
    // marginY is used only when it lies past the top of this note's sheet, so stacking starts
    // fresh on each new sheet.
    const double top = std::max(start.y(), marginY > page * paperHeight() ? marginY : 0.0);
    const QString prefix = note.kind == Kind::InsertedDialogue    ? QStringLiteral("+ ")
                           : note.kind == Kind::AlternateDialogue ? QStringLiteral("ALT ")
                           : note.kind == Kind::OmittedDialogue   ? QStringLiteral("OMIT ")
                                                                  : QString();
    const QString body = prefix + note.text + (note.slateTakes.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(note.slateTakes));
    const QFont font = ReportFonts::helvetica(7);
    const double height = TextMeasure::height(body, font, right - x);
    // The note is clipped at the body bottom. A note with no room is skipped and leaves marginY
    // unchanged.
    const double clipped = std::min(height, bodyBottom(page) - top);
    if (clipped <= 0) return;
    canvas.addText(QRectF(x, top, right - x, clipped), body, font, Qt::AlignLeft | Qt::AlignTop, true, color);
    marginY = top + clipped + 2;
}

// Finds the last line starting at or before the offset and clamps the column to that line's
// length. It then finds the block holding that line and returns the line's top-left plus the
// column times the "M" width. Returns a null point when there is no line or no block.
QPointF ReportScriptPage::pointOfOffset(const PartText& text, int offset) const {
    int line = -1;
    for (int i = 0; i < text.lineStarts.size(); ++i)
        if (text.lineStarts.at(i) >= 0 && text.lineStarts.at(i) <= offset) line = i;
    if (line < 0) return {};
    const double characterWidth = TextMeasure::width(QStringLiteral("M"), courier());
    const int column = std::min(offset - text.lineStarts.at(line), int(text.lines.at(line).size()));
    for (const Block& block : blocks_) {
        if (block.scriptPartUUID != text.part.uuid()) continue;
        if (line < block.firstLine || line >= block.firstLine + block.lines.size()) continue;
        return {block.rect.left() + column * characterWidth,
                block.rect.top() + (line - block.firstLine) * kLineHeight};
    }
    return {};
}

// The title of a lookup the camera's setting names ("" when unset).
QString ReportScriptPage::settingTitle(const Record& camera, const char* column, const char* table) const {
    Production& production = *this->production();
    const QList<Record> settings = production.store().select(
        QStringLiteral("tblCameraSetting"), QStringLiteral("cameraUUID = ? AND DeletedFlag = 0"), {camera.uuid()});
    if (settings.isEmpty()) return {};
    const auto lookup = production.get(QString::fromLatin1(table), settings.first().text(QString::fromLatin1(column)));
    return lookup ? lookup->text(QStringLiteral("title")) : QString();
}

// Each primitive is a polyline shifted by origin, drawn red when flagged. Text primitives also get
// their text centred, in a font chosen by their kind.
void ReportScriptPage::drawPrimitives(const QList<DrawingPrimitive>& primitives, const QPointF& origin) {
    ReportCanvas& canvas = mutableCanvas();
    for (const DrawingPrimitive& primitive : primitives) {
        const QColor color = primitive.red ? kSpotRed : QColor(Qt::black);
        for (int i = 1; i < primitive.points.size(); ++i)
            canvas.addLine(primitive.points.at(i - 1) + origin, primitive.points.at(i) + origin, 1.0, color);
        if (!primitive.isText()) continue;
        const QFont font = primitive.font == DrawingPrimitive::Font::Label  ? ReportFonts::system(11)
                           : primitive.font == DrawingPrimitive::Font::Spot ? ReportFonts::system(10)
                                                                            : ReportFonts::helvetica(9);
        canvas.addText(primitive.rect.translated(origin), primitive.text, font, Qt::AlignHCenter | Qt::AlignTop, false,
                       color);
    }
}

void ReportScriptPage::addHeaderForPage(int pageIndex) {
    Production& production = *this->production();
    // Sheets are stacked in one tall canvas, so a sheet's top is its index times the paper height.
    const double y0 = pageIndex * paperHeight() + topMargin();
    mutableCanvas().addText(QRectF(leftMargin(), y0, 100, 20),
                            QLocale().toString(printedAt().date(), QLocale::ShortFormat), ReportFonts::system(10));
    QString title = QStringLiteral("%1 - %2").arg(production.title(), request_.scriptPage);
    // The episode form of the title is used only with two or more episodes, a requested episode,
    // and a found record.
    if (production.episodes().size() >= 2 && !request_.episodeUUID.isEmpty())
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), request_.episodeUUID))
            title = QStringLiteral("%1 Ep %2 - %3")
                        .arg(production.title(), episode->text(QStringLiteral("episodeNumber")), request_.scriptPage);
    mutableCanvas().addText(QRectF(leftMargin(), y0, printableWidth(), 20), title, ReportFonts::system(15, true),
                            Qt::AlignHCenter | Qt::AlignTop);
    const double ruleY = y0 + totalHeaderHeight() - 1;
    mutableCanvas().addLine(QPointF(leftMargin(), ruleY), QPointF(leftMargin() + printableWidth(), ruleY), 2);
}

}  // namespace kestrix
