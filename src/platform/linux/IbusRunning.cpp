// Whether IBus runs, from what its daemon publishes.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/RouteKeymaps.h"

namespace glifora {
namespace {

bool alive(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// An address file's IBUS_ADDRESS and IBUS_DAEMON_PID lines.
struct Published {
    QByteArray address;
    qint64 pid = 0;
};

Published readAddressFile(const QString& path) {
    Published p;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return p;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("IBUS_ADDRESS="))
            p.address = line.mid(13).trimmed();
        else if (line.startsWith("IBUS_DAEMON_PID="))
            p.pid = line.mid(16).trimmed().toLongLong();
    }
    return p;
}

QString busFolder() {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString base = !config.isEmpty() ? QFile::decodeName(config)
                                           : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/ibus/bus");
}

}  // namespace

bool ibusRunning() {
    const QByteArray wanted = qgetenv("IBUS_ADDRESS");
    const QDir bus(busFolder());
    for (const QString& name : bus.entryList(QDir::Files)) {
        const Published p = readAddressFile(bus.filePath(name));
        if (p.address.isEmpty() || (!wanted.isEmpty() && p.address != wanted))
            continue;
        if (alive(p.pid))
            return true;
    }
    // An address of its own with no file to name its daemon: a socket
    // that still exists stands for it.
    if (wanted.startsWith("unix:path=")) {
        const QByteArray path = wanted.mid(10).split(',').first();
        return QFile::exists(QFile::decodeName(path));
    }
    return false;
}

}  // namespace glifora
