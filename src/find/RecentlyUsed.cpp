/*
 * Keeps the recent list through two replaceable functions: read_ is called at the first entries()
 * after construction or setStorage(), write_ after each change. record() accepts only what
 * RecentCharacters::isEntry allows, builds the new list with RecentCharacters::with, and when it
 * differs emits changed and then saved with the write's result.
 */
#include "find/RecentlyUsed.h"

#include <QSettings>

#include "rules/RecentCharacters.h"

namespace glifora {
namespace {

const QString kKey = QStringLiteral("FindWindow/Recent");

}  // namespace

RecentlyUsed::RecentlyUsed(Read read, Write write) {
    setStorage(std::move(read), std::move(write));
}

RecentlyUsed& RecentlyUsed::instance() {
    static RecentlyUsed list;
    return list;
}

void RecentlyUsed::add(const QString& entry) {
    instance().record(entry);
}

void RecentlyUsed::setStorage(Read read, Write write) {
    read_ = read ? std::move(read) : Read([] { return QSettings().value(kKey); });
    write_ = write ? std::move(write) : Write([](const QString& text) {
        QSettings settings;
        settings.setValue(kKey, text);
        settings.sync();
        // sync() first, so the status reflects this write.
        return settings.status() == QSettings::NoError;
    });
    // The next entries() reads from the new storage.
    loaded_ = false;
}

const QStringList& RecentlyUsed::entries() {
    if (!loaded_) {
        entries_ = RecentCharacters::fromValue(read_());
        loaded_ = true;
    }
    return entries_;
}

void RecentlyUsed::record(const QString& entry) {
    if (!RecentCharacters::isEntry(entry))
        return;
    const QStringList now = RecentCharacters::with(entries(), entry);
    // An unchanged list writes nothing and emits nothing.
    if (now == entries_)
        return;
    entries_ = now;
    Q_EMIT changed();
    Q_EMIT saved(write_(RecentCharacters::toText(entries_)));
}

}  // namespace glifora
