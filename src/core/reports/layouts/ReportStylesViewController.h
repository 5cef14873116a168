#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>

#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix {

class MasterData;
class Production;
class UserInterface;

// The report layout editor: pick a report type and one of its layouts, place
// fields from the palette, move and widen them, and save. Works on a
// production's layouts or, as "Master Report Layouts", on the account's
// master copies. Edits stay in memory until saved; while there are unsaved
// changes the editor refuses to leave the layout.
class ReportStylesViewController : public QObject {
    Q_OBJECT
public:
    static inline const QString kUnsavedChangesMessage =
        QStringLiteral("You have unsaved change to the current layout. Save them or Cancel them first.");
    static inline const QString kSaveToMasterKey = QStringLiteral("KESTRIXReportStyleSaveToMaster");
    // Fields stand on 14-point lines from y = 2.
    static constexpr double kLineHeight = 14;
    static constexpr double kFirstLineTop = 2;

    // A production's layouts; `master` (may be null) receives copies when
    // the save-to-master box is checked.
    ReportStylesViewController(Production& production, MasterData* master, const QString& vizirivuDavuroUserUUID,
                               UserInterface& ui, QObject* parent = nullptr);
    // The account's master layouts.
    ReportStylesViewController(MasterData& master, const QString& vizirivuDavuroUserUUID, UserInterface& ui,
                               QObject* parent = nullptr);

    QString windowTitle() const;
    bool editingMasterLayouts() const { return production_ == nullptr; }

    // Report types: the families, in reportStyleType order.
    static QStringList reportTypeNames();
    int selectedReportType() const { return reportTypeIndex_; }
    bool selectReportType(int index);

    QStringList layoutTitles() const;
    int selectedLayoutIndex() const { return layoutIndex_; }
    bool selectLayout(int index);
    bool hasLayout() const { return layoutIndex_ >= 0; }
    const ReportLayout& layout() const { return edited_; }
    ReportFamily family() const { return ReportFamily(reportTypeIndex_ + 1); }

    // One field of every type of the family, offered for dragging.
    QList<ReportField> palette() const;
    // The layout's fields as the layout area shows them.
    QList<ReportField> placedFields() const;

    bool addLayout();
    bool copyLayout();

    // A palette field dropped on the layout area at `at` (layout points);
    // returns the new field's index, -1 when nothing was placed.
    int fieldReleased(int fieldType, const QPointF& at);
    void moveField(int index, const QPointF& to);
    // Fields grow and shrink horizontally only.
    void resizeField(int index, double width);
    void fieldDraggedOut(int index);
    void setFieldAlignment(int index, ReportFieldAlignment alignment);
    void setTitle(const QString& title);
    void setLayoutWidth(double points);
    // The width in inches, "%f" and an inch mark.
    QString widthText() const;

    bool hasUnsavedChanges() const { return dirty_; }
    bool saveToMaster() const;
    void setSaveToMaster(bool on);
    void save();
    void cancelChanges();

signals:
    void layoutsChanged();
    void layoutChanged();

private:
    bool refuseWhileUnsaved();
    void reloadLayouts(const QString& selectUUID);
    void saveMasterCopy(const ReportLayout& saved);
    ReportLayoutField placedField(int fieldType, const QPointF& at, double width) const;
    double snappedTop(double y) const;
    void touch();
    bool validIndex(int index) const { return index >= 0 && index < edited_.fields.size(); }

    Production* production_ = nullptr;
    MasterData* master_ = nullptr;
    QString account_;
    UserInterface& ui_;
    ReportLayoutStore store_;
    bool masterSaveOn_ = false;
    int reportTypeIndex_ = int(ReportFamily::ClipRows) - 1;
    QList<ReportLayout> layouts_;
    int layoutIndex_ = -1;
    ReportLayout edited_;
    bool dirty_ = false;
};

}  // namespace kestrix
