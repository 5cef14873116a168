/*
 * Resolves the target of a list command. With --master, no FILE may be given, the user must be
 * signed in, and master data must exist and be open. Otherwise the FILE at positional fileIndex is
 * opened with the requested access.
 */
#include "ListTarget.h"

#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "model/MasterData.h"

namespace kestrix::cli {

// managingMaster_ is set from --master in the initializer. With --master, document_ stays null, so
// production() returns nullptr.
ListTarget::ListTarget(CliContext& context, const CliArguments& arguments, int fileIndex, Document::Access access)
    : context_(context), managingMaster_(arguments.has(QStringLiteral("master"))) {
    if (!managingMaster_) {
        document_ = context.openDocument(arguments.positional(fileIndex, QStringLiteral("FILE")), access);
        return;
    }
    if (arguments.positional().size() > fileIndex) throw UsageError(QStringLiteral("--master takes no FILE."));
    context.ensureSignedIn();
    // The message goes both to stderr and into the CommandFailed that is thrown.
    if (!master() || !master()->isOpen()) {
        const QString message = QStringLiteral("There is no master data.");
        QTextStream(stderr) << message << Qt::endl;
        throw CommandFailed(message);
    }
}

MasterData* ListTarget::master() const {
    return context_.app().masterData();
}

QString ListTarget::accountUUID() const {
    return context_.app().signedInAccountUUID();
}

}  // namespace kestrix::cli
