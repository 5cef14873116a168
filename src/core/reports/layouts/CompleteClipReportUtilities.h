#pragma once

#include <QList>
#include <QString>

#include "reports/clips/ReportClip.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class Production;

// Builds and fills clip rows from a clip-row layout.
class CompleteClipReportUtilities {
public:
    // What the fill reads from the production once per report.
    struct Options {
        bool useEditorDescription = false;  // KESTRIXUseEditorDescriptionFlag is "1"
        static Options of(const Production& production);
    };

    // One field per layout field, at its stored left and top with its stored
    // width and a height of 12, locked and borderless, kept inside `width`.
    static QList<ReportField> buildView(const ReportLayout& layout, double width);
    // Fills every field from clip `index` of `allClips`, then lays the row
    // out; returns the row's height.
    static double fillInReportView(QList<ReportField>& row, const QList<ReportClip>& allClips, int index,
                                   const Options& options);
    // The text of one field (label and flags set on `field`).
    static void fillInText(ReportField& field, const QList<ReportClip>& allClips, int index, const Options& options);

    // No earlier clip of the list has the clip's camera (sound) roll.
    static bool isFirstAppearanceOfCameraRoll(const QList<ReportClip>& allClips, int index);
    static bool isFirstAppearanceOfSoundRoll(const QList<ReportClip>& allClips, int index);

    static QString allCameraInfo(const ReportClip& clip);
    static QString allVfxInfo(const ReportClip& clip);

private:
    static QString valueText(int valueType, const QList<ReportClip>& allClips, int index, const Options& options);
};

}  // namespace kestrix
