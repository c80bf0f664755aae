// The character index as bytes and back: what a cache file holds, so that
// a later start reads the index instead of building it.
#include <cstring>
#include <type_traits>

#include "rules/CharacterIndex.h"
#include "rules/SequenceIndex.h"

namespace glifora {
namespace {

// "GIDX" and the layout of what follows it; a change of layout changes it.
constexpr std::uint32_t Magic = 0x58444947u;
// fromBytes compares this with the value it reads and returns null when they differ, so bytes of
// another layout are never read as this one.
constexpr std::uint32_t Layout = 1;

// Appends values in this machine's byte order; each table is its element count as a u32, then its
// elements, then zero bytes up to a multiple of four.
class Writer {
public:
    void u32(std::uint32_t v) { raw(&v, sizeof v); }
    template <typename T>
    void array(const T* data, std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        u32(static_cast<std::uint32_t>(count));
        raw(data, count * sizeof(T));
        // Each table starts on four bytes.
        while (out_.size() % 4 != 0) out_.append('\0');
    }
    // Hands over everything written so far; toBytes calls it once, after the last table.
    QByteArray take() { return std::move(out_); }

private:
    void raw(const void* data, std::size_t size) {
        out_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray out_;
};

// Reads what Writer wrote; once anything is missing, every read fails.
class Reader {
public:
    explicit Reader(QByteArrayView in) : in_(in) {}
    bool u32(std::uint32_t* v) { return raw(v, sizeof *v); }
    template <typename Vector>
    bool array(Vector* v) {
        using T = typename Vector::value_type;
        static_assert(std::is_trivially_copyable_v<T>);
        std::uint32_t count = 0;
        // The count is checked against what is left before resizing, so a corrupt count cannot
        // allocate past the input; dividing avoids overflowing count * sizeof(T), e.g. a count of
        // 1000000 of four-byte values with 8 bytes left fails because 8 / 4 = 2.
        if (!u32(&count) || count > remaining() / sizeof(T))
            return ok_ = false;
        v->resize(count);
        if (!raw(v->data(), count * sizeof(T)))
            return false;
        while (at_ % 4 != 0 && at_ < in_.size()) ++at_;
        return ok_;
    }
    // False after any failed read and when bytes remain, so trailing data makes fromBytes reject
    // the whole input.
    bool atEnd() const { return ok_ && at_ == in_.size(); }

private:
    std::size_t remaining() const { return static_cast<std::size_t>(in_.size() - at_); }
    // Any failure is sticky: later reads all fail without touching their output; a zero-size read
    // copies nothing and succeeds.
    bool raw(void* out, std::size_t size) {
        if (!ok_ || size > remaining())
            return ok_ = false;
        if (size > 0)
            std::memcpy(out, in_.data() + at_, size);
        at_ += static_cast<qsizetype>(size);
        return true;
    }
    QByteArrayView in_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

// Whether starts are [0 ... end], never decreasing.
bool startsOf(const std::vector<std::uint32_t>& starts, std::size_t end) {
    // For end 7, {0, 3, 3, 7} passes (an empty span is allowed) and {0, 4, 3, 7} fails; rejecting
    // an empty vector keeps wordCount(), which is size - 1, from wrapping.
    if (starts.empty() || starts.front() != 0 || starts.back() != end)
        return false;
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (starts[i] < starts[i - 1])
            return false;
    return true;
}

}  // namespace

CharacterIndex::CharacterIndex(const CharacterData& data, Unbuilt)
    : data_(data), codes_(data.codePoints()) {}

// Writes in exactly the order fromBytes reads; the emoji sequence index is left out, as it is
// built at its first use.
QByteArray CharacterIndex::toBytes() const {
    Writer w;
    w.u32(Magic);
    w.u32(Layout);
    w.u32(static_cast<std::uint32_t>(codes_.size()));
    w.array(standing_.data(), standing_.size());
    w.array(wordText_.data(), wordText_.size());
    w.array(wordStart_.data(), wordStart_.size());
    w.array(postingStart_.data(), postingStart_.size());
    w.array(postings_.data(), postings_.size());
    w.u32(static_cast<std::uint32_t>(ranges_.size()));
    for (const NamedRange& r : ranges_) {
        w.u32(r.firstId);
        w.u32(r.lastId);
        w.array(r.words.data(), r.words.size());
    }
    // The (code point, id) pairs go out as alternating u32 values, a single table of a fixed-size
    // type.
    std::vector<std::uint32_t> composed;
    composed.reserve(2 * composed_.size());
    for (const auto& [first, id] : composed_) {
        composed.push_back(static_cast<std::uint32_t>(first));
        composed.push_back(id);
    }
    w.array(composed.data(), composed.size());
    return w.take();
}

std::unique_ptr<CharacterIndex> CharacterIndex::fromBytes(const CharacterData& data,
                                                          QByteArrayView bytes) {
    // Starts with empty tables; each one is filled from the reader below, and any check that fails
    // discards the index.
    std::unique_ptr<CharacterIndex> index(new CharacterIndex(data, Unbuilt{}));
    CharacterIndex& x = *index;
    Reader r(bytes);
    std::uint32_t magic = 0, layout = 0, count = 0;
    // The character count must match this data's code points, which rejects bytes made from other
    // character data; standing_ needs one entry per character.
    if (!r.u32(&magic) || magic != Magic || !r.u32(&layout) || layout != Layout || !r.u32(&count) ||
        count != x.codes_.size() || !r.array(&x.standing_) || x.standing_.size() != count)
        return nullptr;
    std::vector<char> text;
    if (!r.array(&text) || !r.array(&x.wordStart_) || !r.array(&x.postingStart_) ||
        !r.array(&x.postings_))
        return nullptr;
    x.wordText_.assign(text.begin(), text.end());
    if (!startsOf(x.wordStart_, x.wordText_.size()) ||
        !startsOf(x.postingStart_, x.postings_.size()) ||
        x.postingStart_.size() != x.wordStart_.size())
        return nullptr;
    // Every posting's id, in the low 24 bits, must name a character, since ids index the
    // per-character tables.
    for (const std::uint32_t p : x.postings_)
        if ((p & 0x00FFFFFFu) >= count)
            return nullptr;
    const std::uint32_t words = x.wordCount();
    std::uint32_t ranges = 0;
    // Bounded by the character count so a corrupt range count cannot resize to billions.
    if (!r.u32(&ranges) || ranges > count)
        return nullptr;
    x.ranges_.resize(ranges);
    for (NamedRange& range : x.ranges_) {
        if (!r.u32(&range.firstId) || !r.u32(&range.lastId) || !r.array(&range.words) ||
            range.firstId > range.lastId || range.lastId >= count)
            return nullptr;
        for (const std::uint32_t w : range.words)
            if (w >= words)
                return nullptr;
    }
    std::vector<std::uint32_t> composed;
    // The composed table is the last one written, so nothing may follow it.
    if (!r.array(&composed) || composed.size() % 2 != 0 || !r.atEnd())
        return nullptr;
    x.composed_.reserve(composed.size() / 2);
    for (std::size_t i = 0; i < composed.size(); i += 2) {
        // The first code point must be within Unicode's range, and the id must name a character.
        if (composed[i] > 0x10FFFF || composed[i + 1] >= count)
            return nullptr;
        x.composed_.emplace_back(static_cast<char32_t>(composed[i]), composed[i + 1]);
    }
    return index;
}

}  // namespace glifora
