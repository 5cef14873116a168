/*
 * Paints the lined script for one shot: the text column from ShotScriptViewController, this shot's
 * dialogue and action notes over it, the camera-line strips at the left and, when enabled, the
 * coverage area at the right. The view owns a DialogueNotesController built on the same
 * production, UI and undo stack. Notes are added, removed and edited from a text selection in
 * selection_, which presses and drags in the text column set and which the context menu and
 * double-click act on. Other presses go to the strip under the pointer. Both controllers' changed
 * signals repaint, and the script controller's also resizes the widget.
 */
#include "shots/ShotScriptView.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "script/notes/DialogueNoteDrawing.h"
#include "script/notes/DialogueNotesController.h"
#include "script/notes/NoteColours.h"
#include "shots/ModifyNoteDialog.h"

#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotScriptViewController.h"
#include "shots/CameraLineViewView.h"

namespace kestrix {

ShotScriptView::ShotScriptView(ShotScriptViewController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("shotScriptView"));
    setFocusPolicy(Qt::ClickFocus);  // so that the undo keys reach the script
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    connect(&controller_, &ShotScriptViewController::changed, this, &ShotScriptView::relayout);
    // Parenting to this view ties the notes controller's lifetime to the widget.
    notes_ = new DialogueNotesController(controller_.production(), controller_.ui(), &controller_.undoStack(), this);
    connect(notes_, &DialogueNotesController::changed, this, qOverload<>(&QWidget::update));
    relayout();
}

void ShotScriptView::relayout() {
    // The widget is resized to its hint because update alone would not grow it when the column
    // becomes taller or coverage is switched on.
    setMinimumSize(sizeHint());
    resize(sizeHint());
    update();
}

double ShotScriptView::coverageLeft() const {
    return controller_.columnLeft() + kTextWidth + kCoverageGap;
}

QSize ShotScriptView::sizeHint() const {
    // The width ends at the coverage area's right edge, or at the coverage start when coverage is
    // hidden; the height is the column's height but never less than 200.
    const double coverage = controller_.showCoverage() ? ShotScriptViewController::kCoverageWidth : 0;
    return QSize(int(coverageLeft() + coverage), int(std::max(200.0, controller_.column().height())));
}

void ShotScriptView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    paintText(painter, area);
    paintNotes(painter, area);
    // Strip i is drawn kStripPitch * i + 4 pixels from the left and kLabelHeight down;
    // mousePressEvent removes the same offset to hit-test a strip.
    const QList<QList<DrawingPrimitive>> strips = controller_.drawStrips();
    for (int i = 0; i < strips.size(); ++i)
        CameraLineViewView::drawCameraLine(
            painter, strips[i],
            QPointF(ShotScriptViewController::kStripPitch * i + 4, CameraLineDrawing::kLabelHeight));
    if (controller_.showCoverage()) paintCoverage(painter, area);
}

