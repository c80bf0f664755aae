#pragma once

#include <QString>
#include <memory>

namespace glifora {

// Which code points the installed fonts draw: the union of the character
// sets of every face of a fontconfig configuration, gathered at the first
// question (about a millisecond for a few hundred fonts, read from
// fontconfig's caches) and kept, so each question after it costs a lookup.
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

private:
    void gather();

    struct Union;
    QString configFile_;
    std::unique_ptr<Union> union_;
};

}  // namespace glifora
