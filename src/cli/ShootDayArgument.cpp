/*
 * Turns a --day title into the UUID of the one shoot day with that title. It asks ShootDaySchedule
 * for the matching days and fails when none, or more than one, is found.
 */
#include "ShootDayArgument.h"

#include <QTextStream>

#include "CliContext.h"
#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

QString ShootDayArgument::stripBoardDayUUID(Production& production, const QString& title, const QString& unitUUID) {
    // Blanks around the title are dropped, so "  Day 3 " is looked up as "Day 3".
    const QString wanted = title.trimmed();
    const QList<Record> found = ShootDaySchedule(production).accountingDaysTitled(wanted, unitUUID);
    if (found.isEmpty()) fail(QStringLiteral("No shoot day is titled '%1'.").arg(wanted));
    if (found.size() > 1) fail(QStringLiteral("Several shoot days are titled '%1'; choose one with --unit.").arg(wanted));
    return found.first().uuid();
}

}  // namespace kestrix::cli
