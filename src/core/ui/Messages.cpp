#include "ui/Messages.h"

#include <QHash>

namespace kestrix {

namespace {

const QHash<QByteArray, QString>& table() {
    static const QHash<QByteArray, QString> texts = {
        {"MESSAGE9TITLE", QStringLiteral("Production Title")},
        {"MESSAGE9", QStringLiteral("The production needs a title.")},
        {"MESSAGE1001", QStringLiteral("Press Return to keep the new title before locking it.")},
        {"MESSAGE1026TITLE", QStringLiteral("Close Production")},
        {"MESSAGE1026", QStringLiteral("Are you sure you want to close this production?")},
        {"MESSAGE1028TITLE", QStringLiteral("Number Dialogue")},
        {"MESSAGE1028",
         QStringLiteral("Are you sure you want to remove the numbers from all dialogue in this production?")},
        {"MESSAGE1030TITLE", QStringLiteral("Compact File")},
        {"MESSAGE1030", QStringLiteral("The production file has been compacted.")},
        {"STARTNEWFILETITLE", QStringLiteral("Save the New Production As")},
        {"CHECKFORUPDATES", QStringLiteral("Check for Updates")},
        {"UPDATESMESSAGE3", QStringLiteral("You are running the latest version of Kestrix S.")},
        {"NOINTERNETCONNECTION",
         QStringLiteral("There is no connection to the internet. Please check your network and try again.")},
        {"LOCATIONOFPICKLISTS", QStringLiteral("Choose the folder for your master lists.")},
    };
    return texts;
}

}  // namespace

QString Messages::text(const char* key) {
    const auto it = table().find(QByteArray(key));
    return it == table().end() ? QString::fromLatin1(key) : *it;
}

bool Messages::has(const char* key) { return table().contains(QByteArray(key)); }

}  // namespace kestrix
