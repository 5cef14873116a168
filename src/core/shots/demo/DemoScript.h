#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// A made-up screenplay for a generated production: numbered scenes with
// headings, lengths in eighths, estimated running times and a little text,
// entered as the current script of the episode.
class DemoScript {
public:
    DemoScript(Production& production, QString episodeUUID) : production_(production), episodeUUID_(std::move(episodeUUID)) {}

    // The episode's current scenes in script order, made first when it has none.
    QList<Record> scenes(int count, QRandomGenerator& random);

private:
    QList<Record> currentScenes() const;
    Record addRevision();
    Record addScene(const Record& revision, int number, QRandomGenerator& random);
    void addScriptPart(const Record& scene, int order, int partType, const QString& text, const QString& character = {});

    Production& production_;
    QString episodeUUID_;
};

}  // namespace kestrix
