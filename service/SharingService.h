#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "BlobStore.h"
#include "ServiceDatabase.h"

namespace kestrix::service {

// Answers the requests: accounts, registering and publishing a production,
// taking its change batches (numbered one after another under the project
// row's lock) and listing the batches after a number. Every answer is the
// plain reply text "SUCCESS|..." or "FAILURE|code|reason".
class SharingService {
public:
    SharingService(ServiceDatabase& database, BlobStore& blobs);

    // `deviceToken` is the caller's bearer token, empty when none was sent.
    QString handle(const QString& method, const QStringList& values, const QString& deviceToken);

private:
    using Handler = std::function<QString(SharingService&, const QStringList&, const QString& account)>;
    struct Method {
        Handler handler;
        int valueCount;
        bool needsAccount;
    };
    static const std::map<QString, Method>& methods();

    QString accountForToken(const QString& token);
    QString addAccount(const QStringList& values, const QString&);
    QString validateLogin(const QStringList& values, const QString&);
    QString registerFileCreator(const QStringList& values, const QString& account);
    QString prepareToPublish(const QStringList& values, const QString& account);
    QString parsePublishedFile(const QStringList& values, const QString& account);
    QString requestProjectFile(const QStringList& values, const QString& account);
    QString prepareToSendUpdate(const QStringList& values, const QString& account);
    QString parseUpdateFile(const QStringList& values, const QString& account);
    QString requestUpdatesFast(const QStringList& values, const QString& account);

    enum class Role { None, Participant, Owner };
    Role roleInProject(const QString& productionUUID, const QString& account);
    QString issueBlob(const QString& productionUUID, const QString& account);
    bool blobWasIssued(const QString& blobName, const QString& productionUUID, const QString& account);
    QString newDeviceFor(const QString& account);

    ServiceDatabase& database_;
    BlobStore& blobs_;
};

}  // namespace kestrix::service
