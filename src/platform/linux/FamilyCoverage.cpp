/*
 * Records which font families cover which code points, in pages of 256 (c >> 8). Families get
 * ranks in the order of their first addFamily, and addPage appends one page's bits for a family.
 * finish must run after all adds and before any lookup: it sorts by page and then by rank, merges
 * repeated (page, family) entries and drops the name-to-rank map. Lookups then binary-search to a
 * page's first entry and scan that page's entries.
 */
#include "platform/linux/FamilyCoverage.h"

#include <algorithm>
#include <bit>

namespace glifora {

int FamilyCoverage::addFamily(const QString& name) {
    // A name added again keeps its first rank, so the faces of one family share it.
    const auto known = ranks_.constFind(name);
    if (known != ranks_.constEnd())
        return *known;
    names_.push_back(name);
    const int rank = static_cast<int>(names_.size()) - 1;
    ranks_.insert(name, rank);
    return rank;
}

void FamilyCoverage::addPage(int family, std::uint32_t page, const PageBits& bits) {
    pages_.push_back({page, family, bits});
}

void FamilyCoverage::finish() {
    // Within a page lower ranks come first, so familyFor returns the earliest-added family that
    // has c.
    std::sort(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
        return a.page != b.page ? a.page < b.page : a.family < b.family;
    });
    // One entry per family and page: the faces of a family drawn as one.
    std::vector<Page> merged;
    merged.reserve(pages_.size());
    for (const Page& p : pages_) {
        // After sorting, a repeated family and page are adjacent and are ORed into one entry.
        if (!merged.empty() && merged.back().page == p.page && merged.back().family == p.family) {
            for (std::size_t i = 0; i < p.bits.size(); ++i) merged.back().bits[i] |= p.bits[i];
        } else {
            merged.push_back(p);
        }
    }
    merged.shrink_to_fit();
    pages_ = std::move(merged);
    // From here addFamily no longer sees earlier names and would give a repeated name a new rank.
    ranks_.clear();
}

std::vector<FamilyCoverage::Page>::const_iterator FamilyCoverage::firstOf(
    std::uint32_t page) const {
    return std::lower_bound(pages_.begin(), pages_.end(), page,
                            [](const Page& p, std::uint32_t wanted) { return p.page < wanted; });
}

QString FamilyCoverage::familyFor(char32_t c) const {
    // E.g. U+0416 is page 0x04, and only that page's entries are checked.
    const std::uint32_t page = static_cast<std::uint32_t>(c) >> 8;
    for (auto it = firstOf(page); it != pages_.end() && it->page == page; ++it)
        if (hasBit(it->bits, c))
            return names_[static_cast<std::size_t>(it->family)];
    return {};
}

bool FamilyCoverage::has(char32_t c) const {
    const std::uint32_t page = static_cast<std::uint32_t>(c) >> 8;
    for (auto it = firstOf(page); it != pages_.end() && it->page == page; ++it)
        if (hasBit(it->bits, c))
            return true;
    return false;
}

int FamilyCoverage::count() const {
    int total = 0;
    // Each page's bits are ORed across its families before counting, so a code point that two
    // families cover counts once.
    for (auto it = pages_.begin(); it != pages_.end();) {
        PageBits all{};
        const std::uint32_t page = it->page;
        for (; it != pages_.end() && it->page == page; ++it)
            for (std::size_t i = 0; i < all.size(); ++i) all[i] |= it->bits[i];
        for (const std::uint32_t word : all) total += std::popcount(word);
    }
    return total;
}

}  // namespace glifora
