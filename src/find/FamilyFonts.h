#pragma once

#include <QRawFont>
#include <QString>
#include <list>
#include <utility>

namespace glifora {

// The fonts of the families that draw what the chosen family lacks, one a
// family and pixel size, each its own family alone (no fallback behind it).
// Bounded: the 16 used last are kept, the one used longest ago goes first,
// so a long session of searches holds no more font engines (their tables,
// glyph caches and mapped font files) than a screenful of scripts needs;
// 64 kept about 2 MB more after twenty queries, for no faster keystroke.
class FamilyFonts {
public:
    static constexpr int Capacity = 16;

    // The font of a family at a pixel size, made and kept when it is not
    // kept yet (the toolkit then loads it: some milliseconds with thousands
    // of families installed). Invalid when the toolkit cannot load it.
    QRawFont font(const QString& family, int pixels);
    // Whether that font is kept, so that drawing with it loads nothing.
    bool has(const QString& family, int pixels) const;
    int size() const { return static_cast<int>(kept_.size()); }

private:
    struct Kept {
        QString family;
        int pixels;
        QRawFont font;
    };
    std::list<Kept> kept_;  // last used first
};

}  // namespace glifora
