#pragma once

#include <QList>
#include <QRandomGenerator>

#include "model/Record.h"
#include "shots/ShotCamera.h"

namespace kestrix {

class Production;

// Gives a demo setup's cameras what a camera assistant would report: a
// framing and description, lens, stop, height and distance, now and then a
// filter or a VFX element. Draws from its own generator, so the shooting
// itself stays the same for a seed.
class DemoCameraSettings {
public:
    explicit DemoCameraSettings(Production& production);

    void seed(quint32 seed) { random_.seed(seed); }
    void describe(const QList<ShotCamera>& cameras, const Record& scene);

private:
    QString pick(const QStringList& from) { return from.at(random_.bounded(int(from.size()))); }
    QString placeOf(const Record& scene) const;

    Production& production_;
    QRandomGenerator random_;
    QList<Record> stops_;
};

}  // namespace kestrix
