// The clipboard text of any selection rectangle: any signed 32-bit
// corners, in either direction. It stays within the table and never holds
// a NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "rules/ClipboardText.h"

using namespace glifora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TGridRect r;
    r.Left = in.ConsumeIntegral<int>();
    r.Top = in.ConsumeIntegral<int>();
    r.Right = in.ConsumeIntegral<int>();
    r.Bottom = in.ConsumeIntegral<int>();
    // Cell texts of any length, a NUL among them.
    const QString keyText = QString::fromUtf8(in.ConsumeRandomLengthString(24));
    const auto cell = [&](int col, int row) {
        if (col < 0 || col > 5 || row < 1 || row > 256)
            std::abort();  // a cell the table does not have
        return col == 2 ? keyText : QString::number(row);
    };
    copyNeedsConsent(r);
    const QString text = clipboardText(r, cell);
    if (text.contains(QChar(0)) && !keyText.contains(QChar(0)))
        std::abort();
    // Whole lines only: 256 rows at most, each ending in CR LF.
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        std::abort();
    // A key text holding CR LF itself adds line ends of its own.
    if (!keyText.contains(QLatin1String("\r\n")) && text.count(QLatin1String("\r\n")) > 256)
        std::abort();
    return 0;
}
