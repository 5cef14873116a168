#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix {

class RecordStore;
struct OutgoingBatch;
struct ServiceReply;
class ServiceClient;
class SqliteDatabase;

// A sharing step that failed; the message is the one to show. Waiting
// changes stay waiting and the file keeps every change applied so far.
class SyncFailure : public std::runtime_error {
public:
    explicit SyncFailure(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// Publishing a production, downloading a shared one and the two-way sync of
// change batches, over the service and blob storage.
class DataSharingSync {
public:
    struct Published {
        QString productionUUID;
        qint64 lastBatchID = 0;
    };
    struct Synced {
        int uploaded = 0;  // changes sent
        int applied = 0;   // changes applied here
        qint64 lastBatchID = 0;
    };

    // The two indicators: changes waiting here, batches waiting at the service.
    struct Indicators {
        int changesToUpload = 0;
        qint64 changesToDownload = 0;
    };

    DataSharingSync(ServiceClient& client, SqliteDatabase& db, RecordStore& store);

    // Registers the production, drops deleted rows and the change log, and
    // uploads a complete copy of the file.
    Published publishProject(const QString& temporaryFolder);
    // Sends every waiting change in batches (files and thumbnails beside
    // them, under blob names the service issued), then applies the batches of
    // the other copies.
    Synced uploadAndDownload();
    // Asks the service how many batches wait, downloading nothing. An unshared
    // production has neither indicator.
    Indicators checkForDataUpdates();
    // uploadFileToCloudServer: after the owner recorded accepted invitations
    // and synced, a consistent copy of the file (VACUUM INTO) becomes the one
    // new participants download, current to the last batch applied here.
    // Refused while changes wait here (the copy would hold unsent changes).
    void uploadFileToCloudServer(const QString& temporaryFolder);

    // Fetches a shared production into `path`. An existing file there is only
    // replaced by a complete copy that holds the expected production. Fetched
    // with an invited e-mail's account, the invitation is accepted and the
    // participant tied to the account in the copy.
    static Published downloadProject(ServiceClient& client, const QString& productionUUID, const QString& path);

private:
    int uploadBatches();
    bool sendAttachments(OutgoingBatch& batch, const ServiceReply& place, QString& error);
    QByteArray fetchAttachment(const QString& blobName);
    static void tieParticipantToAccount(SqliteDatabase& db, const ServiceReply& place);
    int downloadBatches();
    qint64 lastDownloaded();
    QString productionUUID();

    ServiceClient& client_;
    SqliteDatabase& db_;
    RecordStore& store_;
};

}  // namespace kestrix
