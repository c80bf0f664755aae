#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace glifora {

// The characters and sequences last copied or gathered, most recent first,
// at most forty, kept between runs in the settings (FindWindow/Recent). Read
// at the first question, written at each addition.
class RecentlyUsed : public QObject {
    Q_OBJECT
public:
    // Reads the kept value; writes the text, saying whether it was kept.
    using Read = std::function<QVariant()>;
    using Write = std::function<bool(const QString&)>;

    // The settings through QSettings, unless set otherwise.
    RecentlyUsed(Read read = {}, Write write = {});

    // The program's own list.
    static RecentlyUsed& instance();
    // Records a use in the program's list: a character or a sequence
    // copied or gathered. What is no character (empty, a control) is left
    // out.
    static void add(const QString& entry);

    // Where the list is kept (the settings' own way of writing, with its
    // lock); the list is read again from there at the next question.
    void setStorage(Read read, Write write);
    void record(const QString& entry);
    const QStringList& entries();

Q_SIGNALS:
    void changed();
    // An addition was written to the settings, or could not be.
    void saved(bool saved);

private:
    Read read_;
    Write write_;
    bool loaded_ = false;
    QStringList entries_;
};

}  // namespace glifora
