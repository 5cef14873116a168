#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix {

// The SOAP 1.2 messages the application and kestrix-server exchange. A request
// names its method by the method element, holds "asValue" with one "string"
// per value (the first the method's four-character code), each written in
// base64url; the reply's "<method>Result" element holds the base64url of a
// "|"-separated text whose field 0 is "SUCCESS" or "FAILURE".
class SoapEnvelope {
public:
    struct Request {
        QString method;
        QStringList values;  // without the code
    };

    static QByteArray request(const QString& method, const QStringList& values);
    // nullopt for anything but one well-formed request without a DTD whose
    // code matches its method.
    static std::optional<Request> parseRequest(const QByteArray& body);

    static QByteArray reply(const QString& method, const QString& text);
    // The reply's plain text; nullopt when the result element is missing.
    static std::optional<QString> parseReply(const QString& method, const QByteArray& body);

    // "|"-separated fields with each field's "|" and "\" escaped by "\".
    static QString joinFields(const QStringList& fields);
    static QStringList splitFields(const QString& text);

    static QString encodeValue(const QString& value);
    static std::optional<QString> decodeValue(const QString& value);
};

}  // namespace kestrix
