#include "widgets/StatusBar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOption>

#include "rules/StatusText.h"

namespace glifora {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(19);
    setAccessibleName(QString());
}

void TStatusBar::setSimpleText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    // Screen readers hear the whole text.
    setAccessibleName(spokenStatus(text));
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
    update();
    Q_EMIT simpleTextChanged(text_);
}

void TStatusBar::paintEvent(QPaintEvent* e) {
    QStatusBar::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = rect().adjusted(3, 0, -3, 0);
    const StatusParts parts = statusParts(text_);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts.left);
    if (parts.centred)
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, parts.centre);
}

}  // namespace glifora
