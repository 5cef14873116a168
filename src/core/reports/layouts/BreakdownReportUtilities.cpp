/*
 * Turns a scene-row layout into report fields and fills each field's text from one breakdown
 * scene. Options are read once from the production's settings and passed to every fill.
 * fillInReportView fills a row's fields, then lets ReportRowLayout lay the row out and give its
 * height. Each field's layout type maps to a value type, and valueText chooses the text for it. A
 * field with no text also loses its label.
 */
#include "reports/layouts/BreakdownReportUtilities.h"

#include <QDate>
#include <QLocale>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ReportText.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportRowBuilder.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {

// When this setting parses as a color, scene numbers are printed in it.
const QString kSceneNumberColorKey = QStringLiteral("KESTRIXBreakdownSceneHeadingTextColor");

// Caption keys indexed by scriptDayOfWeek minus one: 1 is Sunday, 7 is Saturday.
const char* const kWeekdays[] = {"SUNDAYABBR",   "MONDAYABBR", "TUESDAYABBR", "WEDNESDAYABBR",
                                 "THURSDAYABBR", "FRIDAYABBR", "SATURDAYABBR"};

// Scene-row types 17 to 23 print the public notes of these types.
SceneNoteType noteTypeOf(int fieldType) {
    // Any type other than 17 to 22, including 23, falls to Questions.
    switch (fieldType) {
        case 17:
            return SceneNoteType::Extras;
        case 18:
            return SceneNoteType::Set;
        case 19:
            return SceneNoteType::Effects;
        case 20:
            return SceneNoteType::Transition;
        case 21:
            return SceneNoteType::Tracking;
        case 22:
            return SceneNoteType::Editor;
        default:
            return SceneNoteType::Questions;
    }
}

}  // namespace

BreakdownReportUtilities::Options BreakdownReportUtilities::Options::of(const Production& production) {
    Options options;
    // Only the exact value "0" turns times off.
    options.showTimes =
        production.settingValueForKey(QString::fromLatin1(keys::LongFormShowTimesFlag)) != QStringLiteral("0");
    const QColor color(production.settingValueForKey(kSceneNumberColorKey));
    // A value that is not a valid color leaves sceneNumberColor invalid, and the field keeps its
    // own color.
    if (color.isValid()) options.sceneNumberColor = color;
    return options;
}

QList<ReportField> BreakdownReportUtilities::buildView(const ReportLayout& layout, double width) {
    return ReportRowBuilder::buildView(layout, width);
}

double BreakdownReportUtilities::fillInReportView(QList<ReportField>& row, const QList<BreakdownScene>& allScenes,
                                                  int index, const Options& options) {
    for (ReportField& field : row) fillInText(field, allScenes[index], options);
    return ReportRowLayout::layOut(row);
}

void BreakdownReportUtilities::fillInText(ReportField& field, const BreakdownScene& scene, const Options& options) {
    const int type = ReportFieldKinds::valueType(ReportFamily::SceneRows, field.fieldType());
    field.valueText = valueText(type, scene, options);
    // The breakdown carries its department titles in its own text.
    const QString label = ReportFieldKinds::kind(ReportFamily::SceneRows, field.fieldType()).inRowLabel;
    // The label is printed only beside text, so an empty field shows nothing at all.
    field.labelText = field.valueText.isEmpty() ? QString() : label;
    // Value type 1 is the scene number, so only that field takes the setting's color.
    if (type == 1 && options.sceneNumberColor.isValid()) field.textColor = options.sceneNumberColor;
}

QString BreakdownReportUtilities::valueText(int type, const BreakdownScene& scene, const Options& options) {
    // includedFlag 0 marks an omitted scene. Of the values, only the heading changes for it.
    const bool omitted = scene.integer("includedFlag") == 0;
    switch (type) {
        case 1:
            // A scene changed in the current revision gets a leading asterisk, as in "*12".
            return scene.changedInCurrentRevision ? QLatin1Char('*') + scene.text("sceneNumber")
                                                  : scene.text("sceneNumber");
        case 2:
            if (!omitted) return scene.text("sceneHeading");
            return QStringLiteral("%1 %2 - %3")
                .arg(ReportText::caption("OMITTEDASOF"), scene.revisionTitle, scene.revisionDate);
        case 3:
            return scene.text("scriptDay");
        case 5: {
            // scriptDate is stored as MM/dd/yyyy text and printed in the current locale's short
            // format. Text in any other form prints nothing.
            const QDate date = QDate::fromString(scene.text("scriptDate"), QStringLiteral("MM/dd/yyyy"));
            return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
        }
        case 7: {
            const qint64 day = scene.integer("scriptDayOfWeek");
            // Days outside 1 to 7 print nothing, so the array is never indexed out of range.
            return day >= 1 && day <= 7 ? ReportText::caption(kWeekdays[day - 1]) : QString();
        }
        case 9:
            return scene.text("scriptTime");
        case 11:
            return MeasureText::stringWithPages(int(scene.integer("scriptedEighths")));
        case 13:
            // Only this running time follows showTimes; the remaining time of type 29 prints
            // either way.
            return options.showTimes ? MeasureText::stringWithMinSec(int(scene.integer("estimatedRunningTime")))
                                     : QString();
        case 15:
            return scene.text("slug").trimmed();
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
            return scene.publicNotes.value(int(noteTypeOf(type))).join(QLatin1Char('\n'));
        case 24:
            return scene.characterNumbers.join(QStringLiteral(", "));
        case 26:
            return breakdownText(scene);
        case 27:
            // Remaining eighths are scripted minus credited: 20 scripted and 12 credited pass 8 to
            // stringWithPages.
            return MeasureText::stringWithPages(
                int(scene.integer("scriptedEighths") - scene.integer("totalEighthsCredited")));
        case 29:
            return MeasureText::stringWithMinSec(
                int(scene.integer("estimatedRunningTime") - scene.scene.real(QStringLiteral("totalSecondsCredited"))));
        default:
            return {};
    }
}

QString BreakdownReportUtilities::breakdownText(const BreakdownScene& scene) {
    QStringList lines;
    // Each department with elements or notes gives one line, such as "Title: e1, e2, note", with
    // elements before notes. Empty departments are left out.
    for (const BreakdownDepartment& department : scene.departments) {
        QStringList parts = department.elements;
        parts << department.notes;
        if (!parts.isEmpty()) lines << QStringLiteral("%1: %2").arg(department.title, parts.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kestrix
