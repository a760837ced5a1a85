/*
 * Builds the tokenizers once, splits the raw bytes into lines and tokenizes each line with every
 * tokenizer.
 */
#include "FuzzInput.h"

#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTokenizer.h"

#include <vector>

// Every built-in colouring scheme over the input's lines, each line starting in the state the
// one before ended in, as the editor colours a file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Because this is static, the schemes load once per fuzzing process, and a scheme that fails
    // to load is skipped.
    static const std::vector<SyntaxTokenizer> tokenizers = [] {
        std::vector<SyntaxTokenizer> made;
        for (int scheme = 0; scheme <= 2; ++scheme) {
            const SchemeReadResult read = loadSyntaxScheme(0, scheme);
            if (read.scheme)
                made.emplace_back(*read.scheme);
        }
        return made;
    }();
    const QByteArrayView bytes = fuzzBytes(data, size);
    std::vector<SyntaxRun> runs;
    for (const SyntaxTokenizer &tokenizer : tokenizers) {
        int state = 0;
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
                ++end;
            // The line break stays part of the line: CRLF takes two bytes and a lone CR or LF
            // takes one, so "a\r\nb" gives "a\r\n" and then "b".
            if (end < bytes.size())
                end += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
                           ? 2
                           : 1;
            state = tokenizer.tokenizeLine(state, bytes.sliced(start, end - start), runs);
            (void)SyntaxTokenizer::innermostRule(state);
            start = end;
        }
    }
    return 0;
}
