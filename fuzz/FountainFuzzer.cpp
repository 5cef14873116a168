// libFuzzer target: any bytes through the Fountain reader.
#include <QByteArray>

#include "script/readers/FountainReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kestrix::FountainReader::read(bytes);
    return 0;
}
