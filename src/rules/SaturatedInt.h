#pragma once

#include <QtGlobal>
#include <climits>

namespace glifora {

// A coordinate summed in 64 bits, held to the range of an int: placement
// for screen and window geometry of any size never overflows.
constexpr int saturatedInt(qint64 v) {
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

}  // namespace glifora
