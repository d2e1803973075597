#include "platform/registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tavorin::platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view type_suffix[] = {".REG_SZ", ".REG_BINARY"};
constexpr std::string_view temporary_prefix = ".tavorin-";
constexpr std::size_t module_path_size = 260;

std::string_view suffix_of(ValueType type) { return type_suffix[type == ValueType::binary]; }

// A key's folder, or nothing if a part of its name could step outside the registry.
std::optional<fs::path> key_folder(RegistryRoot root, std::string_view key) {
    fs::path folder = fs::path(data_home()) / "registry" /
                      (root == RegistryRoot::local_machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER");
    while (!key.empty()) {
        const std::string_view part = key.substr(0, key.find('\\'));
        key.remove_prefix(std::min(key.size(), part.size() + 1));
        if (part.empty() || part == "." || part == ".." || part.find('/') != std::string_view::npos ||
            part.starts_with(temporary_prefix))
            return std::nullopt;
        folder /= std::string(part);
    }
    return folder;
}

bool is_folder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string read_whole(const fs::path& path, bool& good) {
    std::string bytes;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    good = descriptor >= 0;
    char buffer[4096];
    for (ssize_t got; good && (got = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            good = false;
        else
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (descriptor >= 0) ::close(descriptor);
    return bytes;
}

// Filled before any other initialisation runs, so it holds no constructor of its own.
char recorded_module_path[module_path_size + 1];

// Without links, `.` or `..`; as it stands if it cannot be resolved.
std::string resolved_path(const char* path) {
    std::error_code error;
    const fs::path found = fs::canonical(path, error);
    return error ? std::string(path) : found.string();
}

// Recorded when the module is loaded, as the loader would tell it. A name from the root is resolved only
// when it is asked for (few runs ever ask); one relative to the current folder must be resolved now.
[[gnu::constructor]] void record_module_path() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&record_module_path), &info) || !info.dli_fname) return;
    const std::string path = info.dli_fname[0] == '/' ? info.dli_fname : resolved_path(info.dli_fname);
    path.copy(recorded_module_path, module_path_size);
}

}  // namespace

std::string data_home() {
    if (const char* home = std::getenv("TAVORIN_HOME"); home && *home) return home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/tavorin";
    const char* user_home = std::getenv("HOME");
    return std::string(user_home && *user_home ? user_home : ".") + "/.local/share/tavorin";
}

bool create_key(RegistryRoot root, std::string_view key) {
    const auto folder = key_folder(root, key);
    std::error_code error;
    return folder && (fs::create_directories(*folder, error), is_folder(*folder));
}

bool key_exists(RegistryRoot root, std::string_view key) {
    const auto folder = key_folder(root, key);
    return folder && is_folder(*folder);
}

bool set_value(RegistryRoot root, std::string_view key, const RegistryValue& value) {
    const auto folder = key_folder(root, key);
    if (!folder || !is_folder(*folder) || value.name.find('/') != std::string::npos ||
        value.name.starts_with(temporary_prefix) || value.name == "." || value.name == "..")
        return false;
    const fs::path file = *folder / (value.name + std::string(suffix_of(value.type)));
    if (!write_file_atomically(file.string(), value.data)) return false;
    // A value keeps one type.
    const ValueType other = value.type == ValueType::text ? ValueType::binary : ValueType::text;
    std::error_code error;
    fs::remove(*folder / (value.name + std::string(suffix_of(other))), error);
    return true;
}

std::optional<std::vector<RegistryValue>> key_values(RegistryRoot root, std::string_view key) {
    const auto folder = key_folder(root, key);
    if (!folder || !is_folder(*folder)) return std::nullopt;
    std::vector<RegistryValue> values;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(temporary_prefix) || !entry.is_regular_file(error)) continue;
        for (const ValueType type : {ValueType::text, ValueType::binary}) {
            if (!name.ends_with(suffix_of(type))) continue;
            bool good = false;
            RegistryValue value{name.substr(0, name.size() - suffix_of(type).size()), type,
                                read_whole(entry.path(), good)};
            if (!good) return std::nullopt;
            values.push_back(std::move(value));
        }
    }
    if (error) return std::nullopt;
    std::ranges::sort(values, {}, &RegistryValue::name);
    return values;
}

std::optional<int> subkey_count(RegistryRoot root, std::string_view key) {
    const auto folder = key_folder(root, key);
    if (!folder || !is_folder(*folder)) return std::nullopt;
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*folder, error))
        count += entry.is_directory(error) && !entry.path().filename().string().starts_with(temporary_prefix);
    if (error) return std::nullopt;
    return count;
}

bool delete_key(RegistryRoot root, std::string_view key) {
    const auto folder = key_folder(root, key);
    if (key.empty() || !folder || !is_folder(*folder) || subkey_count(root, key).value_or(1) != 0)
        return false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*folder, error)) fs::remove(entry.path(), error);
    return fs::remove(*folder, error) && !error;
}

std::optional<std::string> resolve_drive_path(std::string_view path) {
    const bool has_drive =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!has_drive) return std::string(path);
    std::string resolved =
        data_home() + '/' + static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
    for (std::string_view rest = path.substr(2); !rest.empty();) {
        const std::size_t separator = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, separator);
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") resolved += '/' + std::string(part);
    }
    return resolved;
}

bool write_file_atomically(const std::string& path, std::string_view bytes, unsigned mode) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / (std::string(temporary_prefix) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    bool good = write_all(descriptor, bytes) && ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    good = ::close(descriptor) == 0 && good;
    good = good && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!good) ::unlink(temporary.c_str());
    return good;
}

std::optional<std::string> follow_links(const std::string& path) {
    constexpr int most_links = 40;
    fs::path at = path;
    for (int link = 0; link < most_links; ++link) {
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return at.string();
        std::error_code error;
        const fs::path to = fs::read_symlink(at, error);
        if (error) return std::nullopt;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return std::nullopt;
}

std::string module_file_name() {
    return recorded_module_path[0] == '/' ? resolved_path(recorded_module_path) : recorded_module_path;
}

}  // namespace tavorin::platform
