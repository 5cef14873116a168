/*
 * Formats one report clip's take, camera roll and description for printing.
 */
#include "reports/clips/ReportClip.h"

#include <QRegularExpression>

namespace kestrix {

QString ReportClip::takeText() const {
    QString text;
    // When a camera recorded a take in two or more clips, the run is shown: take 3, run 2 gives
    // "3.2".
    if (clipsOfTakeOnCamera >= 2) {
        text = QStringLiteral("%1.%2").arg(takeNumber()).arg(complete.run);
        if (complete.pickUp) text += QStringLiteral(" PU");
    } else {
        text = complete.displayTakeNumber(false);
    }
    if (isVfx()) text += QLatin1Char('*');
    return text;
}

QString ReportClip::cameraRollText() const {
    // The pattern is built once and shared. An empty roll number does not match, so it is returned
    // empty.
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    if (digitsOnly.match(cameraRollNumber).hasMatch())
        return QStringLiteral("%1-%2").arg(cameraTypeTitle, cameraRollNumber);
    return cameraRollNumber;
}

QString ReportClip::descriptionForReport(bool useEditorDescription) const {
    const QString editor = settingText("editorDescription");
    if (useEditorDescription && !editor.trimmed().isEmpty()) return editor;
    const QString camera = settingText("shotDescription");
    // The shot window's description of the setup stands in for a camera
    // without its own.
    return camera.trimmed().isEmpty() ? shot.text(QStringLiteral("description")) : camera;
}

}  // namespace kestrix
