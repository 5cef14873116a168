// libFuzzer target: any bytes through the FinalDraft reader.
#include <QByteArray>

#include "script/readers/FinalDraftReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kestrix::FinalDraftReader::read(bytes);
    return 0;
}
