#include "FuzzInput.h"

#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTokenizer.h"

#include <vector>

// The reader of colouring schemes; a scheme it accepts then colours a few lines of its own
// text, as it would colour a file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const SchemeReadResult read = readSyntaxScheme(text);
    if (!read.scheme)
        return 0;
    const SyntaxTokenizer tokenizer(*read.scheme);
    std::vector<SyntaxRun> runs;
    const QByteArray sample = text.left(4096).toUtf8();
    int state = 0;
    for (const QByteArray &line : sample.split('\n'))
        state = tokenizer.tokenizeLine(state, line + '\n', runs);
    return 0;
}
