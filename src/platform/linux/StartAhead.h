#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <future>

namespace glifora {

// What the start asks first of the X server and of fontconfig, asked on a
// thread of its own from construction on, while Qt starts: whether the X
// display answers, then (when it does, or when none is wanted) fontconfig's
// start and the families it draws for some family names. Make it before the
// application object.
class StartAhead {
public:
    // checkDisplay: whether the X display is asked first.
    StartAhead(bool checkDisplay, const QStringList& familyNames);
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Whether the X display answers, the reason in *why when not; waits for
    // that answer alone. True when it was not asked.
    bool displayReachable(QString* why);
    // The families, once: family name -> family drawn for it, empty when
    // fontconfig knows none. For LinuxPlatform's first answers.
    std::future<QHash<QString, QString>> takeFamilies();

private:
    std::promise<QString> displayProblem_;  // empty when it answers
    std::future<QString> displayAnswer_;
    std::future<QHash<QString, QString>> families_;
};

}  // namespace glifora
