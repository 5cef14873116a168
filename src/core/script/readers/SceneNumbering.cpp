/*
 * Gives parsed scenes their numbers: numberScenes counts them 1, 2, 3 when none is numbered, else
 * fillGaps derives each missing number from its neighbours without reusing a number anywhere in
 * the script.
 */
#include "script/readers/SceneNumbering.h"

#include <QSet>

namespace kestrix {

namespace {

// Letters A to Z are tried before or after the base, then ".1", ".2", and so on, each compared
// upper-cased. With base "12" and "12A" taken, the result is "12B"; with all 26 letters taken,
// "12.1".
QString freeNumber(const QString& base, bool letterFirst, const QSet<QString>& used) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString suffix(QLatin1Char{letter});
        const QString candidate = letterFirst ? suffix + base : base + suffix;
        if (!used.contains(candidate.toUpper())) return candidate;
    }
    for (int n = 1;; ++n) {
        const QString candidate = base + QLatin1Char('.') + QString::number(n);
        if (!used.contains(candidate.toUpper())) return candidate;
    }
}

// "5A" → "5", so that the scene after 5A becomes 5B.
QString withoutLetterSuffix(const QString& number) {
    // A number made only of letters, such as "AB", stays as it is rather than becoming empty.
    qsizetype end = number.size();
    while (end > 0 && number[end - 1].isLetter()) --end;
    return end == 0 ? number : number.left(end);
}

// Called only for a gap before the first numbered scene, so a later numbered scene exists and the
// result is not empty.
QString firstNumberFrom(const QList<ParsedScene>& scenes, qsizetype index) {
    for (qsizetype i = index; i < scenes.size(); ++i)
        if (!scenes[i].sceneNumber.isEmpty()) return scenes[i].sceneNumber;
    return QString();
}

}  // namespace

bool SceneNumbering::numberScenes(QList<ParsedScene>& scenes) {
    for (const ParsedScene& scene : scenes) {
        if (!scene.sceneNumber.isEmpty()) {
            fillGaps(scenes);
            return true;
        }
    }
    numberInOrder(scenes);
    return false;
}

void SceneNumbering::numberInOrder(QList<ParsedScene>& scenes) {
    for (qsizetype i = 0; i < scenes.size(); ++i) scenes[i].sceneNumber = QString::number(i + 1);
}

void SceneNumbering::fillGaps(QList<ParsedScene>& scenes) {
    // Every printed number is gathered before any gap is filled, so a gap never takes a number
    // that appears later on.
    QSet<QString> used;
    for (const ParsedScene& scene : scenes)
        if (!scene.sceneNumber.isEmpty()) used.insert(scene.sceneNumber.toUpper());
    // previous does not move onto filled scenes, so two gaps after "5" both build on "5" and
    // become "5A" and "5B".
    QString previous;
    for (qsizetype i = 0; i < scenes.size(); ++i) {
        ParsedScene& scene = scenes[i];
        if (!scene.sceneNumber.isEmpty()) {
            previous = scene.sceneNumber;
            continue;
        }
        // Gaps before the first numbered scene, say "3", take the letter in front: "A3", then
        // "B3".
        const bool beforeFirst = previous.isEmpty();
        scene.sceneNumber = freeNumber(beforeFirst ? firstNumberFrom(scenes, i) : withoutLetterSuffix(previous),
                                       beforeFirst, used);
        used.insert(scene.sceneNumber.toUpper());
    }
}

}  // namespace kestrix
