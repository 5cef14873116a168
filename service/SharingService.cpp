#include "SharingService.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

#include "PasswordHasher.h"
#include "sharing/BatchCodec.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/BatchValidator.h"
#include "sharing/ColumnValueParser.h"
#include "sharing/ServiceMethods.h"
#include "sharing/SoapEnvelope.h"

namespace kestrix::service {

namespace sm = service_methods;

namespace {

constexpr int kMaxFailedLogins = 5;
constexpr int kBatchesPerReply = 50;

QString success(const QStringList& fields = {}) { return SoapEnvelope::joinFields(QStringList{QStringLiteral("SUCCESS")} + fields); }
QString failure(const char* code, const QString& reason) {
    return SoapEnvelope::joinFields({QStringLiteral("FAILURE"), QString::fromLatin1(code), reason});
}
QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) throw std::runtime_error("service database: statement failed");
    return query;
}

QString nowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

}  // namespace

SharingService::SharingService(ServiceDatabase& database, BlobStore& blobs) : database_(database), blobs_(blobs) {}

const std::map<QString, SharingService::Method>& SharingService::methods() {
    static const std::map<QString, Method> table = {
        {QLatin1String(sm::kAddAccount), {&SharingService::addAccount, 8, false}},
        {QLatin1String(sm::kValidateLogin), {&SharingService::validateLogin, 2, false}},
        {QLatin1String(sm::kRegisterFileCreator), {&SharingService::registerFileCreator, 2, true}},
        {QLatin1String(sm::kPrepareToPublish), {&SharingService::prepareToPublish, 1, true}},
        {QLatin1String(sm::kParsePublishedFile), {&SharingService::parsePublishedFile, 2, true}},
        {QLatin1String(sm::kRequestProjectFile), {&SharingService::requestProjectFile, 1, true}},
        {QLatin1String(sm::kPrepareToSendUpdate), {&SharingService::prepareToSendUpdate, 1, true}},
        {QLatin1String(sm::kParseUpdateFile), {&SharingService::parseUpdateFile, 3, true}},
        {QLatin1String(sm::kRequestUpdatesFast), {&SharingService::requestUpdatesFast, 2, true}},
    };
    return table;
}

QString SharingService::handle(const QString& method, const QStringList& values, const QString& deviceToken) {
    const auto found = methods().find(method);
    if (found == methods().end()) return failure(sm::kBadRequest, QStringLiteral("unknown request"));
    if (values.size() != found->second.valueCount) return failure(sm::kBadRequest, QStringLiteral("wrong number of values"));
    QString account;
    if (found->second.needsAccount) {
        account = accountForToken(deviceToken);
        if (account.isEmpty()) return failure(sm::kNotAllowed, QStringLiteral("not logged in"));
    }
    try {
        return found->second.handler(*this, values, account);
    } catch (const std::exception&) {
        return failure(sm::kBadRequest, QStringLiteral("the service could not complete the request"));
    }
}

QString SharingService::accountForToken(const QString& token) {
    if (token.isEmpty()) return {};
    QSqlQuery query = run(database_.connection(), QStringLiteral("SELECT accountUUID FROM tblDevice WHERE tokenHash = ?"),
                          {PasswordHasher::tokenHash(token)});
    return query.next() ? query.value(0).toString() : QString();
}

QString SharingService::newDeviceFor(const QString& account) {
    const QString token = PasswordHasher::newDeviceToken();
    run(database_.connection(), QStringLiteral("INSERT INTO tblDevice (tokenHash, accountUUID) VALUES (?, ?)"),
        {PasswordHasher::tokenHash(token), account});
    return token;
}

// login, password, first name, last name, phone, email, secret hint, secret answer
QString SharingService::addAccount(const QStringList& v, const QString&) {
    if (v[0].size() < 4) return failure(sm::kBadRequest, QStringLiteral("The Username cannot be blank and must be at least four characters."));
    if (v[1].size() < 6) return failure(sm::kBadRequest, QStringLiteral("The Password cannot be blank and must be at least six characters."));
    if (v[5].trimmed().isEmpty()) return failure(sm::kBadRequest, QStringLiteral("The email address cannot be blank."));
    if (v[4].trimmed().isEmpty()) return failure(sm::kBadRequest, QStringLiteral("The phone number cannot be blank."));
    const QSqlDatabase db = database_.connection();
    if (run(db, QStringLiteral("SELECT 1 FROM tblAccount WHERE lower(login) = lower(?)"), {v[0]}).next())
        return failure(sm::kLoginInUse, QStringLiteral("The username is already in use."));
    if (run(db, QStringLiteral("SELECT 1 FROM tblAccount WHERE lower(email) = lower(?)"), {v[5]}).next())
        return failure(sm::kEmailInUse, QStringLiteral("An account already exists for that email address."));
    const QString account = newUuid();
    run(db, QStringLiteral("INSERT INTO tblAccount (accountUUID, login, passwordHash, firstName, lastName, phone, email, "
                           "secretHint, secretAnswerHash) VALUES (?,?,?,?,?,?,?,?,?)"),
        {account, v[0], PasswordHasher::hash(v[1]), v[2], v[3], v[4], v[5], v[6], PasswordHasher::hash(v[7])});
    return success({account, newDeviceFor(account)});
}

