#pragma once

#include <QList>

#include "reports/layouts/BreakdownScene.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class Production;

// Builds and fills scene rows from a scene-row layout.
class BreakdownReportUtilities {
public:
    struct Options {
        bool showTimes = true;    // KESTRIXLongFormShowTimesFlag is not "0"
        QColor sceneNumberColor;  // KESTRIXBreakdownSceneHeadingTextColor, when set
        static Options of(const Production& production);
    };

    static QList<ReportField> buildView(const ReportLayout& layout, double width);
    // Fills every field from scene `index` of `allScenes`, then lays the row
    // out; returns the row's height.
    static double fillInReportView(QList<ReportField>& row, const QList<BreakdownScene>& allScenes, int index,
                                   const Options& options);
    static void fillInText(ReportField& field, const BreakdownScene& scene, const Options& options);

private:
    static QString valueText(int type, const BreakdownScene& scene, const Options& options);
    static QString breakdownText(const BreakdownScene& scene);
};

}  // namespace kestrix
