/*
 * Helpers the request handlers share. run prepares, binds and executes a statement. success and
 * failure build reply text through SoapEnvelope::joinFields. newUuid and nowUtc supply lowercase
 * UUIDs and UTC timestamp text.
 */
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <stdexcept>

#include "sharing/SoapEnvelope.h"

namespace kestrix::service {

// Small helpers the request handlers share: bound statements and reply texts.
inline QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    query.prepare(sql);
    // Values bind to the ? placeholders in order, so the list must follow the statement's
    // placeholder order.
    for (const QVariant& value : values) query.addBindValue(value);
    // Every failed statement throws, and SharingService::handle turns that into one generic reply.
    if (!query.exec()) throw std::runtime_error("service database: statement failed");
    return query;
}

inline QString success(const QStringList& fields = {}) {
    // The first field is always SUCCESS, e.g. success({a, b}) joins SUCCESS, a and b.
    return SoapEnvelope::joinFields(QStringList{QStringLiteral("SUCCESS")} + fields);
}

inline QString failure(const char* code, const QString& reason) {
    return SoapEnvelope::joinFields({QStringLiteral("FAILURE"), QString::fromLatin1(code), reason});
}

// Lowercase and without braces, the form in which the service stores every UUID it compares.
inline QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

// Fixed-width, zero-padded text sorts in time order, which validateLogin relies on when it
// compares atUtc as strings.
inline QString nowUtc() { return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace kestrix::service
