#pragma once

#include <xkbcommon/xkbregistry.h>

namespace glifora {

// libxkbregistry, loaded at the first call: the registry is read through it
// only when its cache is missing or stale, so a start from the cache never
// maps it, nor the XML library beneath it (about 300 KiB resident).
struct RegistryLibrary {
    decltype(&rxkb_context_new) context_new;
    decltype(&rxkb_context_include_path_append) context_include_path_append;
    decltype(&rxkb_context_parse) context_parse;
    decltype(&rxkb_context_unref) context_unref;
    decltype(&rxkb_layout_first) layout_first;
    decltype(&rxkb_layout_next) layout_next;
    decltype(&rxkb_layout_get_name) layout_get_name;
    decltype(&rxkb_layout_get_variant) layout_get_variant;
    decltype(&rxkb_layout_get_description) layout_get_description;
    decltype(&rxkb_layout_get_iso639_first) layout_get_iso639_first;
    decltype(&rxkb_iso639_code_get_code) iso639_code_get_code;
    decltype(&rxkb_layout_get_iso3166_first) layout_get_iso3166_first;
    decltype(&rxkb_iso3166_code_next) iso3166_code_next;
    decltype(&rxkb_iso3166_code_get_code) iso3166_code_get_code;
};

// The library's functions; null when it cannot be loaded or lacks one.
const RegistryLibrary* registryLibrary();

}  // namespace glifora
