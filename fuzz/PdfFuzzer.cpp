// libFuzzer target: any bytes through the PDF reader, with a password for
// locked files.
#include <QByteArray>

#include "script/readers/PdfScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kestrix::ScriptReadOptions options;
    options.password = QStringLiteral("password");
    kestrix::PdfScriptReader::readData(bytes, options);
    return 0;
}
