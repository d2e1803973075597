#include "platform/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tavorin::platform {
namespace {

bool is_file(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace

std::optional<std::string> find_on_search_path(const std::string& name) {
    if (is_file(name)) return name;
    const char* path = std::getenv("PATH");
    if (!path || name.starts_with('/')) return std::nullopt;
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view folder = rest.substr(0, rest.find(':'));
        rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
        const std::string candidate = std::string(folder) + '/' + name;
        if (!folder.empty() && is_file(candidate)) return candidate;
    }
    return std::nullopt;
}

void message_box(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace tavorin::platform
