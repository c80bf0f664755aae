// The status bar's tab rule on any text: the parts put back together give
// the text, and neither part holds a tab.
#include <cstdlib>

#include "rules/StatusText.h"

using namespace glifora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data),
                                            static_cast<qsizetype>(size / 2));
    const StatusParts p = statusParts(text);
    const QChar tab(u'\t');
    if (p.left.contains(tab) || p.centre.contains(tab) || p.centred != text.contains(tab))
        std::abort();
    const qsizetype whole = p.left.size() + (p.centred ? 1 + p.centre.size() : 0);
    if (whole != text.size() || !text.startsWith(p.left))
        std::abort();
    spokenStatus(text);
    return 0;
}
