#include "FuzzInput.h"

#include "document/TextCodec.h"

// The choice of an encoding from a file's bytes, then decoding in every encoding there is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    (void)decideEncoding(bytes, u"@xvm.xc", TextReadOptions{});
    (void)decideEncoding(bytes, u"battle.xml", TextReadOptions{xeUTF8, false});
    const QByteArray owned = bytes.toByteArray();
    for (const TXCEncoding encoding : {xeANSI, xeUTF8, xeUnicode}) {
        const DecodedText decoded = decodeText(owned, encoding);
        (void)firstLineBreak(decoded.text);
    }
    return 0;
}
