/*
 * Opens libxkbregistry at run time with dlopen and fills a RegistryLibrary with its functions
 * through dlsym. registryLibrary does this on its first call, under the one-time initialisation of
 * function-local statics, and from then on returns the same table or null.
 */
#include "platform/xkb/RegistryLibrary.h"

#include <dlfcn.h>

namespace glifora {
namespace {

template <typename Function>
bool take(void* library, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(dlsym(library, name));
    // True when the symbol was found; otherwise the pointer is left null.
    return *function != nullptr;
}

bool load(RegistryLibrary* r) {
    // Its soname: the interface the header above describes. Kept loaded.
    void* library = dlopen("libxkbregistry.so.0", RTLD_NOW | RTLD_LOCAL);
    // The && chain stops at the first symbol the library lacks; pointers taken before it stay set,
    // but registryLibrary then returns null, so none of them is used.
    return library && take(library, "rxkb_context_new", &r->context_new) &&
           take(library, "rxkb_context_include_path_append", &r->context_include_path_append) &&
           take(library, "rxkb_context_parse", &r->context_parse) &&
           take(library, "rxkb_context_unref", &r->context_unref) &&
           take(library, "rxkb_layout_first", &r->layout_first) &&
           take(library, "rxkb_layout_next", &r->layout_next) &&
           take(library, "rxkb_layout_get_name", &r->layout_get_name) &&
           take(library, "rxkb_layout_get_variant", &r->layout_get_variant) &&
           take(library, "rxkb_layout_get_description", &r->layout_get_description) &&
           take(library, "rxkb_layout_get_iso639_first", &r->layout_get_iso639_first) &&
           take(library, "rxkb_iso639_code_get_code", &r->iso639_code_get_code) &&
           take(library, "rxkb_layout_get_iso3166_first", &r->layout_get_iso3166_first) &&
           take(library, "rxkb_iso3166_code_next", &r->iso3166_code_next) &&
           take(library, "rxkb_iso3166_code_get_code", &r->iso3166_code_get_code);
}

}  // namespace

const RegistryLibrary* registryLibrary() {
    static RegistryLibrary library{};
    static const bool loaded = load(&library);
    return loaded ? &library : nullptr;
}

}  // namespace glifora
