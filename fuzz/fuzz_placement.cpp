// The preview's and the balloons' placement for any screen, pointer and
// window geometry, each corner any signed 32-bit value; the one window rule
// for any geometry a desktop may have.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "rules/HelpTopics.h"
#include "rules/PreviewPlacement.h"
#include "rules/WindowPlacement.h"

using namespace glifora;

namespace {

QRect anyRect(FuzzedDataProvider& in) {
    const int x1 = in.ConsumeIntegral<int>(), y1 = in.ConsumeIntegral<int>();
    const int x2 = in.ConsumeIntegral<int>(), y2 = in.ConsumeIntegral<int>();
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

qint64 clamped(qint64 v) {
    return std::clamp<qint64>(v, INT_MIN, INT_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QPoint pointer(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    const QSize screen(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    const QSize outer(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    const QPoint at = previewPosition(pointer, screen, outer);
    // Never past the screen's right or bottom edge, as far as an int goes.
    if (at.x() > clamped(qint64(screen.width()) - outer.width()) ||
        at.y() > clamped(qint64(screen.height()) - outer.height()))
        std::abort();

    const auto topic = static_cast<HelpTopic>(in.ConsumeIntegralInRange<int>(1, 7));
    const QRect main = anyRect(in);
    const int listWidth = in.ConsumeIntegral<int>();
    const QRect created = anyRect(in);
    const QRect b = balloonPlacement(topic, main, listWidth, created);
    if (topic == HelpTopic::Table && b.left() != created.left())
        std::abort();

    // The one window rule on any geometry a desktop may have (coordinates
    // and sizes within 2^20 pixels): what it places lies whole in the room.
    const auto coordinate = [&in] { return in.ConsumeIntegralInRange<int>(-(1 << 20), 1 << 20); };
    const auto length = [&in] { return in.ConsumeIntegralInRange<int>(1, 1 << 20); };
    const QRect room(coordinate(), coordinate(), length(), length());
    const QRect frame(coordinate(), coordinate(), length(), length());
    const QSize window(length(), length());
    const QPoint pointer2(coordinate(), coordinate());
    for (const QRect& placed :
         {wholeInside(frame, room), besidePlace(room, frame, window, 8),
          previewPlace(pointer2, room, window.boundedTo(room.size()), {frame}),
          savedPlace({room}, frame, 0)})
        if (!room.contains(placed))
            std::abort();
    return 0;
}
