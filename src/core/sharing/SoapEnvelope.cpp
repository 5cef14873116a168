/*
 * Builds and reads the SOAP 1.2 requests and replies exchanged by the application and the server.
 * Every value goes out through encodeValue as base64url of its UTF-8 and comes back through
 * decodeValue, which fails on bad base64 or bad UTF-8. request and reply share one envelope
 * writer. joinFields and splitFields pack several fields into the single text of a reply.
 */
#include "sharing/SoapEnvelope.h"

#include <QStringDecoder>
#include <functional>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kestrix {

namespace {

const QString kSoapNamespace = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kServiceNamespace = QStringLiteral("urn:kestrix:CompanyService.asmx");

// The caller's body is written inside Envelope and Body with the service namespace as default,
// then the two end elements close Body and Envelope.
QByteArray envelope(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    writer.writeNamespace(kSoapNamespace, QStringLiteral("soap12"));
    writer.writeStartElement(kSoapNamespace, QStringLiteral("Envelope"));
    writer.writeStartElement(kSoapNamespace, QStringLiteral("Body"));
    writer.writeDefaultNamespace(kServiceNamespace);
    body(writer);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

}  // namespace

QString SoapEnvelope::encodeValue(const QString& value) {
    // Base64url without padding keeps every value free of XML-special characters and of "=", e.g.
    // "ab" becomes YWI.
    return QString::fromLatin1(value.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QString> SoapEnvelope::decodeValue(const QString& value) {
    const auto decoded = QByteArray::fromBase64Encoding(
        value.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    // A stateless decoder sees the whole byte array in one call, so an incomplete UTF-8 sequence
    // at the end is reported as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(decoded.decoded);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

QByteArray SoapEnvelope::request(const QString& method, const QStringList& values) {
    return envelope([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(kServiceNamespace, method);
        writer.writeStartElement(kServiceNamespace, QStringLiteral("asValue"));
        // The code is the method name's first four characters, which parseRequest checks against
        // the method element.
        writer.writeTextElement(kServiceNamespace, QStringLiteral("string"), encodeValue(method.left(4)));
        for (const QString& value : values)
            writer.writeTextElement(kServiceNamespace, QStringLiteral("string"), encodeValue(value));
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

std::optional<SoapEnvelope::Request> SoapEnvelope::parseRequest(const QByteArray& body) {
    QXmlStreamReader reader(body);
    Request request;
    QStringList strings;
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // DTDs and entity references are refused outright, so a request cannot define entities of
        // its own.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) return std::nullopt;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 1 is Envelope, 2 Body, 3 the method element, 4 asValue and 5 each string; a
            // second element at depth 3 means two methods and is refused.
            if (depth == 3) {
                if (!request.method.isEmpty()) return std::nullopt;
                request.method = reader.name().toString();
            } else if (depth == 5 && reader.name() == QLatin1String("string")) {
                const auto value = decodeValue(reader.readElementText());
                if (!value) return std::nullopt;
                strings << *value;
                // readElementText consumes the string's end element, so no EndElement token
                // arrives for it and depth is lowered here instead.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // The first string must equal the method's code, e.g. method GetProjectList needs GetP; it is
    // then removed, so values holds only the caller's fields.
    if (reader.hasError() || request.method.isEmpty() || strings.isEmpty() || strings.first() != request.method.left(4))
        return std::nullopt;
    strings.removeFirst();
    request.values = strings;
    return request;
}

QByteArray SoapEnvelope::reply(const QString& method, const QString& text) {
    return envelope([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(kServiceNamespace, method + QStringLiteral("Response"));
        writer.writeTextElement(kServiceNamespace, method + QStringLiteral("Result"), encodeValue(text));
        writer.writeEndElement();
    });
}

std::optional<QString> SoapEnvelope::parseReply(const QString& method, const QByteArray& body) {
    QXmlStreamReader reader(body);
    const QString result = method + QStringLiteral("Result");
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD) return std::nullopt;
        // Takes the first element named "<method>Result" at any depth in the body.
        if (token == QXmlStreamReader::StartElement && reader.name() == result)
            return decodeValue(reader.readElementText());
    }
    return std::nullopt;
}

QString SoapEnvelope::joinFields(const QStringList& fields) {
    QStringList escaped;
    for (QString field : fields)
        escaped << field.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return escaped.join(QLatin1Char('|'));
}

QStringList SoapEnvelope::splitFields(const QString& text) {
    // Starts with one empty field, so empty text yields one empty field and each unescaped bar
    // opens the next one; a lone backslash at the very end is kept as itself.
    QStringList fields{QString()};
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) fields.last() += text[++i];
        else if (c == QLatin1Char('|')) fields << QString();
        else fields.last() += c;
    }
    return fields;
}

}  // namespace kestrix
