#include "windows/HelpBalloons.h"

#include <QLabel>
#include <QPointer>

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
    balloon->exec();
    delete balloon;
}

}  // namespace glifora
