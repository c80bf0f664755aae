#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/CharacterData.h"

namespace glifora {

// Character data answered by ICU. Making one lists the assigned code points
// (a few milliseconds); names and the rest are asked of ICU's own tables,
// which it maps from its data library, when wanted.
class IcuCharacterData : public CharacterData {
public:
    IcuCharacterData();

    const std::vector<char32_t>& codePoints() const override { return codes_; }
    QString name(char32_t c) const override;
    void forEachName(const NameVisitor& visit) const override;
    QStringList aliases(char32_t c) const override;
    CharacterCategory category(char32_t c) const override;
    QString blockName(char32_t c) const override;
    std::u32string decomposition(char32_t c) const override;
    bool emojiPresentation(char32_t c) const override;
    ScriptUse scriptUse(char32_t c) const override;
    int script(char32_t c) const override;
    std::vector<Script> scripts() const override;
    QString scriptName(int script, bool spanish) const override;
    std::vector<Block> blocks() const override;
    std::u32string compatibilityDecomposition(char32_t c) const override;
    QString dataVersion() const override;

private:
    std::string_view aliasOf(char32_t c) const;

    std::vector<char32_t> codes_;
    // The few characters with an alias (controls, corrected names), ascending.
    std::vector<std::pair<char32_t, std::string>> aliases_;
};

}  // namespace glifora
