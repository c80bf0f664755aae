#include "widgets/StatusBar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOption>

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
    // Screen readers hear the whole text, the tab read as a pause.
    QString spoken = text;
    spoken.replace(QLatin1Char('\t'), QLatin1String(", "));
    setAccessibleName(spoken.trimmed());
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
    const qsizetype tab = text_.indexOf(QLatin1Char('\t'));
    const QString left = tab < 0 ? text_ : text_.left(tab);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, left);
    if (tab >= 0) {
        // Everything after the first tab is one centred part, further tabs as spaces.
        QString centre = text_.mid(tab + 1);
        centre.replace(QLatin1Char('\t'), QLatin1Char(' '));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, centre);
    }
}

}  // namespace glifora
