#pragma once

#include <QList>
#include <memory>

#include "model/Record.h"
#include "reports/engine/BaseReport.h"
#include "reports/facing/ScriptLiningIndex.h"
#include "script/lining/DrawingPrimitive.h"

namespace kestrix {

class ScriptElementFormats;
struct ScriptPageNote;

// One script page re-set in 11-point Courier on 11-point lines, with or
// without the camera lines of the setups over it.
class ReportScriptPage : public BaseReport {
public:
    struct Request {
        QString stripBoardDayUUID;
        QString scriptPage;
        QString sceneUUID;  // "" for every scene on the page
        QString episodeUUID;
        bool includeLinesAndNotes = true;
        QDateTime printedAt;
    };

    // One set text block: a part's lines (or those that fit on one sheet).
    struct Block {
        QString scriptPartUUID;
        QRectF rect;
        QStringList lines;
        int firstLine = 0;  // of the part's lines
        int partLines = 0;  // lines of the whole part
    };

    static constexpr double kLineHeight = 11;

    // The pages of one report share `index`; without one the page reads its own.
    ReportScriptPage(Production& production, const Request& request, const ReportPageSetup& setup,
                     std::shared_ptr<const ScriptLiningIndex> index = nullptr);

    bool anyScriptParts() const { return !parts_.isEmpty(); }
    const QList<Block>& blocks() const { return blocks_; }
    QStringList linedSlates() const { return linedSlates_; }

protected:
    void paginate() override;
    void addHeaderForPage(int pageIndex) override;

private:
    struct PartText {
        explicit PartText(Record record) : part(std::move(record)) {}
        Record part;
        double x = 0;
        double width = 0;
        QStringList lines;
        QList<int> lineStarts;  // each line's offset in the script text; -1 for the cue
        int linesBefore = 0;
    };

    void readParts();
    PartText setPart(const ScriptElementFormats& formats, const Record& part) const;
    int addScriptPartsToPage(bool calcPagesOnly);
    double textTop(int pageIndex) const;
    void drawCameraLines();
    // False when the camera's line does not run over this page.
    bool drawCameraLine(const ScriptLiningIndex::LinedCamera& lined, int stripIndex, double spacing, bool countOnly);
    void drawNotes();
    void drawNote(const ScriptPageNote& note, const PartText& text, double& marginY);
    // The spot of a text offset of a part on this page: its line's top left
    // corner shifted to the character; a null point when not set here.
    QPointF pointOfOffset(const PartText& text, int offset) const;
    void drawPrimitives(const QList<DrawingPrimitive>& primitives, const QPointF& origin);
    QString settingTitle(const Record& camera, const char* column, const char* table) const;
    double yOfPart(const QString& scriptPartUUID, double percentage) const;

    Request request_;
    std::shared_ptr<const ScriptLiningIndex> index_;
    QList<PartText> parts_;
    QList<Block> blocks_;
    int firstOrder_ = 0;
    int lastOrder_ = -1;
    QStringList linedSlates_;
};

}  // namespace kestrix
