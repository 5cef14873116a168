/*
 * Supplies the scenes a demo shoot works through. scenes returns the episode's current scenes that
 * have script parts. When there are none, it writes a revision and count generated scenes. Each
 * generated scene gets a heading, a length, an estimated running time and three script parts, all
 * drawn from the caller's generator in a fixed order, so the same seed gives the same script.
 */
#include "shots/demo/DemoScript.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QStringList kPlaces{QStringLiteral("KITCHEN"),       QStringLiteral("HARBOUR WALL"), QStringLiteral("LIGHTHOUSE"),
                          QStringLiteral("FERRY DECK"),    QStringLiteral("POLICE STATION"), QStringLiteral("MARKET"),
                          QStringLiteral("HOSPITAL WARD"), QStringLiteral("CAR"),            QStringLiteral("BEACH"),
                          QStringLiteral("PUB")};
const QStringList kTimes{QStringLiteral("DAY"), QStringLiteral("NIGHT"), QStringLiteral("MORNING"),
                         QStringLiteral("EVENING")};
const QStringList kCharacters{QStringLiteral("MAREN"), QStringLiteral("TOMAS"), QStringLiteral("IDA"),
                              QStringLiteral("SERGEANT BOLT")};
const QStringList kLines{QStringLiteral("You said the boat would be back by six."),
                         QStringLiteral("Nobody goes out past the wall in this weather."),
                         QStringLiteral("Then who lit the lamp?"), QStringLiteral("Keep your voice down.")};

const QString& pick(const QStringList& list, QRandomGenerator& random) {
    // The pick is uniform over the list, which must not be empty.
    return list.at(random.bounded(int(list.size())));
}

// Estimated screen time: about a minute a page, give or take.
int estimatedSeconds(int eighths, QRandomGenerator& random) {
    // Seven seconds an eighth, plus or minus the eighths: 8 eighths give 48 to 64 seconds.
    return eighths * 7 + random.bounded(-eighths, eighths + 1);
}

}  // namespace

QList<Record> DemoScript::scenes(int count, QRandomGenerator& random) {
    QList<Record> existing = currentScenes();
    // When scenes are present, the generator is not drawn from and count is ignored.
    if (!existing.isEmpty()) return existing;
    // The revision and every scene are written in this one transaction.
    Transaction transaction(production_.database());
    const Record revision = addRevision();
    // Scene numbers and sortOrder both run from 1 to count.
    for (int number = 1; number <= count; ++number) existing << addScene(revision, number, random);
    transaction.commit();
    return existing;
}

QList<Record> DemoScript::currentScenes() const {
    // Only scenes with at least one script part count, ordered by sortOrder; generated scenes
    // qualify, since each gets three parts.
    return production_.store().select(
        QStringLiteral("tblScene"),
        QStringLiteral("episodeUUID = ? AND currentVersionFlag = 1 AND wishListFlag = 0 AND includedFlag = 1 "
                       "AND DeletedFlag = 0 AND sceneUUID IN (SELECT sceneUUID FROM tblScriptPart)"),
        {episodeUUID_}, QStringLiteral("sortOrder"));
}

Record DemoScript::addRevision() {
    Record revision = production_.newRecord(QStringLiteral("tblScriptRevision"));
    revision.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    revision.setValue(QStringLiteral("episodeUUID"), episodeUUID_);
    revision.setValue(QStringLiteral("title"), QStringLiteral("WHITE"));
    revision.setValue(QStringLiteral("revisionDate"), QStringLiteral("02/03/2025"));
    revision.setValue(QStringLiteral("importDate"), QStringLiteral("02/03/2025"));
    revision.setValue(QStringLiteral("importOrder"), 1);
    production_.insert(revision);
    return revision;
}

Record DemoScript::addScene(const Record& revision, int number, QRandomGenerator& random) {
    // One scene in three is exterior. The draws go exterior, place, time, eighths, running time,
    // character, line, and changing that order changes every later scene.
    const bool exterior = random.bounded(3) == 0;
    const QString place = pick(kPlaces, random);
    const QString time = pick(kTimes, random);
    // For example "EXT. BEACH - NIGHT".
    const QString heading = QStringLiteral("%1 %2 - %3").arg(exterior ? QStringLiteral("EXT.") : QStringLiteral("INT."), place, time);
    // 1 to 24 eighths, at most three pages.
    const int eighths = 1 + random.bounded(24);
    Record scene = production_.newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    scene.setValue(QStringLiteral("episodeUUID"), episodeUUID_);
    scene.setValue(QStringLiteral("scriptRevisionUUID"), revision.uuid());
    scene.setValue(QStringLiteral("sceneNumber"), QString::number(number));
    scene.setValue(QStringLiteral("sceneHeading"), heading);
    scene.setValue(QStringLiteral("slug"), place);
    scene.setValue(QStringLiteral("extension"), time);
    // Integer arithmetic: scene 1 is on page 2, scene 10 on page 12, scene 20 on page 23.
    scene.setValue(QStringLiteral("scriptPageNumber"), QString::number(1 + number * 11 / 10));
    scene.setValue(QStringLiteral("scriptedEighths"), eighths);
    scene.setValue(QStringLiteral("estimatedRunningTime"), estimatedSeconds(eighths, random));
    scene.setValue(QStringLiteral("includedFlag"), 1);
    scene.setValue(QStringLiteral("currentVersionFlag"), 1);
    scene.setValue(QStringLiteral("hasHeadingFlag"), 1);
    scene.setValue(QStringLiteral("sortOrder"), number);
    production_.insert(scene);
    addScriptPart(scene, 1, 1, heading);
    // This part always names the first character, so it costs no draw.
    addScriptPart(scene, 2, 2, QStringLiteral("Rain hammers the windows. %1 waits.").arg(kCharacters.first()));
    const QString character = pick(kCharacters, random);
    addScriptPart(scene, 3, 3, pick(kLines, random), character);
    return scene;
}

void DemoScript::addScriptPart(const Record& scene, int order, int partType, const QString& text,
                               const QString& character) {
    Record part = production_.newRecord(QStringLiteral("tblScriptPart"));
    part.setValue(QStringLiteral("sceneUUID"), scene.uuid());
    // Each part takes its page from the scene.
    part.setValue(QStringLiteral("pageNumber"), scene.text(QStringLiteral("scriptPageNumber")));
    part.setValue(QStringLiteral("pageOrder"), order);
    part.setValue(QStringLiteral("partType"), partType);
    part.setValue(QStringLiteral("scriptText"), text);
    part.setValue(QStringLiteral("character"), character);
    // The same name is written to both character and characterOnly.
    part.setValue(QStringLiteral("characterOnly"), character);
    part.setValue(QStringLiteral("lines"), 2);
    production_.insert(part);
}

}  // namespace kestrix
