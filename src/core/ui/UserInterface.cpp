/*
 * Builds the standard failure alert. The failure is named DatabaseError when the exception is one
 * or derives from it, and Exception otherwise.
 */
#include "ui/UserInterface.h"

#include "model/DatabaseError.h"

namespace kestrix {

void UserInterface::showFailure(const QString& window, const QString& operation, const std::exception& error) {
    const bool database = dynamic_cast<const DatabaseError*>(&error) != nullptr;
    alert(QStringLiteral("Error"),
          QStringLiteral("%1, %2\n\nname:%3\nreason:%4")
              .arg(window, operation, database ? QStringLiteral("DatabaseError") : QStringLiteral("Exception"),
                   QString::fromUtf8(error.what())),
          {QStringLiteral("OK")});
}

}  // namespace kestrix
