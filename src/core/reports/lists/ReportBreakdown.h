#pragma once

#include <QList>
#include <QString>

#include "reports/engine/BaseReport.h"
#include "reports/layouts/BreakdownScene.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class RowPaginator;

// The breakdown of an episode as scene rows from the production's scene-row
// layout: the short form prints the layout, the long form adds each scene's
// breakdown by department; the character form lists one character's scenes.
// The wish list, the scenes owed and the questions follow as sections; the
// character list closes the report when the production asks for it.
class ReportBreakdown : public BaseReport {
public:
    enum class Form { Short, Long, Character };
    struct Row {
        QRectF rect;
        QList<ReportField> fields;
    };
    struct Section {
        QString caption;  // "" for the episode's scenes
        QStringList sceneNumbers;
    };

    ReportBreakdown(Production& production, const QString& episodeUUID, Form form, const QString& characterUUID,
                    const ReportPageSetup& setup, const QDateTime& printedAt);

    const QList<Section>& sections() const { return sections_; }
    const QList<Row>& rows() const { return rows_; }
    const QStringList& questions() const { return questions_; }
    const QStringList& characterList() const { return characterList_; }

protected:
    void paginate() override;
    void drawColumnHeadersForPage(int pageIndex) override;

private:
    QList<Record> scenesWhere(const QString& condition, const QVariantList& values) const;
    QStringList notesOf(const QString& sceneUUID, int noteType) const;
    QList<ReportField> emptyRow() const;
    void placeCaption(RowPaginator& paginator, const QString& caption);
    void placeRow(const Row& row);

    Form form_;
    QString episodeUUID_;
    QString currentRevisionUUID_;
    ReportLayout layout_;
    bool showCharacterNumbers_ = false;
    QList<QList<BreakdownScene>> sectionScenes_;
    QList<Section> sections_;
    QStringList questions_;
    QStringList characterList_;
    QList<Row> rows_;
};

}  // namespace kestrix
