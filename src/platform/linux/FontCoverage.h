#pragma once

#include <QString>
#include <future>
#include <memory>
#include <optional>

namespace glifora {

class FamilyCoverage;

// Which code points the installed fonts draw, and which family draws each:
// the character sets of every face of a fontconfig configuration, in the
// order fontconfig prefers them for the default font, read once (about
// 2 ms for 200 families, 50 ms for 2,000, from fontconfig's caches) and
// kept, so each question after it costs a lookup.
class FontCoverage {
public:
    // configFile: a configuration file of known fonts (for tests); empty for
    // the current configuration, the one the toolkit draws with.
    explicit FontCoverage(QString configFile = QString());
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    // Whether some face has a glyph for the code point.
    bool has(char32_t c);
    // How many code points the faces have between them (0 when fontconfig
    // gives no fonts).
    int count();
    // The family fontconfig prefers among those with a glyph for the code
    // point; empty when none has one. With wait false the fonts are read on
    // a thread of their own, started by the first such question, and until
    // they are read the answer is nullopt.
    std::optional<QString> familyFor(char32_t c, bool wait);

private:
    const FamilyCoverage* coverage(bool wait);

    QString configFile_;
    std::future<std::unique_ptr<FamilyCoverage>> reading_;
    std::unique_ptr<FamilyCoverage> read_;
};

}  // namespace glifora
