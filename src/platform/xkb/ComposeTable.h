#pragma once

// The compose table of dead keys and Compose sequences, shared by the
// key-press composer and the key sequences of a layout.

#include <xkbcommon/xkbcommon-compose.h>

#include <QByteArray>
#include <memory>

namespace glifora {

// The locale whose compose table the user expects: LC_ALL, LC_CTYPE, LANG;
// "C" when none is set.
QByteArray userComposeLocale();

// The compose table of a locale (the user's when empty). A locale without a
// table of its own (or not installed) gets the C table, which still has the
// dead keys. Null when no table loads. Parsing a table takes some 10 ms, so
// each locale's table is loaded once and kept for the process.
std::shared_ptr<xkb_compose_table> composeTable(const QByteArray& locale = {});

struct ComposeStateDeleter {
    void operator()(xkb_compose_state* state) const;
};
using ComposeState = std::unique_ptr<xkb_compose_state, ComposeStateDeleter>;

// A fresh compose state over a table; null for a null table. xkbcommon's
// reference counts are not atomic: states of the shared table are made and
// dropped under the same lock as the table itself.
ComposeState newComposeState(const std::shared_ptr<xkb_compose_table>& table);

}  // namespace glifora
