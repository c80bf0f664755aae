// The character search line's parser over any text, typed or pasted.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

#include "rules/SearchQuery.h"
#include "rules/SearchWords.h"

using namespace glifora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Half the inputs as UTF-8, half as raw UTF-16 units (lone surrogates too).
    QString line;
    if (in.ConsumeBool()) {
        line = QString::fromUtf8(in.ConsumeRemainingBytesAsString());
    } else {
        const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
        // Each pair of bytes becomes one UTF-16 unit, low byte first: 0x41 0x00 gives U+0041. An
        // odd last byte is dropped.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            line += QChar(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    const SearchQuery query = parseSearchQuery(line);
    // The line may hold lone surrogates, yet every code must be a Unicode scalar value: no
    // surrogate and nothing above 0x10FFFF.
    for (const char32_t c : query.codes) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            std::abort();
        // No code appears twice in the query.
        if (std::count(query.codes.begin(), query.codes.end(), c) != 1)
            std::abort();
    }
    if (query.words.size() > 16)
        std::abort();
    // Each word must already be a single search word: splitting it again gives back only itself.
    for (const QString& word : query.words)
        if (searchWords(word) != QStringList{word})
            std::abort();
    // blank holds exactly when the trimmed line is empty, and a blank query carries no words.
    if (query.blank != line.trimmed().isEmpty() || (query.blank && !query.words.isEmpty()))
        std::abort();
    return 0;
}
