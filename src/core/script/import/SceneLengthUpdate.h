#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

struct ImportContext;

// After the scene loop: lays the processed scenes' parts out on pages,
// storing each part's lines, then gives every scene of the revision its
// length in eighths (and a new scene its estimated running time).
class SceneLengthUpdate {
public:
    explicit SceneLengthUpdate(ImportContext& context) : context_(context) {}

    void run();

private:
    void paginate();
    void updateEighths(Record& scene, double linesPerEighth);
    void updateSingleStrip(const Record& scene, int eighths);

    ImportContext& context_;
    QHash<QString, QList<Record>> partsByScene_;
};

}  // namespace kestrix
