// libFuzzer target: any bytes through the Screenwriter reader.
#include <QByteArray>

#include "script/readers/ScreenwriterReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kestrix::ScreenwriterReader::read(bytes);
    return 0;
}
