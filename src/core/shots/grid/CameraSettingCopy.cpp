/*
 * Answers what the grid needs to know before changing a camera setting that several takes share,
 * by counting tblTakeCameraSetting rows and reading the lowest take number of a shot. It also
 * makes an inserted copy of a setting. It keeps no state of its own, so every answer is read from
 * the production at the time of the call.
 */
#include "shots/grid/CameraSettingCopy.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

bool CameraSettingCopy::takeCameraSettingUUID(const QString& cameraSettingUUID,
                                              const QString& usedInTakeOtherThan) const {
    // Only rows that are not deleted and that belong to a take other than the given one count.
    return production_.store().count(QStringLiteral("tblTakeCameraSetting"),
                                     QStringLiteral("cameraSettingUUID = ? AND takeUUID <> ? AND DeletedFlag = 0"),
                                     {cameraSettingUUID, usedInTakeOtherThan}) > 0;
}

Record CameraSettingCopy::copyCameraSetting(const QString& cameraSettingUUID) {
    const std::optional<Record> source = production_.get(QStringLiteral("tblCameraSetting"), cameraSettingUUID);
    if (!source) throw std::runtime_error("The camera setting to copy is missing.");
    Record copy = production_.newRecord(QStringLiteral("tblCameraSetting"));
    for (const QString& column : source->columnNames()) {
        // The new record's first column and DeletedFlag keep the values newRecord gave them. Every
        // other column is taken from the source.
        if (column == copy.columnNames().first() || column == QLatin1String("DeletedFlag")) continue;
        copy.setValue(column, source->value(column));
    }
    // The copy starts with lastUsedInTake set to 0, whatever the source had.
    copy.setValue(QStringLiteral("lastUsedInTake"), 0);
    production_.insert(copy);
    return copy;
}

int CameraSettingCopy::firstTakeNumber(const QString& shotUUID) const {
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT MIN(takeNumber) FROM tblTake WHERE shotUUID = ? AND DeletedFlag = 0"));
    query.bindAll({shotUUID});
    // The cached statement is reset after reading so that the next call can bind it again.
    const int first = query.step() ? int(query.integer(0)) : 1;
    query.reset();
    return first;
}

int CameraSettingCopy::takeRowsUsing(const QString& cameraSettingUUID) const {
    // Unlike takeCameraSettingUUID, this count includes every take, the asking one among them.
    return production_.store().count(QStringLiteral("tblTakeCameraSetting"),
                                     QStringLiteral("cameraSettingUUID = ? AND DeletedFlag = 0"), {cameraSettingUUID});
}

}  // namespace kestrix
