// What the module asks of the file system beyond the standard library.
#pragma once

#include <optional>
#include <string>

namespace tavorin::platform {

// Looks for a file in the working directory, then in the folders of PATH.
std::optional<std::string> find_on_search_path(const std::string& name);

// Shows a message to the user: a line on standard error.
void message_box(const std::string& caption, const std::string& text);

}  // namespace tavorin::platform
