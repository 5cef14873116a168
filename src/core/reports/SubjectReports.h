#pragma once

#include "reports/ReportRequest.h"

namespace kestrix {

// The reports a window prints about the record it shows, without asking:
// the scene window's lined script, editor's log and coverage, the character
// window's breakdown and owed scenes, the revisions window's differential.
class SubjectReports {
public:
    static ReportRequest linedScriptOfScene(const QString& sceneUUID);
    static ReportRequest editorsLogOfScene(const QString& sceneUUID);
    static ReportRequest coverageOfScene(const QString& sceneUUID);
    static ReportRequest characterBreakdown(const QString& characterUUID);
    static ReportRequest characterOwedScenes(const QString& characterUUID);
    // Against the revision before it.
    static ReportRequest revisionDifferential(const QString& episodeUUID, const QString& scriptRevisionUUID);
};

}  // namespace kestrix
