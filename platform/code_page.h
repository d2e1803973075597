// Windows-1252, the module's character set, and how to reach it from UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tavorin::platform {

// The byte for a Unicode character, if the code page has one.
constexpr std::optional<char> to_code_page(char32_t c) {
    constexpr std::u32string_view from_0x80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const std::size_t index = from_0x80.find(c);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + index);
}

struct Utf8Character {
    enum Status { valid, invalid, incomplete } status;
    char32_t code = 0;
    std::size_t length = 1;
};

// Decodes the first character of a text that is not empty.
constexpr Utf8Character decode_utf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {Utf8Character::valid, lead};
    if (lead < 0xC2 || lead > 0xF4) return {Utf8Character::invalid};
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {Utf8Character::incomplete};
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {Utf8Character::invalid};
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least[length] || code > 0x10FFFF || surrogate) return {Utf8Character::invalid};
    return {Utf8Character::valid, code, length};
}

}  // namespace tavorin::platform
