#pragma once

#include <QWidget>
#include <optional>
#include <utility>

namespace kestrix {

class DialogueNotesController;
class NoteColours;
class ShotScriptViewController;
struct ScriptTextView;

// The script column of the shot window: one camera strip per camera on the
// left, the setup's scenes set in 12-point Courier, and the coverage of
// earlier setups on the right. One point is one pixel, as on a 72-dpi page.
class ShotScriptView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTextWidth = 480.0;
    static constexpr double kCoverageGap = 20.0;

    explicit ShotScriptView(ShotScriptViewController& controller, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the coverage panel starts.
    double coverageLeft() const;
    DialogueNotesController& notes() const { return *notes_; }
    // The colours the notes are drawn in; the view redraws when they change.
    void setNoteColours(NoteColours* colours);

    // A selection of one part's text, as a drag over the text makes it.
    struct TextSelection {
        QString scriptPartUUID;
        int from = 0;
        int to = 0;
        bool isEmpty() const { return scriptPartUUID.isEmpty(); }
    };
    const TextSelection& selection() const { return selection_; }
    void setSelection(const TextSelection& selection);
    // The notes' commands on the selection (the whole part when nothing is
    // selected in it); the windows ask for the words.
    bool addNoteOnSelection(int kind, const QString& text);
    bool removeNotesOnSelection();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paintText(QPainter& painter, const QRect& area);
    void paintCoverage(QPainter& painter, const QRect& area);
    void relayout();
    void paintNotes(QPainter& painter, const QRect& area);
    // The part and character under a point of the text column.
    std::optional<std::pair<const ScriptTextView*, int>> characterAt(const QPointF& at) const;
    QString partText(const QString& scriptPartUUID) const;
    QList<QString> notesAt(const QString& scriptPartUUID, int from, int to) const;
    void askAndAddNote(int kind);
    void chooseNoteColour(bool dialogue);

    ShotScriptViewController& controller_;
    DialogueNotesController* notes_ = nullptr;
    NoteColours* colours_ = nullptr;
    TextSelection selection_;
    int anchor_ = -1;
};

}  // namespace kestrix
