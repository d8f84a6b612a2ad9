// AMF 3 as the local store's purchase journal holds it: any bytes decode to a value or an error,
// a decoded value converts to JSON within its bound, and what the encoder writes of it reads back
// to the same bytes.

#include "FuzzSupport.h"

#include "core/amf/AmfDecoder.h"
#include "core/amf/AmfEncoder.h"
#include "core/amf/AmfJson.h"
#include "core/records/TransactionProcessingRecord.h"

#include <cstdio>
#include <cstdlib>

using namespace caldmere;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const std::optional<AmfValue> value = AmfDecoder::decode(input);
    if (value) {
        (void)amfToJson(*value);
        if (const std::optional<QByteArray> written = AmfEncoder::encode(*value)) {
            QString error;
            const std::optional<AmfValue> again = AmfDecoder::decode(*written, &error);
            if (!again) {
                std::fprintf(stderr, "what the encoder wrote does not decode: %s\n", qPrintable(error));
                std::abort();
            }
            if (AmfEncoder::encode(*again) != written) {
                std::fprintf(stderr, "a value written, read and written again changed\n");
                std::abort();
            }
        }
    }
    // The journal reads the same bytes with its aliases and record members.
    (void)TransactionProcessingRecord::decodeList(input, {QStringLiteral("com.example.Purchase")});
    return 0;
}
