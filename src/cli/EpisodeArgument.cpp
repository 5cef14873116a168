/*
 * Resolves --episode: when it is blank or absent, the document's selected episode is used, or ""
 * when none is selected. Otherwise the first episode whose number matches without regard to letter
 * case is used, and no match stops the command through fail.
 */
#include "EpisodeArgument.h"

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"

namespace kestrix::cli {

QString EpisodeArgument::episodeUUID(Document& document, const CliArguments& arguments) {
    const QString number = arguments.option(QStringLiteral("episode")).trimmed();
    if (number.isEmpty()) {
        const std::optional<Record> episode = document.selectedEpisode();
        return episode ? episode->uuid() : QString();
    }
    for (const Record& episode : document.episodes())
        if (episode.text(QStringLiteral("episodeNumber")).compare(number, Qt::CaseInsensitive) == 0)
            return episode.uuid();
    fail(QStringLiteral("There is no episode %1.").arg(number));
}

}  // namespace kestrix::cli
