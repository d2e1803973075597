// The host's own dictionaries: three volumes of key and translation each, kept in text files of one entry a
// line, the key, a tab and the translation.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "engine/user_dictionaries.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "rules/shared/host.h"
#include "runtime/chart.h"
#include "runtime/hash_table.h"

struct TavorinDictionary {
    std::array<std::unique_ptr<tavorin::engine::Volume>, 3> volumes;
};

namespace tavorin::engine {

struct Volume {
    std::string file_name;
    std::optional<runtime::HashTable<std::string>> entries;
    enum State { fresh, table_made, modified } state = fresh;
    runtime::HashTable<std::string>::Iterator iterator;
    bool iterating = false;
    std::string key_text;  // the stretch that the last lookup from the chart replaced
};

namespace {

constexpr std::size_t key_limit = 128, translation_limit = 512, line_limit = 704;
constexpr std::size_t sizes_per_entry = 15;  // bytes of a typical line, to size a table for a file
constexpr int table_size_for_add = 256;
constexpr const char* trace_path = "c:\\copy\\dcttrace.txt";

TavorinDictionary* current_user_dictionary = nullptr;
std::optional<StreamId> key_stream;
std::FILE* trace_file = nullptr;

[[gnu::destructor]] void close_trace_file() {
    if (trace_file) std::fclose(trace_file);
    trace_file = nullptr;
}

[[gnu::constructor]] void open_trace_file_at_load() { open_trace_file(); }

void trace(const char* line) {
    if (!trace_file) return;
    std::fprintf(trace_file, "%s\n", line);
    std::fflush(trace_file);
}

// A character that a token of `inp` can stand for, read back as the same character.
bool holdable(char c) { return char_name(c) != CharName::GAP && character_of(char_name(c)) == c; }
bool is_white(char c) { return c == ' ' || c == '\t'; }

Volume* volume_of(TavorinDictionary* dictionary, std::int32_t volume) {
    if (!dictionary || volume < 0 || volume > 2) return nullptr;
    return dictionary->volumes[static_cast<std::size_t>(volume)].get();
}

bool make_table(Volume& volume, int size) {
    if (volume.entries) return true;
    try {
        volume.entries.emplace(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    volume.state = std::max(volume.state, Volume::table_made);
    return true;
}

// The last of two entries with one key wins.
int put_entry(Volume& volume, std::string key, std::string translation) {
    try {
        volume.entries->remove(key);
        volume.entries->insert(std::move(key), std::move(translation));
    } catch (const std::bad_alloc&) {
        return user_dict_no_memory;
    }
    volume.state = Volume::modified;
    return user_dict_done_ok;
}

struct Entry {
    std::string key, translation;
};

// "key<TAB>two words"; a line that does not read is skipped.
std::optional<Entry> parse_line(std::string_view line) {
    while (!line.empty() && is_white(line.front())) line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    const std::string_view key = line.substr(0, line.find('\t'));
    line.remove_prefix(key.size());
    Entry entry{std::string(key), {}};
    while (!entry.key.empty() && is_white(entry.key.back())) entry.key.pop_back();
    while (!line.empty() && is_white(line.front())) line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    for (const char c : line) entry.translation += is_white(c) ? ' ' : c;
    while (entry.translation.size() > 1 && entry.translation.back() == ' ') entry.translation.pop_back();
    if (!std::ranges::all_of(entry.key, holdable) || !std::ranges::all_of(entry.translation, holdable))
        return std::nullopt;
    entry.key.resize(std::min(entry.key.size(), key_limit));
    entry.translation.resize(std::min(entry.translation.size(), translation_limit));
    return entry;
}

// What a file can hold and give back unchanged.
bool storable(std::string_view key, std::string_view translation) {
    const auto fits = [](std::string_view text) {
        return !text.empty() && !is_white(text.front()) && !is_white(text.back()) &&
               std::ranges::all_of(text, [](char c) { return c != '\t' && holdable(c); });
    };
    return fits(key) && fits(translation);
}

// A line without its end; the tail of an over-long line is dropped unread.
bool read_line(std::FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n')
        if (line.size() < line_limit + 1) line += static_cast<char>(c);
    if (line.empty() && c == EOF) return false;
    if (line.ends_with('\r')) line.pop_back();
    line.resize(std::min(line.size(), line_limit));
    return true;
}

int load_volume(Volume& volume, const char* path) {
    const auto resolved = platform::resolve_drive_path(path);
    const auto found = resolved ? platform::find_on_search_path(*resolved) : std::nullopt;
    struct stat status {};
    if (!found || ::stat(found->c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return user_dict_no_file;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(found->c_str(), "rb"), std::fclose);
    if (!file) return user_dict_no_file;
    if (status.st_size == 0) return user_dict_done_ok;
    const auto size = static_cast<int>(std::min<off_t>(status.st_size / sizes_per_entry, 1 << 20));
    if (!make_table(volume, size == 0 ? table_size_for_add : size)) return user_dict_no_memory;
    for (std::string line; read_line(file.get(), line);) {
        if (line.empty()) break;
        if (auto entry = parse_line(line))
            if (const int code = put_entry(volume, std::move(entry->key), std::move(entry->translation)))
                return code;
    }
    volume.file_name = std::string(path).substr(0, 255);
    return user_dict_done_ok;
}

// As an editor saves: through a link to the file it leads to, and never onto a file that may not be written.
int save_volume(const Volume& volume, const char* path) {
    const auto resolved = platform::resolve_drive_path(path);
    const auto target = resolved ? platform::follow_links(*resolved) : std::nullopt;
    if (!target) return user_dict_no_file;
    struct stat status {};
    mode_t mode = 0644;
    if (::stat(target->c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return user_dict_no_file;
        // The file stays readable by whoever could read it.
        mode = (status.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }
    std::string text;
    if (volume.entries) {
        runtime::HashTable<std::string>::Iterator at;
        while (const auto* entry = volume.entries->next(at)) text += entry->key + '\t' + entry->value + '\n';
    }
    return platform::write_file_atomically(*target, text, mode) ? user_dict_done_ok : user_dict_no_file;
}

int add_to_volume(Volume& volume, const char* key, const char* translation) {
    std::string cut_key = std::string(key).substr(0, key_limit);
    if (!make_table(volume, table_size_for_add)) return user_dict_no_memory;
    if (!translation) {
        if (volume.entries->remove(cut_key)) volume.state = Volume::modified;
        return user_dict_done_ok;
    }
    std::string cut_translation = std::string(translation).substr(0, translation_limit);
    if (!storable(cut_key, cut_translation)) return user_dict_bad_argument;
    return put_entry(volume, std::move(cut_key), std::move(cut_translation));
}

Volume* current_volume(int volume) { return volume_of(current_user_dictionary, volume); }

// Puts the text between two marks of the key stream in place of what is there.
int replace_stretch(Mark from, Mark to, std::string_view text) {
    if (!std::ranges::all_of(text, holdable)) return user_dict_bad_argument;
    runtime::chart.chart_changed = true;
    inp.insert(from, to, text);
    return user_dict_done_ok;
}

bool key_marks(Mark from, Mark to) {
    return key_stream == StreamId::inp && inp.has(from) && inp.has(to) && from <= to;
}

}  // namespace

void open_trace_file() {
    close_trace_file();
    // Only where its folder has been made beneath the data folder, and only into a file of its own: not
    // through a link, nor into a pipe or a device.
    const auto path = platform::resolve_drive_path(trace_path);
    if (!path) return;
    const int descriptor =
        ::open(path->c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(descriptor, 0) != 0 ||
        !(trace_file = ::fdopen(descriptor, "w")))
        ::close(descriptor);
}

int select_key_stream(const char* name) {
    if (!name || !*name) return user_dict_bad_argument;
    for (int stream = 0; stream < stream_count; ++stream) {
        const StreamDescriptor& described = descriptor(static_cast<StreamId>(stream));
        if (std::string_view(described.name()) != name) continue;
        key_stream = static_cast<StreamId>(stream);
        return described.has_name_features() ? user_dict_done_ok : user_dict_bad_argument;
    }
    return user_dict_bad_argument;
}

TavorinDictionary* user_dict_new() {
    auto* dictionary = new (std::nothrow) TavorinDictionary;
    if (!dictionary) return nullptr;
    for (auto& volume : dictionary->volumes) {
        volume.reset(new (std::nothrow) Volume);
        if (!volume) {
            delete dictionary;
            return nullptr;
        }
    }
    return dictionary;
}

TavorinDictionary* user_dict_get_current() { return current_user_dictionary; }

int32_t user_dict_set_current(TavorinDictionary* dictionary) {
    current_user_dictionary = dictionary;
    trace(dictionary ? "Current dict getting set to non-null" : "Current dict getting set to NULL ");
    return 0;
}

int32_t user_dict_delete(TavorinDictionary* dictionary) {
    if (!dictionary) return 0;
    if (current_user_dictionary == dictionary) current_user_dictionary = nullptr;
    delete dictionary;
    return 0;
}

int32_t user_dict_load(TavorinDictionary* dictionary, int32_t volume, const char* path) {
    Volume* in = volume_of(dictionary, volume);
    return in && path ? load_volume(*in, path) : user_dict_bad_argument;
}

int32_t user_dict_save(TavorinDictionary* dictionary, int32_t volume, const char* path) {
    const Volume* in = volume_of(dictionary, volume);
    return in && path ? save_volume(*in, path) : user_dict_bad_argument;
}

int32_t user_dict_add(TavorinDictionary* dictionary, int32_t volume, const char* key,
                      const char* translation) {
    Volume* in = volume_of(dictionary, volume);
    return in && key ? add_to_volume(*in, key, translation) : user_dict_bad_argument;
}

int32_t user_dict_first(TavorinDictionary* dictionary, int32_t volume, const char** key,
                        const char** translation) {
    Volume* in = volume_of(dictionary, volume);
    if (!in) return user_dict_bad_argument;
    in->iterator = {};
    in->iterating = true;
    return user_dict_next(dictionary, volume, key, translation);
}

int32_t user_dict_next(TavorinDictionary* dictionary, int32_t volume, const char** key,
                       const char** translation) {
    Volume* in = volume_of(dictionary, volume);
    if (!in) return user_dict_bad_argument;
    const auto* entry = in->entries && in->iterating ? in->entries->next(in->iterator) : nullptr;
    if (!entry) return user_dict_no_entries;
    if (key) *key = entry->key.c_str();
    if (translation) *translation = entry->value.c_str();
    return user_dict_done_ok;
}

const char* user_dict_lookup(TavorinDictionary* dictionary, int32_t volume, const char* key) {
    const Volume* in = volume_of(dictionary, volume);
    if (!in || !key || !*key || !in->entries) return nullptr;
    const std::string* translation = in->entries->find(key);
    return translation ? translation->c_str() : nullptr;
}

}  // namespace tavorin::engine

namespace tavorin {

bool user_dict_apply(int volume, Mark from, Mark to) {
    using namespace engine;
    Volume* in = current_volume(volume);
    if (!in || !in->entries || !key_marks(from, to)) return false;
    std::string stretch = text_between(from, to);
    // The whole stretch is the key: one longer than any key is no key.
    const std::string* translation = stretch.size() <= key_limit ? in->entries->find(stretch) : nullptr;
    in->key_text = std::move(stretch);
    return translation && replace_stretch(from, to, *translation) == user_dict_done_ok;
}

bool select_user_dict_key_stream(const char* stream_name) {
    return engine::select_key_stream(stream_name) == engine::user_dict_done_ok;
}

bool user_dict_restore_key(int volume, Mark from, Mark to) {
    using namespace engine;
    Volume* in = current_volume(volume);
    if (!in || in->key_text.empty() || !key_marks(from, to)) return false;
    return replace_stretch(from, to, in->key_text) == user_dict_done_ok;
}

}  // namespace tavorin
