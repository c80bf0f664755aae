#include "find/RelatedLinks.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

namespace glifora {

CharacterLink::CharacterLink(char32_t c, const QString& named, const QString& keys,
                             const QString& keysWords, QWidget* parent)
    : ClickLabel(parent), c_(c) {
    setAccessibleRole(QAccessible::Link);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Drawn as a link: underlined, in the palette's link colour.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
    setText(named + QStringLiteral(" — ") + keys);
    setAccessibleName(named);
    setAccessibleDescription(keysWords);
    setToolTip(keysWords);
    // Some room for the focus frame around the text.
    setMargin(2);
}

void CharacterLink::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            click();
            return;
        default:
            ClickLabel::keyPressEvent(e);
    }
}

void CharacterLink::paintEvent(QPaintEvent* e) {
    ClickLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

RelatedLinks::RelatedLinks(QWidget* parent) : QWidget(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
}

void RelatedLinks::setCharacters(const std::vector<RelatedCharacter>& characters) {
    // The links go once their events are over: the one chosen may be the
    // one whose click brought the new ones.
    for (CharacterLink* link : links_) {
        layout()->removeWidget(link);
        link->hide();
        link->deleteLater();
    }
    links_.clear();
    for (const RelatedCharacter& r : characters) {
        auto* link = new CharacterLink(r.c, r.named, r.keys, r.keysWords, this);
        connect(link, &ClickLabel::clicked, this, [this, c = r.c] { Q_EMIT chosen(c); });
        layout()->addWidget(link);
        // In a shown line, shown now rather than when the layout gets to
        // it: it may take the focus at once.
        if (isVisible())
            link->show();
        links_.push_back(link);
    }
}

std::vector<CharacterLink*> RelatedLinks::links() const {
    return links_;
}

std::vector<char32_t> RelatedLinks::characters() const {
    std::vector<char32_t> all;
    for (const CharacterLink* link : links()) all.push_back(link->character());
    return all;
}

}  // namespace glifora
