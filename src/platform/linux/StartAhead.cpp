/*
 * Asks the start's slow questions on one async thread begun in the constructor. The display check
 * fulfils a promise first, so displayReachable can answer before the font lookups end. The font
 * lookups run later in the same task and come back through the families future.
 */
#include "platform/linux/StartAhead.h"

#include "platform/DisplayCheck.h"
#include "platform/linux/FontCatalog.h"

namespace glifora {

StartAhead::StartAhead(bool checkDisplay, const QStringList& familyNames)
    : displayAnswer_(displayProblem_.get_future()) {
    families_ = std::async(std::launch::async, [this, checkDisplay, familyNames] {
        QString why;
        const bool reachable = !checkDisplay || xDisplayReachable(&why);
        displayProblem_.set_value(reachable ? QString() : why);
        // Without a display the program ends at once: nothing else to ask.
        QHash<QString, QString> families;
        if (reachable) {
            for (const QString& name : familyNames) families.insert(name, fontconfigMatch(name));
        }
        return families;
    });
}

// The task captures this, so the destructor waits for it to end before the members go; once
// takeFamilies has moved the future out, there is nothing left to wait on here.
StartAhead::~StartAhead() {
    if (families_.valid())
        families_.wait();
}

bool StartAhead::displayReachable(QString* why) {
    if (!displayAnswer_.valid())
        return true;
    const QString problem = displayAnswer_.get();
    if (why)
        *why = problem;
    return problem.isEmpty();
}

std::future<QHash<QString, QString>> StartAhead::takeFamilies() {
    return std::move(families_);
}

}  // namespace glifora
