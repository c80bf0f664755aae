#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace glifora {

// Which installed family draws a code point, from the families' character
// sets in the system's order of preference. Each set is kept as fontconfig
// keeps it, in pages of 256 code points with a bit each; the pages of every
// family lie sorted by page, then by the family's rank, so a question looks
// only at the families that have something in that code point's page.
// About 40 bytes a family and page: some 1.5 MB for 2,000 families.
class FamilyCoverage {
public:
    using PageBits = std::array<std::uint32_t, 8>;  // bit c % 256 of page c / 256

    // A family, after every family added before it (the better ones); adding
    // the same name again gives its first rank. Returns the rank.
    int addFamily(const QString& name);
    // Code points of a family: page (c / 256) and its bits; a page added
    // twice for one family keeps both (the family's faces together).
    void addPage(int family, std::uint32_t page, const PageBits& bits);
    // Sorts what was added; call it once after the last addPage.
    void finish();

    // The best family with a glyph for the code point; empty when none has.
    QString familyFor(char32_t c) const;
    bool has(char32_t c) const;
    // How many code points the families have between them.
    int count() const;
    int familyCount() const { return static_cast<int>(names_.size()); }

private:
    struct Page {
        std::uint32_t page;
        int family;
        PageBits bits;
    };
    // The first of the entries for a page, in rank order; end when none.
    std::vector<Page>::const_iterator firstOf(std::uint32_t page) const;
    static bool hasBit(const PageBits& bits, char32_t c) {
        return (bits[(c & 0xFF) >> 5] >> (c & 31)) & 1U;
    }

    std::vector<QString> names_;
    QHash<QString, int> ranks_;  // while families are added
    std::vector<Page> pages_;
};

}  // namespace glifora
