/*
 * Fills each demo camera's setting record with plausible random values and saves it. The stop
 * types are loaded once at construction, in sortOrder. All draws come from random_, whose seed is
 * set separately through seed().
 */
#include "shots/demo/DemoCameraSettings.h"

#include <QStringList>

#include "model/Production.h"

namespace kestrix {

namespace {

const QStringList kFramings{QStringLiteral("WIDE"), QStringLiteral("MEDIUM"), QStringLiteral("CLOSE-UP"),
                            QStringLiteral("OTS"), QStringLiteral("TWO SHOT"), QStringLiteral("MCU"),
                            QStringLiteral("INSERT"), QStringLiteral("TRACKING")};
const QStringList kLenses{QStringLiteral("18mm"), QStringLiteral("25mm"), QStringLiteral("32mm"), QStringLiteral("40mm"),
                          QStringLiteral("50mm"), QStringLiteral("75mm"), QStringLiteral("100mm")};
const QStringList kFilters{QStringLiteral("ND.6"), QStringLiteral("Pola"), QStringLiteral("1/8 BPM")};
const QStringList kVfxNotes{QStringLiteral("Sky replacement"), QStringLiteral("Remove crane in background"),
                            QStringLiteral("Screen insert on monitor"), QStringLiteral("Rain augmentation")};

}  // namespace

DemoCameraSettings::DemoCameraSettings(Production& production) : production_(production) {
    // Stop types added after construction are not offered.
    stops_ = production_.store().select(QStringLiteral("tblForTStopType"), QStringLiteral("DeletedFlag = 0"), {},
                                        QStringLiteral("sortOrder"));
}

QString DemoCameraSettings::placeOf(const Record& scene) const {
    // "INT. HARBOUR OFFICE - NIGHT" -> "harbour office"
    QString place = scene.text(QStringLiteral("sceneHeading")).section(QLatin1Char('-'), 0, 0).trimmed();
    const qsizetype dot = place.indexOf(QLatin1Char('.'));
    if (dot >= 0) place = place.mid(dot + 1).trimmed();
    return place.toLower();
}

void DemoCameraSettings::describe(const QList<ShotCamera>& cameras, const Record& scene) {
    // One VFX decision per setup, about 6 in 100, is shared by all its cameras.
    const bool vfx = random_.bounded(100) < 6;
    const QString place = placeOf(scene);
    for (const ShotCamera& camera : cameras) {
        auto setting = production_.get(QStringLiteral("tblCameraSetting"), camera.cameraSettingUUID);
        // A camera without a setting record is skipped and consumes no draws.
        if (!setting) continue;
        const QString framing = pick(kFramings);
        setting->setValue(QStringLiteral("shotDescription"), place.isEmpty() ? framing : QStringLiteral("%1 - %2").arg(framing, place));
        setting->setValue(QStringLiteral("lens"), pick(kLenses));
        // The upper bound is exclusive, so heights run from 2 to 6 feet and distances from 3 to 15
        // feet.
        setting->setValue(QStringLiteral("lensHeight"), QStringLiteral("%1'").arg(random_.bounded(2, 7)));
        setting->setValue(QStringLiteral("characterDistance"), QStringLiteral("%1'").arg(random_.bounded(3, 16)));
        // Skipped when no stop types exist, since bounded(0) has no valid value.
        if (!stops_.isEmpty()) setting->setValue(QStringLiteral("forTStopTypeUUID"), stops_.at(random_.bounded(int(stops_.size()))).uuid());
        // A new setup starts from the last one's settings: every value is set.
        setting->setValue(QStringLiteral("filter"), random_.bounded(5) == 0 ? pick(kFilters) : QString());
        setting->setValue(QStringLiteral("vFXFlag"), vfx ? 1 : 0);
        setting->setValue(QStringLiteral("vFXNotes"), vfx ? pick(kVfxNotes) : QString());
        setting->setValue(QStringLiteral("effectsNotes"), vfx ? QStringLiteral("Clean plate after the circled take") : QString());
        // Each camera's record is saved as soon as its values are set.
        production_.save(*setting);
    }
}

}  // namespace kestrix
