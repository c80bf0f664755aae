#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

#include "platform/KeyboardLayout.h"

namespace glifora {

// The X server's keymap and active group. It is read once and kept: when
// the program runs on Qt's X11 platform it shares Qt's connection and reads
// again only after the server reports a new keymap (XKB events); a new group
// needs no read at all. On any other Qt platform it keeps a connection of its
// own, which reports nothing, and reads at every call. layout() may be
// called on another thread than the one Qt's events arrive on, by one thread
// at a time.
class LiveKeyboard : public QAbstractNativeEventFilter {
public:
    LiveKeyboard();
    ~LiveKeyboard() override;
    LiveKeyboard(const LiveKeyboard&) = delete;
    LiveKeyboard& operator=(const LiveKeyboard&) = delete;

    // Null when no X server with the XKB extension answers, or when it
    // answers and its keymap could not be read (serverAnswers tells which).
    std::shared_ptr<const KeyboardLayout> layout();
    bool serverAnswers();
    // How many times the keymap was read from the server; each read costs a
    // few round trips.
    int keymapReads() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace glifora
