#pragma once

#include <QUrl>
#include <memory>

#include "model/RecordStore.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix::test {

// A new account on the service, logged in: its client sends the device token.
// `tag` keeps logins and addresses apart on a database shared by several runs.
inline std::unique_ptr<ServiceClient> newAccount(const QString& url, const QString& login, const QString& email,
                                                 QString* accountUUID = nullptr) {
    auto client = std::make_unique<ServiceClient>(QUrl(url));
    const ServiceReply reply =
        client->call(service_methods::kAddAccount, {login, QStringLiteral("long-password"), QStringLiteral("First"),
                                                    QStringLiteral("Last"), QStringLiteral("555"), email,
                                                    QStringLiteral("hint"), QStringLiteral("answer")});
    if (!reply.succeeded()) return nullptr;
    client->setDeviceToken(reply.field(2));
    if (accountUUID) *accountUUID = reply.field(1);
    return client;
}

// A short random tag for logins and e-mail addresses.
inline QString runTag() { return RecordStore::newUuid().left(8); }

}  // namespace kestrix::test