void ShotScriptView::paintText(QPainter& painter, const QRect& area) {
    // Lines are drawn at a fixed 15-pixel pitch, the same pitch characterAt uses to turn a y
    // position into a line.
    QFont courier(QStringLiteral("Liberation Mono"));
    courier.setPixelSize(12);
    QFont margin;
    margin.setPixelSize(9);
    const double left = controller_.columnLeft();
    painter.setPen(Qt::black);
    for (const ScriptTextView& view : controller_.column().views()) {
        const QRectF frame = view.frame.translated(left, 0);
        // Views outside the repainted rectangle are skipped.
        if (!frame.intersects(area)) continue;
        painter.setFont(courier);
        double y = frame.top();
        for (const QString& line : view.lines) {
            painter.drawText(QRectF(frame.left(), y, kTextWidth, 15), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += 15;
        }
    }
    painter.setFont(margin);
    painter.setPen(Qt::darkGray);
    // Page markers are right-aligned in the last 60 pixels of the text column, with their bottom
    // at the marker's y.
    for (const ScriptPageMarker& marker : controller_.column().pageMarkers())
        painter.drawText(QRectF(left + kTextWidth - 60, marker.y - 12, 60, 12), Qt::AlignRight, marker.text);
}

// Each earlier setup's line in its column beside the script, with its slate
// and camera at the top.
void ShotScriptView::paintCoverage(QPainter& painter, const QRect& area) {
    // Shifts the controller's coverage x positions so they start at coverageLeft, and takes off
    // one strip pitch for each strip beyond the first: with three strips two pitches come off,
    // with zero or one none.
    const double offset = coverageLeft() - ShotScriptViewController::kCoverageLeft -
                          ShotScriptViewController::kStripPitch * (std::max(1, controller_.stripCount()) - 1);
    QFont label;
    label.setPixelSize(8);
    for (const CoverageItem& item : controller_.coverage()) {
        const QRectF band(item.x + offset - 5, item.sceneTop, 40, item.sceneHeight);
        if (!band.intersects(area)) continue;
        QList<CameraLineDrawing::Part> parts;
        for (const Record& part : item.parts) {
            // Parts whose starting script part has no view in the column are left out.
            const ScriptTextView* view =
                controller_.scriptTextViewForScriptPartUUID(part.text(QStringLiteral("scriptPartUUIDStart")));
            if (!view) continue;
            CameraLineDrawing::Part placed;
            placed.lineType = int(part.integer(QStringLiteral("lineType")));
            placed.takeNumber = int(part.integer(QStringLiteral("takeNumber")));
            // The part's y is a fraction of its script view's height, e.g. 0.5 in a view from 100
            // to 160 gives 130.
            placed.y = view->frame.top() + view->frame.height() * part.real(QStringLiteral("scriptPartPercentage"));
            parts << placed;
        }
        QStringList noLinks;
        QList<DrawingPrimitive> drawing;
        // Only the drawn line's remaining primitives are kept; label, box, tick and rails are
        // dropped, and the slate and camera text is drawn separately afterwards.
        for (const DrawingPrimitive& primitive : CameraLineDrawing::draw({}, item.bottom + 1, parts, noLinks))
            if (primitive.kind != QLatin1String("label") && primitive.kind != QLatin1String("box") &&
                primitive.kind != QLatin1String("tick") && primitive.kind != QLatin1String("rails"))
                drawing << primitive;
        CameraLineViewView::drawCameraLine(painter, drawing, QPointF(item.x + offset - 5, 0));
        painter.setFont(label);
        painter.setPen(Qt::darkBlue);
        painter.drawText(QRectF(item.x + offset - 15, item.top, 30, 10), Qt::AlignCenter,
                         item.slate + QLatin1Char(' ') + item.cameraTitle);
    }
}

QString ShotScriptView::partText(const QString& scriptPartUUID) const {
    // Gives an empty string when the part record is missing.
    const std::optional<Record> part = controller_.production().get(QStringLiteral("tblScriptPart"), scriptPartUUID);
    return part ? part->text(QStringLiteral("scriptText")) : QString();
}

// The selection in blue, then the setup's notes in their colours: dialogue
// changes in red, action notes in blue.
void ShotScriptView::paintNotes(QPainter& painter, const QRect& area) {
    Production& production = controller_.production();
    // The two show flags are on unless their setting reads '0', while substituteEntireSpeech is on
    // only when its setting reads '1'.
    const auto flag = [&](const char* key) {
        return production.settingValueForKey(QString::fromLatin1(key)) != QLatin1String("0");
    };
    DialogueNoteDrawing::Options options;
    options.showDialogueChanges = flag(keys::ShowDialogueChangesOnLinedScriptFlag);
    options.showActionNotes = flag(keys::ShowActionNotesOnLinedScriptFlag);
    options.substituteEntireSpeech =
        production.settingValueForKey(QString::fromLatin1(keys::SubstituteEntireSpeechFlag)) == QLatin1String("1");
    const double left = controller_.columnLeft();
    QFont small(QStringLiteral("Helvetica"));
    small.setPixelSize(9);
    painter.setFont(small);
    const QString shotUUID = controller_.context().shotUUID;
    // Colours come from colours_ when it is set, otherwise from the defaults.
    const QColor dialogueColour = colours_ ? colours_->dialogueColor() : NoteColours::defaultDialogueColor();
    const QColor actionColour = colours_ ? colours_->actionColor() : NoteColours::defaultActionColor();
    for (const ScriptTextView& view : controller_.column().views()) {
        // The test rectangle is widened by 20 pixels on three sides and 140 to the right, so notes
        // drawn beyond the text frame still repaint.
        if (!view.frame.translated(left, 0).adjusted(-20, -20, 140, 20).intersects(area)) continue;
        const QString text = partText(view.scriptPartUUID);
        // A non-empty selection is drawn by building a temporary omitted-dialogue note over the
        // selected range and filling each two-point primitive it yields as a translucent blue band
        // 15 pixels tall.
        if (selection_.scriptPartUUID == view.scriptPartUUID && selection_.to > selection_.from) {
            DialogueNote marker(DialogueNoteKind::Omitted, Record(controller_.production().newRecord(
                                                               QStringLiteral("tblDialogChange"))));
            marker.record.setValue(QStringLiteral("includeOnLinedScriptFlag"), 1);
            marker.record.setValue(QStringLiteral("rangeLocation"), selection_.from);
            marker.record.setValue(QStringLiteral("rangeLength"), selection_.to - selection_.from);
            for (const DrawingPrimitive& p : DialogueNoteDrawing::draw(view, text, {marker}, {}))
                if (p.points.size() == 2)
                    painter.fillRect(QRectF(p.points[0].x() + left, p.points[0].y() - 7, p.points[1].x() - p.points[0].x(), 15),
                                     QColor(80, 140, 255, 70));
        }
        QList<DialogueNote> shown;
        // Only notes of the current shot are drawn.
        for (const DialogueNote& note : notes_->notesOfScriptPart(view.scriptPartUUID))
            if (note.record.text(QStringLiteral("shotUUID")) == shotUUID) shown << note;
        if (shown.isEmpty()) continue;
        for (const DrawingPrimitive& primitive : DialogueNoteDrawing::draw(view, text, shown, options)) {
            // Primitives whose kind starts with 'action:' take the action colour; all others take
            // the dialogue colour.
            painter.setPen(QPen(primitive.kind.startsWith(QLatin1String("action:")) ? actionColour : dialogueColour,
                                1.2));
            if (primitive.isText()) {
                painter.drawText(primitive.rect.translated(left, 0), Qt::AlignLeft | Qt::AlignVCenter, primitive.text);
                continue;
            }
            for (int i = 1; i < primitive.points.size(); ++i)
                painter.drawLine(primitive.points[i - 1] + QPointF(left, 0), primitive.points[i] + QPointF(left, 0));
        }
    }
}

// Returns the view under the point and a character offset into its part text, or nullopt when y is
// outside every view. The line index is y in 15-pixel rows, clamped to the line offsets, and lines
// with a negative offset give offset 0. The column is x divided by 7.2 and rounded, less the
// line's leading indent, clamped to the trimmed length: 36 pixels right of the frame on a line
// indented by 2 gives that line's offset plus 3.
std::optional<std::pair<const ScriptTextView*, int>> ShotScriptView::characterAt(const QPointF& at) const {
    const double left = controller_.columnLeft();
    for (const ScriptTextView& view : controller_.column().views()) {
        const QRectF frame = view.frame.translated(left, 0);
        if (at.y() < frame.top() || at.y() >= frame.bottom()) continue;
        const QString text = partText(view.scriptPartUUID);
        const QList<int> offsets = DialogueNoteDrawing::lineOffsets(view, text);
        const int line = std::clamp(int((at.y() - frame.top()) / 15.0), 0, int(offsets.size()) - 1);
        if (offsets.isEmpty() || offsets[line] < 0) return std::make_pair(&view, 0);
        const QString& shown = view.lines[line];
        const int indent = int(shown.indexOf(shown.trimmed()));
        const int column = std::clamp(int(std::lround((at.x() - frame.left()) / 7.2)) - indent, 0,
                                      int(shown.trimmed().size()));
        return std::make_pair(&view, offsets[line] + column);
    }
    return std::nullopt;
}

void ShotScriptView::setSelection(const TextSelection& selection) {
    selection_ = selection;
    update();
}

// Collects this shot's notes on the part whose range from start to start plus length, ends
// included, overlaps from..to: a note at 4 with length 6 is found for a click at 10 but not at 11.
QList<QString> ShotScriptView::notesAt(const QString& scriptPartUUID, int from, int to) const {
    QList<QString> found;
    for (const DialogueNote& note : notes_->notesOfScriptPart(scriptPartUUID)) {
        if (note.record.text(QStringLiteral("shotUUID")) != controller_.context().shotUUID) continue;
        const int start = int(note.record.integer(QStringLiteral("rangeLocation")));
        const int end = start + int(note.record.integer(QStringLiteral("rangeLength")));
        if (start <= to && from <= end) found << note.uuid();
    }
    return found;
}

// Refuses without a selection or a shot; a selection with no length widens to the whole part text,
// so a right-click without a drag puts the note on the entire part.
bool ShotScriptView::addNoteOnSelection(int kind, const QString& text) {
    if (selection_.isEmpty() || controller_.context().shotUUID.isEmpty()) return false;
    NoteSelection range{selection_.scriptPartUUID, selection_.from, selection_.to - selection_.from};
    if (range.length <= 0) range = {selection_.scriptPartUUID, 0, int(partText(selection_.scriptPartUUID).size())};
    return notes_->addNote(DialogueNoteKind(kind), controller_.context().shotUUID, range, text).has_value();
}

bool ShotScriptView::removeNotesOnSelection() {
    if (selection_.isEmpty()) return false;
    bool removed = false;
    // Every overlapping note is removed; the call comes before || so it is never skipped once
    // removed is true.
    for (const QString& uuid : notesAt(selection_.scriptPartUUID, selection_.from, selection_.to))
        removed = notes_->removeNote(uuid) || removed;
    return removed;
}

void ShotScriptView::askAndAddNote(int kind) {
    QString words;
    // Omitted dialogue needs no words; other kinds prompt and give up on cancel or blank input.
    if (DialogueNoteKind(kind) != DialogueNoteKind::Omitted) {
        bool ok = false;
        const QString prompt = DialogueNoteKind(kind) == DialogueNoteKind::Action ? QStringLiteral("Note:")
                                                                                    : QStringLiteral("Words spoken:");
        words = QInputDialog::getText(this, QStringLiteral("Add Note"), prompt, QLineEdit::Normal, {}, &ok);
        if (!ok || words.trimmed().isEmpty()) return;
    }
    addNoteOnSelection(kind, words);
}

void ShotScriptView::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click outside the current selection replaces it with an empty selection at the
    // clicked character; inside the selection the range is kept for the menu's actions.
    const auto hit = characterAt(event->pos());
    if (!hit || controller_.context().shotUUID.isEmpty()) return;
    if (selection_.scriptPartUUID != hit->first->scriptPartUUID ||
        hit->second < selection_.from || hit->second > selection_.to)
        setSelection({hit->first->scriptPartUUID, hit->second, hit->second});
    QMenu menu(this);
    // The three dialogue actions are offered only for part types 3 and 5; the action note is
    // always offered, and Remove Note only when notes overlap the selection.
    const bool speech = hit->first->partType == 3 || hit->first->partType == 5;
    if (speech) {
        menu.addAction(QStringLiteral("Add Inserted Dialogue…"), this,
                       [this] { askAndAddNote(int(DialogueNoteKind::Inserted)); });
        menu.addAction(QStringLiteral("Add Alternate Dialogue…"), this,
                       [this] { askAndAddNote(int(DialogueNoteKind::Alternate)); });
        menu.addAction(QStringLiteral("Add Omitted Dialogue"), this,
                       [this] { askAndAddNote(int(DialogueNoteKind::Omitted)); });
    }
    menu.addAction(QStringLiteral("Add Action Note…"), this, [this] { askAndAddNote(int(DialogueNoteKind::Action)); });
    if (!notesAt(selection_.scriptPartUUID, selection_.from, selection_.to).isEmpty())
        menu.addAction(QStringLiteral("Remove Note"), this, [this] { removeNotesOnSelection(); });
    // The colour entries appear only after setNoteColours has supplied a NoteColours object.
    if (colours_) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("Dialogue Note Colour…"), this, [this] { chooseNoteColour(true); });
        menu.addAction(QStringLiteral("Action Note Colour…"), this, [this] { chooseNoteColour(false); });
    }
    menu.exec(event->globalPos());
}

