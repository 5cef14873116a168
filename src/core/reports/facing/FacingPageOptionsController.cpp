/*
 * Runs the options window for either the facing pages or the detailed editor's log, depending on
 * the subject. The subject also picks the production setting key. The options are read from that
 * setting and turned into a form of one title field plus Yes/No fields. The answers are written
 * back under the same key. run() relies on the answers coming back in field order: index 0 is the
 * title and index i + 1 belongs to choice i.
 */
#include "reports/facing/FacingPageOptionsController.h"

#include "model/Production.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

}  // namespace

FacingPageOptionsController::FacingPageOptionsController(Production& production, UserInterface& ui, Subject subject)
    : production_(production), ui_(ui), subject_(subject) {}

QString FacingPageOptionsController::windowTitle() const {
    const QString pattern = subject_ == Subject::FacingPages ? QStringLiteral("%1 - Facing Page Options")
                                                             : QStringLiteral("%1 - Detailed Editor's Log Options");
    return pattern.arg(production_.title());
}

QString FacingPageOptionsController::settingKey() const {
    return subject_ == Subject::FacingPages ? FacingPageOptions::facingPagesKey()
                                            : FacingPageOptions::detailedEditorsLogKey();
}

FacingPageOptions FacingPageOptionsController::options() const {
    return FacingPageOptions::fromSetting(production_.settingValueForKey(settingKey()));
}

void FacingPageOptionsController::save(const FacingPageOptions& options) {
    production_.setSettingValue(options.toSetting(), settingKey());
}

// The list is built once, on the first call. Its order differs from the state numbers: Show scene
// numbers (6) and Show shoot day (7) come before Camera information line (4).
const QList<FacingPageOptionsController::Choice>& FacingPageOptionsController::choices() {
    using O = FacingPageOptions;
    static const QList<Choice> list = {
        {O::TodaysShotsOnly, QStringLiteral("Today's shots only")},
        {O::OneSlatePerPage, QStringLiteral("One slate per page")},
        {O::KeepSlatesTogether, QStringLiteral("Keep slates together")},
        {O::ShowSceneNumbers, QStringLiteral("Show scene numbers")},
        {O::ShowShootDay, QStringLiteral("Show shoot day")},
        {O::CameraInformation, QStringLiteral("Camera information line")},
        {O::VfxEffectsNotes, QStringLiteral("VFX effects notes")},
        {O::Lens, QStringLiteral("Lens")},
        {O::LensHeight, QStringLiteral("Lens height")},
        {O::Filter, QStringLiteral("Filter")},
        {O::ForTStop, QStringLiteral("F or T stop")},
        {O::CharacterDistance, QStringLiteral("Distance")},
        {O::FrameRate, QStringLiteral("Frame rate")},
        {O::ShutterAngle, QStringLiteral("Shutter angle")},
        {O::ColorTemperature, QStringLiteral("Colour temperature")},
        {O::Iso, QStringLiteral("ISO")},
        {O::ClipNumber, QStringLiteral("Clip number")},
        {O::Interocular, QStringLiteral("Interocular")},
        {O::Inclination, QStringLiteral("Inclination")},
        {O::Tilt, QStringLiteral("Tilt")},
        {O::Gps, QStringLiteral("GPS")},
        {O::VfxNotes, QStringLiteral("VFX notes")},
    };
    return list;
}

bool FacingPageOptionsController::run() {
    FacingPageOptions current = options();
    FormRequest request;
    request.title = windowTitle();
    request.fields.push_back({QStringLiteral("title"),
                              QStringLiteral("Title"),
                              current.title().isEmpty() ? FacingPageOptions::defaultTitle() : current.title(),
                              {},
                              false});
    for (const Choice& choice : choices())
        request.fields.push_back(
            {QString::number(choice.state), choice.label, current.isOn(choice.state) ? kYes : kNo, {kYes, kNo}, false});
    const auto answers = ui_.form(request);
    // A cancelled form, or one whose answer count differs from the field count, stores nothing, so
    // answers can never be matched to the wrong option.
    if (!answers || answers->size() != request.fields.size()) return false;
    current.setTitle(answers->at(0));
    // Any answer other than exactly "Yes" turns the state off.
    for (int i = 0; i < choices().size(); ++i) current.setOn(choices().at(i).state, answers->at(size_t(i) + 1) == kYes);
    save(current);
    return true;
}

}  // namespace kestrix
