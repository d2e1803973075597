// What the data compilers share: reading numbered lines, stopping on a mistake, writing C++.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::tools {

struct Line {
    std::string file;
    int number = 0;
    std::string text;  // Windows-1252

    // Prints "file:number: message" and ends the program with status 1.
    [[noreturn]] void fail(const std::string& message) const;
};

// The lines of a UTF-8 file, trimmed, less the empty ones and those that start with #.
std::vector<Line> read_lines(const std::filesystem::path& path);

std::string trim(std::string_view text);
std::vector<std::string> split_words(std::string_view text);

// Resolves \xNN, and a backslash before any other character.
std::string resolve_escapes(std::string_view text);

// The bytes as a C++ string literal.
std::string string_literal(std::string_view bytes);

// Leaves a file that already holds the text untouched, so that nothing is recompiled needlessly.
void write_if_changed(const std::filesystem::path& path, const std::string& text);

}  // namespace tavorin::tools