void ShotScriptView::setNoteColours(NoteColours* colours) {
    colours_ = colours;
    // Repaints whenever the supplied colours change.
    if (colours_) connect(colours_, &NoteColours::coloursChanged, this, qOverload<>(&QWidget::update));
    update();
}

void ShotScriptView::chooseNoteColour(bool dialogue) {
    const QColor chosen = QColorDialog::getColor(dialogue ? colours_->dialogueColor() : colours_->actionColor(), this,
                                                 dialogue ? QStringLiteral("Dialogue Note Colour")
                                                          : QStringLiteral("Action Note Colour"));
    // A cancelled colour dialog returns an invalid colour, which leaves the colours unchanged.
    if (!chosen.isValid()) return;
    if (dialogue) colours_->setDialogueColor(chosen);
    else colours_->setActionColor(chosen);
}

void ShotScriptView::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto hit = characterAt(event->position());
    // Double-clicks off the text go to the base class; on text, the first note covering the
    // character opens in a modal ModifyNoteDialog, and the view repaints after it closes.
    if (!hit) return QWidget::mouseDoubleClickEvent(event);
    const QList<QString> found = notesAt(hit->first->scriptPartUUID, hit->second, hit->second);
    if (found.isEmpty()) return;
    ModifyNoteDialog dialog(*notes_, found.first(), this);
    dialog.exec();
    update();
}