// login, password. Failed attempts are counted per login; after five within
// a quarter of an hour the login waits.
QString SharingService::validateLogin(const QStringList& v, const QString&) {
    const QSqlDatabase db = database_.connection();
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tblLoginFailure (login TEXT NOT NULL, atUtc TEXT NOT NULL)"), {});
    const QString since = QDateTime::currentDateTimeUtc().addSecs(-15 * 60).toString(Qt::ISODate);
    QSqlQuery failures = run(db, QStringLiteral("SELECT COUNT(*) FROM tblLoginFailure WHERE lower(login) = lower(?) AND atUtc > ?"),
                             {v[0], since});
    if (failures.next() && failures.value(0).toInt() >= kMaxFailedLogins)
        return failure(sm::kTooManyAttempts, QStringLiteral("Too many failed log-ins; try again later."));
    QSqlQuery query = run(db, QStringLiteral("SELECT accountUUID, passwordHash FROM tblAccount WHERE lower(login) = lower(?)"), {v[0]});
    if (query.next() && PasswordHasher::verify(v[1], query.value(1).toString())) {
        const QString account = query.value(0).toString();
        return success({account, newDeviceFor(account)});
    }
    run(db, QStringLiteral("INSERT INTO tblLoginFailure (login, atUtc) VALUES (?, ?)"), {v[0], nowUtc()});
    return failure(sm::kNotAllowed, QStringLiteral("Log in failed."));
}

SharingService::Role SharingService::roleInProject(const QString& productionUUID, const QString& account) {
    QSqlQuery query = run(database_.connection(), QStringLiteral("SELECT ownerAccountUUID FROM tblProject WHERE productionUUID = ?"),
                          {productionUUID});
    if (!query.next()) return Role::None;
    // Invited participants join the owner here once invitations are kept.
    return query.value(0).toString() == account ? Role::Owner : Role::None;
}

QString SharingService::issueBlob(const QString& productionUUID, const QString& account) {
    const QString blobName = productionUUID + QLatin1Char('/') + newUuid();
    run(database_.connection(), QStringLiteral("INSERT INTO tblIssuedBlob (blobName, productionUUID, accountUUID) VALUES (?,?,?)"),
        {blobName, productionUUID, account});
    return blobName;
}

bool SharingService::blobWasIssued(const QString& blobName, const QString& productionUUID, const QString& account) {
    return run(database_.connection(),
               QStringLiteral("SELECT 1 FROM tblIssuedBlob WHERE blobName = ? AND productionUUID = ? AND accountUUID = ?"),
               {blobName, productionUUID, account})
        .next();
}

// production UUID, title
QString SharingService::registerFileCreator(const QStringList& v, const QString& account) {
    if (!ColumnValueParser::isUuid(v[0])) return failure(sm::kBadRequest, QStringLiteral("not a production UUID"));
    const QSqlDatabase db = database_.connection();
    QSqlQuery owner = run(db, QStringLiteral("SELECT ownerAccountUUID FROM tblProject WHERE productionUUID = ?"), {v[0]});
    if (owner.next()) {
        if (owner.value(0).toString() != account) return failure(sm::kNotAllowed, QStringLiteral("The project belongs to another account."));
        run(db, QStringLiteral("UPDATE tblProject SET title = ? WHERE productionUUID = ?"), {v[1], v[0]});
    } else {
        run(db, QStringLiteral("INSERT INTO tblProject (productionUUID, title, ownerAccountUUID) VALUES (?,?,?)"),
            {v[0].toLower(), v[1], account});
    }
    return success();
}

// production UUID: a place for the whole file
QString SharingService::prepareToPublish(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) != Role::Owner) return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner publishes it."));
    const QString blobName = issueBlob(v[0], account);
    return success({blobs_.uploadUrl(blobName), blobName});
}

