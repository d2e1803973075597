#include "host/text_source.h"
#include "platform/code_page.h"

namespace tavorin::host {
namespace {

// Accented letters beyond Windows-1252, without their accents: U+0100 on, and Vietnamese from U+1EA0 on.
constexpr std::string_view latin_extended =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr std::string_view vietnamese =
    "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy";

struct Equivalent {
    std::u32string_view characters;
    std::string_view text;
};

// clang-format off
constexpr Equivalent equivalents[] = {
    {U"\u00AD\u200B\u200C\u200D\u2060\uFEFF", ""},  // invisible
    {U"\u00A0", " "},
    {U"‐‑‒−﹣", "-"},  {U"―⸺", "\x97"},  {U"⁄∕", "/"},  {U"∗⁎", "*"},
    {U"ʹʻʼ‚‛′‹›", "'"},  {U"„‟″", "\""},  {U"‣◦▪●∙", "\x95"},
    {U"。", ". "},  {U"、", ", "},  {U"‼", "!!"},  {U"⁇", "??"},  {U"⁈‽", "?!"},  {U"⁉", "!?"},
    {U"≤", "<="},  {U"≥", ">="},  {U"≠", "!="},  {U"≈∼", "~"},  {U"→", "->"},  {U"←", "<-"},
    {U"μ", "\xB5"},  {U"℃", "\xB0" "C"},  {U"℉", "\xB0" "F"},  {U"№", "No."},
    {U"⅓", " 1/3"},  {U"⅔", " 2/3"},  {U"⅛", " 1/8"},  {U"⅜", " 3/8"},  {U"⅝", " 5/8"},  {U"⅞", " 7/8"},
    {U"ﬀ", "ff"},  {U"ﬁ", "fi"},  {U"ﬂ", "fl"},  {U"ﬃ", "ffi"},  {U"ﬄ", "ffl"},  {U"ﬅﬆ", "st"},
    {U"Ž", "Z"},  {U"ž", "z"},  {U"Ÿ", "Y"},  {U"ƒ", "f"},  {U"Ĳ", "IJ"},  {U"ĳ", "ij"},
    {U"Ș", "S"},  {U"ș", "s"},  {U"Ț", "T"},  {U"ț", "t"},  {U"Ơ", "O"},  {U"ơ", "o"},  {U"Ư", "U"},  {U"ư", "u"},
};
// clang-format on

std::string nearest_equivalent(char32_t c) {
    for (const Equivalent& row : equivalents)
        if (row.characters.find(c) != std::u32string_view::npos) return std::string(row.text);
    if (const auto byte = platform::to_code_page(c)) return {*byte};
    if (c - 0x100 < latin_extended.size()) return {latin_extended[c - 0x100]};
    if (c - 0x1EA0 < vietnamese.size()) return {vietnamese[c - 0x1EA0]};
    if (c >= 0xFF01 && c <= 0xFF5E) return {static_cast<char>(c - 0xFEE0)};  // full-width forms
    const bool combining_accent = c >= 0x300 && c <= 0x36F;
    return combining_accent ? "" : " ";
}

void append_escaped(std::string& text, char c) {
    if (c == '\\' || c == '^') text += '\\';
    text += c == '\0' ? ' ' : c;
}

}  // namespace

std::string convert_for_module(std::string& utf8, bool complete) {
    std::string text;
    std::string_view rest = utf8;
    while (!rest.empty()) {
        const auto character = platform::decode_utf8(rest);
        if (character.status == platform::Utf8Character::incomplete && !complete) break;
        if (rest.starts_with("\r\n")) {
            // One line end, not a blank and a line end.
        } else if (character.length == 1) {
            append_escaped(text, rest[0]);
        } else {
            for (const char c : nearest_equivalent(character.code)) append_escaped(text, c);
        }
        rest.remove_prefix(character.length);
    }
    utf8.erase(0, utf8.size() - rest.size());
    return text;
}

}  // namespace tavorin::host
