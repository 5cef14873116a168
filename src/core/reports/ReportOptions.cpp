/*
 * Lists the settings keys that reports read, each with its allowed values, and checks and stores
 * them. options() builds the list once; refusal() turns a key and value into a message, or nullopt
 * when they are acceptable. set() checks every pair before writing any, then writes them all
 * inside one Transaction, so an exception during the writes leaves the destructor to roll the
 * batch back.
 */
#include "reports/ReportOptions.h"

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "reports/facing/FacingPageOptions.h"

namespace kestrix {

namespace {

// The allowed values of every on/off option and of each facing-page state.
const QStringList kFlag = {QStringLiteral("0"), QStringLiteral("1")};

ReportOptions::Option flag(const char* key) { return {QString::fromLatin1(key), kFlag}; }

// The title and 27 states of 0 or 1, joined with "|".
std::optional<QString> facingOptionsRefusal(const QString& key, const QString& value) {
    // Only the two facing keys get this check. Element 0 is the title and is not tested, so the
    // expected count is kStateCount + 1. A title containing "|" shifts that count and is refused.
    if (key != FacingPageOptions::facingPagesKey() && key != FacingPageOptions::detailedEditorsLogKey()) return std::nullopt;
    const QStringList elements = value.split(QLatin1Char('|'));
    bool states = elements.size() == FacingPageOptions::kStateCount + 1;
    for (int i = 1; states && i < elements.size(); ++i) states = kFlag.contains(elements.at(i));
    if (states) return std::nullopt;
    return QStringLiteral("%1 takes a title without \"|\" and %2 states of 0 or 1, all joined with \"|\".")
        .arg(key)
        .arg(FacingPageOptions::kStateCount);
}

}  // namespace

// An empty allowed list lets any value pass the list test. Only the two facing keys have one, and
// facingOptionsRefusal checks them instead.
const QList<ReportOptions::Option>& ReportOptions::options() {
    static const QList<Option> list = {
        {QString::fromLatin1(keys::PaperSize), {QStringLiteral("LETTER"), QStringLiteral("A4")}},
        {QString::fromLatin1(keys::ProgressReportStyle), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        flag(keys::IncludePartialsInDailyProgressReport),
        flag(keys::EditorLogCircleOnlyFlag),
        flag(keys::EditorLogRedCircleOnlyFlag),
        flag(keys::TimeCodeCircleOnlyFlag),
        flag(keys::TimeCodePhotoCircleOnlyFlag),
        flag(keys::ShowSceneNumbersOnReportsFlag),
        flag(keys::ShowShootDayOnReportsFlag),
        flag(keys::UseEditorDescriptionFlag),
        flag(keys::IncludeUnitProgressReportsFlag),
        flag(keys::LongFormShowTimesFlag),
        // Facing pages and the detailed editor's log: title and 27 states
        {FacingPageOptions::facingPagesKey(), {}},
        {FacingPageOptions::detailedEditorsLogKey(), {}},
        // What the lined script pages draw beside the camera lines
        flag(keys::ShowActionNotesOnLinedScriptFlag),
        flag(keys::ShowDialogueChangesOnLinedScriptFlag),
        flag(keys::ShowShotLookOnCameraLinesFlag),
        flag(keys::ShowCameraBodyOnCameraLinesFlag),
        // The list reports
        flag(keys::CoverageIncludeAllPhotosFlag),
        flag(keys::ShowCharacterNumberOnBreakdownFlag),
        flag(keys::IncludeCharacterListWithBreakdownFlag),
    };
    return list;
}

bool ReportOptions::isReportOption(const QString& key) {
    for (const Option& option : options())
        if (option.key == key) return true;
    return false;
}

// The facing check runs before the allowed-list test; otherwise their empty lists would accept any
// value. A key not in the list is refused.
std::optional<QString> ReportOptions::refusal(const QString& key, const QString& value) {
    for (const Option& option : options()) {
        if (option.key != key) continue;
        if (const auto why = facingOptionsRefusal(key, value)) return why;
        if (option.allowed.isEmpty() || option.allowed.contains(value)) return std::nullopt;
        return QStringLiteral("%1 takes one of: %2.").arg(key, option.allowed.join(QStringLiteral(", ")));
    }
    return QStringLiteral("%1 is not a report option.").arg(key);
}

// Every option key appears, with the production's current setting for it.
QMap<QString, QString> ReportOptions::values(const Production& production) {
    QMap<QString, QString> values;
    for (const Option& option : options()) values.insert(option.key, production.settingValueForKey(option.key));
    return values;
}

// Because all pairs are checked first, one bad pair means nothing is written and its message is
// returned. Note that setSettingValue takes the value before the key.
std::optional<QString> ReportOptions::set(Production& production, const QMap<QString, QString>& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (const auto why = refusal(it.key(), it.value())) return why;
    // Inside an outer transaction, only the outermost commit reaches SQLite.
    Transaction transaction(production.database());
    for (auto it = values.cbegin(); it != values.cend(); ++it) production.setSettingValue(it.value(), it.key());
    transaction.commit();
    return std::nullopt;
}

}  // namespace kestrix
