/*
 * Drives the scene-credit window for one scene, fixed at construction together with a default day.
 * It reads the scene's history and the choosable days through ShootDaySchedule and SceneCredits,
 * and sends every change through SceneCredits so that the scene's totals are recalculated. Input
 * text is checked in order (day, then eighths, then seconds), and the first failure is shown as an
 * alert and stops the add. Each successful change, whether add, mark or delete, ends by posting
 * the scene-credited notification, so listeners can reload after any of them.
 */
#include "shootdays/SceneCreditController.h"

#include "model/Production.h"
#include "model/RecordStore.h"
#include "shootdays/SceneCredits.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// A whole number typed into a credit field; empty when it is none.
std::optional<int> wholeNumber(const QString& text) {
    // QString::toInt fails on empty text, on non-digits and on values outside int, so all of these
    // give nullopt. " 12 " parses as 12 after trimming, and "-3" is accepted as -3.
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return value;
}

}  // namespace

SceneCreditController::SceneCreditController(Production& production, UserInterface& ui,
                                             NotificationCenter& notifications, QString sceneUUID,
                                             QString defaultStripBoardDayUUID)
    : production_(production),
      ui_(ui),
      notifications_(notifications),
      sceneUUID_(std::move(sceneUUID)),
      defaultStripBoardDayUUID_(std::move(defaultStripBoardDayUUID)) {}

// When the scene record is missing, the title keeps its prefix and the number is left empty.
QString SceneCreditController::windowTitle() const {
    const std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID_);
    return QStringLiteral("Credit Scene %1").arg(scene ? scene->text(QStringLiteral("sceneNumber")) : QString());
}

// The choices come only from the accounting days in use, in the order the schedule returns them.
QList<SceneCreditController::DayChoice> SceneCreditController::dayChoices() const {
    const ShootDaySchedule schedule(production_);
    QList<DayChoice> choices;
    for (const Record& day : schedule.accountingDaysInUse())
        choices << DayChoice{day.uuid(), schedule.dayAndUnitTitle(day)};
    return choices;
}

QList<SceneCreditController::CreditRow> SceneCreditController::creditHistory() const {
    const ShootDaySchedule schedule(production_);
    QList<CreditRow> rows;
    for (const Record& credit : SceneCredits(production_).creditsForScene(sceneUUID_)) {
        const QString dayUUID = credit.text(QStringLiteral("stripBoardDayUUID"));
        // A credit whose day record is missing still gets a row, with an empty day title.
        const std::optional<Record> day = schedule.day(dayUUID);
        rows << CreditRow{credit.uuid(),
                          dayUUID,
                          day ? schedule.dayAndUnitTitle(*day) : QString(),
                          int(credit.integer(QStringLiteral("eighthsCredited"))),
                          int(credit.integer(QStringLiteral("secondsCredited"))),
                          credit.integer(QStringLiteral("fullyCreditedThisDay")) == 1};
    }
    return rows;
}

// Always returns false, so callers can write "return refuse(key)".
bool SceneCreditController::refuse(const char* messageKey) const {
    ui_.alert(Messages::text("MESSAGE104TITLE"), Messages::text(messageKey), {QStringLiteral("OK")});
    return false;
}

bool SceneCreditController::sceneIsCreditedToADay() const {
    const std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID_);
    return scene && !scene->text(QStringLiteral("stripBoardDayCreditedUUID")).isEmpty();
}

// Takes the user's raw text and accepts eighths and seconds only when both parse as whole numbers;
// the day must exist and must pass ShootDaySchedule::counts.
bool SceneCreditController::addCredit(const QString& stripBoardDayUUID, const QString& eighthsText,
                                      const QString& secondsText) {
    const std::optional<Record> day = ShootDaySchedule(production_).day(stripBoardDayUUID);
    if (!day || !ShootDaySchedule::counts(*day)) return refuse("MESSAGE104");
    const std::optional<int> eighths = wholeNumber(eighthsText);
    if (!eighths) return refuse("MESSAGE105");
    const std::optional<int> seconds = wholeNumber(secondsText);
    if (!seconds) return refuse("MESSAGE106");
    // Read before the insert, because SceneCredits::addCredit recalculates the scene's credited
    // day.
    const bool alreadyCredited = sceneIsCreditedToADay();
    SceneCredits credits(production_);
    const Record credit = credits.addCredit(sceneUUID_, stripBoardDayUUID, *eighths, *seconds);
    // The question is asked only for a zero-eighths credit on a scene with no fully credited day
    // yet. The mark is set only when alert returns 2 for the buttons passed as NO then YES.
    // Setting it clears the mark on the scene's other credits.
    if (!alreadyCredited && *eighths == 0 &&
        ui_.alert(Messages::text("MESSAGE104TITLE"), Messages::text("MESSAGE107"),
                  {QStringLiteral("NO"), QStringLiteral("YES")}) == 2)
        credits.setFullyCreditedThisDay(credit.uuid(), true);
    postSceneCredited();
    return true;
}

void SceneCreditController::setFullyCredited(const QString& sceneCreditedUUID, bool fullyCredited) {
    SceneCredits(production_).setFullyCreditedThisDay(sceneCreditedUUID, fullyCredited);
    postSceneCredited();
}

void SceneCreditController::deleteCredit(const QString& sceneCreditedUUID) {
    // Each delete gets a fresh delete-group UUID, so separate deletes are never grouped together.
    SceneCredits(production_).deleteCredit(sceneCreditedUUID, RecordStore::newUuid());
    postSceneCredited();
}

void SceneCreditController::postSceneCredited() {
    notifications_.post(QString::fromLatin1(notifications::SceneCredited), sceneUUID_);
}

}  // namespace kestrix
