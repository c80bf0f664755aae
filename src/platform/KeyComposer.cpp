/*
 * Key composer whose feed passes every key through and leaves text untouched; reset has nothing to
 * clear.
 */
#include "platform/KeyComposer.h"

namespace glifora {

struct KeyComposer::Impl {};

KeyComposer::KeyComposer(const QString&) : d(std::make_unique<Impl>()) {}
KeyComposer::~KeyComposer() = default;
KeyComposer::Result KeyComposer::feed(std::uint32_t, QString*) {
    return Result::Pass;
}
void KeyComposer::reset() {}

}  // namespace glifora