void ShotScriptView::mouseMoveEvent(QMouseEvent* event) {
    // A drag extends the selection only while the left button is held after a press that hit text
    // (anchor_ not -1), and only within the same script part; the range is ordered, so dragging
    // backwards works.
    if (anchor_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const auto hit = characterAt(event->position());
    if (!hit || hit->first->scriptPartUUID != selection_.scriptPartUUID) return;
    setSelection({selection_.scriptPartUUID, std::min(anchor_, hit->second), std::max(anchor_, hit->second)});
}

void ShotScriptView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Left presses at or right of the column start start a new empty selection at the character; a
    // press that misses text clears both the selection and the anchor.
    if (at.x() >= controller_.columnLeft() && event->button() == Qt::LeftButton) {
        const auto hit = characterAt(at);
        anchor_ = hit ? hit->second : -1;
        setSelection(hit ? TextSelection{hit->first->scriptPartUUID, hit->second, hit->second} : TextSelection{});
        return;
    }
    // Other presses are mapped to a strip by dividing x by kStripPitch and moved into that strip's
    // coordinates by removing the offset paintEvent draws it at; presses outside every strip are
    // ignored.
    const int strip = int(at.x() / ShotScriptViewController::kStripPitch);
    if (strip < 0 || strip >= controller_.stripCount()) return;
    const QPointF inStrip(at.x() - ShotScriptViewController::kStripPitch * strip - 4,
                          at.y() - CameraLineDrawing::kLabelHeight);
    controller_.strip(strip).mouseDown(inStrip);
    update();
}

}  // namespace kestrix
