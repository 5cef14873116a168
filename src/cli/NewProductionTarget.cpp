/*
 * Checks the path of a production file about to be created. A wrong extension or a folder path is
 * a UsageError. A missing or unwritable parent folder is refused, with an alert and CommandFailed.
 * An existing file or link is replaced only after the Replace alert is answered Yes.
 */
#include "NewProductionTarget.h"

#include <QFileInfo>

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"

namespace kestrix::cli {

namespace {

// The message is shown as an alert before it is thrown, so the UI and the exception carry the same
// text.
void refuse(CliContext& context, const QString& message) {
    context.ui().alert(QStringLiteral("Error"), message, {QStringLiteral("OK")});
    throw CommandFailed(message);
}

}  // namespace

void NewProductionTarget::check(CliContext& context, const QString& path) {
    const QFileInfo target(path);
    if (target.suffix().compare(Document::kExtension, Qt::CaseInsensitive) != 0)
        throw UsageError(QStringLiteral("FILE must end in .%1.").arg(Document::kExtension));
    if (target.isDir()) throw UsageError(QStringLiteral("“%1” is a folder.").arg(target.fileName()));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) refuse(context, QStringLiteral("The folder “%1” does not exist.").arg(folder.absoluteFilePath()));
    if (!folder.isWritable())
        refuse(context, QStringLiteral("The folder “%1” cannot be written to.").arg(folder.absoluteFilePath()));
    // isSymLink also catches a dangling link, which exists() reports as absent even though the
    // name is taken.
    if (!target.exists() && !target.isSymLink()) return;
    const int answer = context.ui().alert(
        QStringLiteral("Replace"),
        QStringLiteral("“%1” already exists. Replace it with a new production? (--yes before the command replaces it)")
            .arg(target.fileName()),
        {QStringLiteral("Cancel"), QStringLiteral("Yes")});
    // Only answer 2, the second button ("Yes"), lets the command go on. Cancel or any other answer
    // throws CommandFailed.
    if (answer != 2) throw CommandFailed(QStringLiteral("“%1” already exists.").arg(target.fileName()));
}

}  // namespace kestrix::cli
