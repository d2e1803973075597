#include "runtime/file_functions.h"

#include <sys/stat.h>

#include "platform/files.h"

namespace tavorin::runtime {

bool file_exists(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0;
}

std::optional<std::string> search_path(const std::string& name) {
    return name.empty() ? std::nullopt : platform::find_on_search_path(name);
}

std::optional<std::string> unescape(std::string_view text, char quote, char stop) {
    if (quote && !text.starts_with(quote)) return std::nullopt;
    const auto octal_at = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '7'; };
    std::string decoded;
    for (std::size_t i = quote ? 1 : 0; i < text.size() && text[i] != stop;) {
        char c = text[i++];
        if (c == '\\' && octal_at(i)) {
            int code = 0;
            for (int digits = 0; digits < 3 && octal_at(i); ++digits) code = code * 8 + (text[i++] - '0');
            c = static_cast<char>(code);
        } else if (c == '\\' && i < text.size()) {
            c = text[i++];
            const std::size_t letter = std::string_view("bfnrt").find(c);
            if (letter != std::string_view::npos) c = "\b\f\n\r\t"[letter];
        }
        decoded += c;
    }
    return decoded;
}

}  // namespace tavorin::runtime
