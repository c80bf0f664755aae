#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include "fonts/FontPictures.h"

namespace glifora {

// Item role holding an entry's kind tag (82, 84 or 86).
inline constexpr int kKindTagRole = Qt::UserRole;

// Draws a font list entry as its kind picture followed by its name, every
// name in one font; nothing is created or loaded per entry.
class FontEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FontEntryDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    const FontPictures& pictures() const { return pictures_; }
    const QFont& font() const { return font_; }

    // The list's one font: Arial (the family standing for it), 12 pixels.
    static QFont listFont();

private:
    FontPictures pictures_;
    QFont font_;
};

}  // namespace glifora
