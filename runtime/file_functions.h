#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavorin::runtime {

bool file_exists(const std::string& name);
std::optional<std::string> search_path(const std::string& name);

// Decodes backslash escapes up to `stop`. With a `quote`, the text must start with it.
std::optional<std::string> unescape(std::string_view text, char quote = 0, char stop = 0);

}  // namespace tavorin::runtime
