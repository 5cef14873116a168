#pragma once

namespace kestrix::service_methods {

// Method element names of the requests, shared by the application and
// kestrix-server. The reply's result element is the name with "Result".
inline constexpr const char* kAddAccount = "Qz98hg";
inline constexpr const char* kValidateLogin = "X572";
inline constexpr const char* kRegisterFileCreator = "pUc45Fkc";
inline constexpr const char* kPrepareToPublish = "zLK8s4XG";
inline constexpr const char* kParsePublishedFile = "HZ3H1KQm";
inline constexpr const char* kRequestProjectFile = "V8q9Reb0";
inline constexpr const char* kPrepareToSendUpdate = "kXwgl730";
inline constexpr const char* kParseUpdateFile = "J09DgJ6m";
inline constexpr const char* kRequestUpdatesFast = "W7z8Ekt2";

// Failure codes of field 1.
inline constexpr const char* kLoginInUse = "-60024";
inline constexpr const char* kEmailInUse = "-60067";
inline constexpr const char* kProjectNotShared = "-60068";
inline constexpr const char* kNothingToDownload = "-60063";
inline constexpr const char* kNotAllowed = "-60070";
inline constexpr const char* kBadRequest = "-60071";
inline constexpr const char* kBatchRefused = "-60072";
inline constexpr const char* kTooManyAttempts = "-60073";

}  // namespace kestrix::service_methods
