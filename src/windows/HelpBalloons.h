#pragma once

#include <QObject>

#include "rules/HelpTopics.h"

class QWidget;

namespace glifora {

// The help balloons of the main window's parts: for each request a new
// balloon owned by the window, with the topic's text, placed by the window's
// outer frame and the font list's width, shown modally and destroyed once
// closed.
class HelpBalloons : public QObject {
    Q_OBJECT
public:
    HelpBalloons(QWidget* owner, const QWidget* fontList);

    void setSpanish(bool spanish) { spanish_ = spanish; }
    void show(HelpTopic topic);

private:
    QWidget* owner_;
    const QWidget* fontList_;
    bool spanish_ = false;
};

}  // namespace glifora
