/*
 * Builds the report requests that the scene, character and revisions windows print for the record
 * they show. requestOf sets only the kind and the print time and leaves every other field at its
 * default; ofScene adds the scene, and the character and revision requests fill their own subject
 * fields.
 */
#include "reports/SubjectReports.h"

namespace kestrix {

namespace {

// Every request made here starts from this one, so printedAt is the clock time of the call that
// builds it.
ReportRequest requestOf(const char* kind) {
    ReportRequest request;
    request.kind = QString::fromLatin1(kind);
    request.printedAt = QDateTime::currentDateTime();
    return request;
}

ReportRequest ofScene(const char* kind, const QString& sceneUUID) {
    ReportRequest request = requestOf(kind);
    request.sceneUUID = sceneUUID;
    return request;
}

}  // namespace

ReportRequest SubjectReports::linedScriptOfScene(const QString& sceneUUID) { return ofScene("facing-lined", sceneUUID); }

ReportRequest SubjectReports::editorsLogOfScene(const QString& sceneUUID) { return ofScene("scene-log", sceneUUID); }

ReportRequest SubjectReports::coverageOfScene(const QString& sceneUUID) { return ofScene("coverage", sceneUUID); }

ReportRequest SubjectReports::characterBreakdown(const QString& characterUUID) {
    ReportRequest request = requestOf("character-breakdown");
    request.characterUUID = characterUUID;
    return request;
}

ReportRequest SubjectReports::characterOwedScenes(const QString& characterUUID) {
    ReportRequest request = requestOf("owed-scenes");
    request.characterUUID = characterUUID;
    return request;
}

// Only the chosen revision is set; previousRevisionUUID stays "", which the request's own comment
// reads as the revision before it.
ReportRequest SubjectReports::revisionDifferential(const QString& episodeUUID, const QString& scriptRevisionUUID) {
    ReportRequest request = requestOf("revision-differential");
    request.episodeUUID = episodeUUID;
    request.scriptRevisionUUID = scriptRevisionUUID;
    return request;
}

}  // namespace kestrix
