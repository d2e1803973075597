#include "tools/source_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/code_page.h"

namespace tavorin::tools {
namespace {

std::string to_code_page(const Line& where, std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const auto character = platform::decode_utf8(text);
        const auto byte = platform::to_code_page(character.code);
        if (character.status != platform::Utf8Character::valid || !byte) where.fail("unknown character");
        bytes += *byte;
        text.remove_prefix(character.length);
    }
    return bytes;
}

}  // namespace

void Line::fail(const std::string& message) const {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), number, message.c_str());
    std::exit(1);
}

std::vector<Line> read_lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    Line line{path.string(), 0, {}};
    if (!in) line.fail("cannot be read");
    std::vector<Line> lines;
    for (std::string raw; std::getline(in, raw);) {
        ++line.number;
        raw = trim(raw);
        if (raw.empty() || raw[0] == '#') continue;
        line.text = to_code_page(line, raw);
        lines.push_back(line);
    }
    return lines;
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> split_words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string resolve_escapes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
        } else if (text[++i] == 'x' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

std::string string_literal(std::string_view bytes) {
    std::string literal = "\"";
    std::size_t on_this_line = 0;
    for (const unsigned char c : bytes) {
        if (++on_this_line % 64 == 0) literal += "\"\n    \"";
        if (c >= ' ' && c <= '~' && c != '"' && c != '\\' && c != '?') {
            literal += static_cast<char>(c);
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            literal += octal;
        }
    }
    return literal + '"';
}

void write_if_changed(const std::filesystem::path& path, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() == text) return;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path) << text << std::flush)) Line{path.string(), 0, {}}.fail("cannot be written");
}

}  // namespace tavorin::tools
