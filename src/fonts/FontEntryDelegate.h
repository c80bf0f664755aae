#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include "fonts/FontPictures.h"

namespace glifora {

// Item role holding an entry's kind tag (82, 84 or 86).
inline constexpr int kRolEtiqueta = Qt::UserRole;

// Draws a font list entry as its kind picture followed by its name, every
// name in one font; nothing is created or loaded per entry.
class EntradaFuenteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EntradaFuenteDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    const ImagenesFuente& imagenes() const { return imagenes_; }
    const QFont& fuente() const { return fuente_; }

    // The list's one font: Arial, 12 pixels.
    static QFont FuenteDeLista();

private:
    ImagenesFuente imagenes_;
    QFont fuente_;
};

}  // namespace glifora
