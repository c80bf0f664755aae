#include "windows/HelpBalloons.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>

#include "rules/WindowPlacement.h"
#include "widgets/OnScreen.h"
#include "windows/UnidadAyuda.h"

namespace glifora {

HelpBalloons::HelpBalloons(QWidget* owner, const QWidget* fontList)
    : QObject(owner), owner_(owner), fontList_(fontList) {}

void HelpBalloons::show(HelpTopic topic) {
    QPointer<TForm2> balloon = new TForm2(owner_);
    balloon->controls().Label1->setText(helpText(topic, spanish_));
    const QRect place = balloonPlacement(topic, owner_->frameGeometry(), fontList_->width(),
                                         balloon->frameGeometry());
    balloon->move(place.topLeft());  // a frameless window's frame is its geometry
    balloon->resize(place.size());
    // A text longer than its place grows the balloon downwards, as little as
    // the font in use needs.
    QLabel* text = balloon->controls().Label1;
    balloon->layout()->activate();
    const int missing = text->heightForWidth(text->width()) - text->height();
    if (missing > 0)
        balloon->resize(place.width(), place.height() + missing);
    // Whole on the main window's screen.
    const QRect room = roomOf(owner_);
    placeWhole(balloon, wholeInside(balloon->frameGeometry(), room), QMargins(), room);
    balloon->exec();
    delete balloon;
}

}  // namespace glifora
