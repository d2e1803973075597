// The registry: keys are folders and values are files beneath the module's data folder. A value is kept in
// a file named for it and its type ("Version Number.REG_SZ"), holding exactly the value's bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

enum class RegistryRoot { local_machine, current_user };
enum class ValueType { text, binary };  // REG_SZ, whose bytes end in a zero, and REG_BINARY

struct RegistryValue {
    std::string name;
    ValueType type = ValueType::binary;
    std::string data;
};

// $TAVORIN_HOME, else "tavorin" in $XDG_DATA_HOME, else ~/.local/share/tavorin.
std::string data_home();

// A key is written with backslashes: "Software\Quenrik\Tavorin 4.0\SynEngines". Creating a key creates the
// keys above it. Each gives false on failure.
bool create_key(RegistryRoot root, std::string_view key);
bool key_exists(RegistryRoot root, std::string_view key);
// Written whole or not at all.
bool set_value(RegistryRoot root, std::string_view key, const RegistryValue& value);
// In the order of their names; nothing if the key does not exist.
std::optional<std::vector<RegistryValue>> key_values(RegistryRoot root, std::string_view key);
std::optional<int> subkey_count(RegistryRoot root, std::string_view key);
// Removes a key with its values. A key that has keys below it is not removed.
bool delete_key(RegistryRoot root, std::string_view key);

// "c:\copy\trace.txt" becomes "c/copy/trace.txt" beneath the data folder; a relative path stays as it is.
// Nothing for a path that would leave the data folder.
std::optional<std::string> resolve_drive_path(std::string_view path);

// Writes a file through a temporary one beside it, so that the old file stays whole until the new one is.
bool write_file_atomically(const std::string& path, std::string_view bytes, unsigned mode = 0644);

// The file that a path leads to through its links (which need not exist yet): the path itself when it is
// no link. Nothing when the links run in a circle.
std::optional<std::string> follow_links(const std::string& path);

// The file that this code was loaded from, as found at load time (at most 260 characters).
std::string module_file_name();

}  // namespace tavorin::platform
