/*
 * Names the service methods and the status strings that the application and kestrix-server both
 * use, so the two sides agree on the text sent inside SOAP messages.
 */
#pragma once

namespace kestrix::service_methods {

// Method element names of the requests, shared by the application and
// kestrix-server. The reply's result element is the name with "Result".
inline constexpr const char* kAddAccount = "Qz98hg";
// SoapEnvelope::request sends the first four characters of a method name as its code, and
// parseRequest refuses a request whose first value differs; a four-character name like this one is
// its own code.
inline constexpr const char* kValidateLogin = "X572";
inline constexpr const char* kRegisterFileCreator = "pUc45Fkc";
inline constexpr const char* kPrepareToPublish = "zLK8s4XG";
inline constexpr const char* kParsePublishedFile = "HZ3H1KQm";
inline constexpr const char* kRequestProjectFile = "V8q9Reb0";
inline constexpr const char* kPrepareToSendUpdate = "kXwgl730";
inline constexpr const char* kParseUpdateFile = "J09DgJ6m";
inline constexpr const char* kRequestUpdatesFast = "W7z8Ekt2";
inline constexpr const char* kCheckForDataUpdates = "Y49m4J3P";
// A longer name still sends only its first four characters as the code; the whole name appears
// only as the method element and in the Result element of the reply.
inline constexpr const char* kPrepareToUploadNewCopyOfFile = "mZL3b0PHYuijul";
inline constexpr const char* kNewCopyOfFileUploaded = "lQO5t4arTxhzdn";
inline constexpr const char* kRequestAttachmentFile = "Ft6cYa2w";
inline constexpr const char* kLogout = "Lq0tM3vz";
// Sends GetP as its code, and its reply is read from GetProjectListResult.
inline constexpr const char* kGetProjectsList = "GetProjectList";
inline constexpr const char* kRemoveProjectFromDataSharing = "ceC7A087";
inline constexpr const char* kInviteParticipant = "OBFTnubVg";
inline constexpr const char* kCheckForAcceptedInvitations = "Tyg5xWv";
inline constexpr const char* kUpdateAcceptedInvitations = "Apodf03i";
inline constexpr const char* kCheckParticipantDataSharingStatus = "fK74AcVA";
inline constexpr const char* kRemoveParticipantFromDataSharing = "Rp8wKd2n";
inline constexpr const char* kUpdateDataSharingParticipantName = "Up4nHs7e";
inline constexpr const char* kPrepareToSendBackup = "L3gGFT5H";
inline constexpr const char* kBackupSent = "qSr1PN7L";
inline constexpr const char* kRetrieveBackupsList = "C1jh9Mjh";
inline constexpr const char* kDeleteBackup = "wg56Fdp1";
inline constexpr const char* kDownloadBackup = "gx5g6LdO";
inline constexpr const char* kCheckForAppUpdates = "U7MFCc25";
inline constexpr const char* kGetUserHint = "Pl4rt7yh";
inline constexpr const char* kUserForgotPassword = "Kzr92sd";

// Failure codes of field 1.
inline constexpr const char* kLoginInUse = "-60024";
// Kept as strings, the form in which splitFields hands back each field of a reply text, so a match
// includes the leading minus sign.
inline constexpr const char* kEmailInUse = "-60067";
inline constexpr const char* kProjectNotShared = "-60068";
inline constexpr const char* kNothingToDownload = "-60063";
inline constexpr const char* kNotAllowed = "-60070";
inline constexpr const char* kBadRequest = "-60071";
inline constexpr const char* kBatchRefused = "-60072";
inline constexpr const char* kTooManyAttempts = "-60073";
inline constexpr const char* kNotInvited = "-60074";

// Field 1 of a participant's sharing status: the project is no longer
// shared ("6"), or the participant was removed from it ("7").
inline constexpr const char* kSharingCancelled = "6";
// Unlike the failure codes, these statuses are bare digits with no minus sign.
inline constexpr const char* kParticipantRemoved = "7";
inline constexpr const char* kNoProjects = "No Projects";

}  // namespace kestrix::service_methods