// production UUID, blob name: the file is in place
QString SharingService::parsePublishedFile(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) != Role::Owner) return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner publishes it."));
    if (!blobWasIssued(v[1], v[0], account)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    const QSqlDatabase db = database_.connection();
    run(db, QStringLiteral("UPDATE tblProject SET fileBlobName = ?, publishedBatchID = lastBatchID WHERE productionUUID = ?"), {v[1], v[0]});
    QSqlQuery last = run(db, QStringLiteral("SELECT lastBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
    return success({last.next() ? last.value(0).toString() : QStringLiteral("0")});
}

// production UUID: where to fetch the whole file, and the batch it is current to
QString SharingService::requestProjectFile(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) == Role::None) return failure(sm::kNotAllowed, QStringLiteral("You are not a participant of this project."));
    QSqlQuery project = run(database_.connection(),
                            QStringLiteral("SELECT fileBlobName, publishedBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
    if (!project.next() || project.value(0).toString().isEmpty())
        return failure(sm::kProjectNotShared, QStringLiteral("The project has not been published."));
    return success({blobs_.downloadUrl(project.value(0).toString()), project.value(1).toString()});
}

// production UUID: a place for one batch
QString SharingService::prepareToSendUpdate(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) == Role::None) return failure(sm::kProjectNotShared, QStringLiteral("The project is no longer shared."));
    const QString blobName = issueBlob(v[0], account);
    return success({blobs_.uploadUrl(blobName), blobName});
}

// production UUID, batch UUID, blob name: the batch is checked whole and numbered
QString SharingService::parseUpdateFile(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) == Role::None) return failure(sm::kProjectNotShared, QStringLiteral("The project is no longer shared."));
    if (!ColumnValueParser::isUuid(v[1])) return failure(sm::kBadRequest, QStringLiteral("not a batch UUID"));
    QSqlDatabase db = database_.connection();
    QSqlQuery repeated = run(db, QStringLiteral("SELECT batchNumber FROM tblBatch WHERE productionUUID = ? AND batchUUID = ?"), {v[0], v[1]});
    if (repeated.next()) return success({repeated.value(0).toString()});
    if (!blobWasIssued(v[2], v[0], account)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    const auto text = blobs_.read(v[2], qint64(batch_limits::kMaxBatchBytes));
    if (!text) return failure(sm::kBatchRefused, QStringLiteral("the batch file is missing or too large"));
    try {
        BatchValidator::validate(BatchCodec::decode(*text));
    } catch (const BatchError& error) {
        return failure(sm::kBatchRefused, error.message());
    }
    // The project row's update takes its lock: batches are numbered one at a time.
    db.transaction();
    try {
        run(db, QStringLiteral("UPDATE tblProject SET lastBatchID = lastBatchID + 1 WHERE productionUUID = ?"), {v[0]});
        QSqlQuery number = run(db, QStringLiteral("SELECT lastBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
        number.next();
        const qint64 batchNumber = number.value(0).toLongLong();
        run(db, QStringLiteral("INSERT INTO tblBatch (productionUUID, batchNumber, batchUUID, blobName, accountUUID) VALUES (?,?,?,?,?)"),
            {v[0], batchNumber, v[1], v[2], account});
        db.commit();
        return success({QString::number(batchNumber)});
    } catch (...) {
        db.rollback();
        throw;
    }
}

// production UUID, last downloaded batch number: the batches after it
QString SharingService::requestUpdatesFast(const QStringList& v, const QString& account) {
    if (roleInProject(v[0], account) == Role::None) return failure(sm::kProjectNotShared, QStringLiteral("The project is no longer shared."));
    bool ok = false;
    const qint64 after = v[1].toLongLong(&ok);
    if (!ok) return failure(sm::kBadRequest, QStringLiteral("not a batch number"));
    QSqlQuery batches = run(database_.connection(),
                            QStringLiteral("SELECT batchNumber, blobName FROM tblBatch WHERE productionUUID = ? AND batchNumber > ? "
                                           "ORDER BY batchNumber LIMIT %1").arg(kBatchesPerReply),
                            {v[0], after});
    QStringList fields;
    while (batches.next()) fields << batches.value(0).toString() << blobs_.downloadUrl(batches.value(1).toString());
    if (fields.isEmpty()) return success({QLatin1String(sm::kNothingToDownload)});
    return success(fields);
}

}  // namespace kestrix::service
