#include "runtime/logical_files.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/file_functions.h"

namespace tavorin::runtime {
namespace {

struct PhysicalFile {
    std::string name;
    std::unique_ptr<Device> device;
    int open_count = 0;
};

struct Attachment {
    std::shared_ptr<PhysicalFile> file;
    bool append;
    bool open = false;
};

struct LogicalFile {
    enum State { closed, reading, writing };

    std::string name;
    State state = closed;
    std::vector<PhysicalFile> inputs;
    int current_input = -1;
    std::vector<Attachment> outputs;
    ByteString buffer;
    bool not_open_reported = false;
};

std::vector<LogicalFile> table;

LogicalFile* lfile_record(int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[index] : nullptr;
}

auto attachment_named(LogicalFile& file, std::string_view name) {
    return std::ranges::find_if(file.outputs, [&](const Attachment& a) { return a.file->name == name; });
}

std::shared_ptr<PhysicalFile> find_output(std::string_view name) {
    for (LogicalFile& file : table)
        if (const auto found = attachment_named(file, name); found != file.outputs.end()) return found->file;
    return nullptr;
}

bool open_output(Attachment& output, bool append) {
    if (output.open) return true;
    if (!output.file->device->open(append || output.append ? FileMode::append : FileMode::output))
        return report_error("LFILE OPEN", "Can't open %s for output", output.file->name.c_str());
    output.open = true;
    ++output.file->open_count;
    return true;
}

void close_output(Attachment& output) {
    if (output.open && --output.file->open_count == 0) output.file->device->close();
}

bool open_input(LogicalFile& file, int input) {
    const bool opened = file.inputs[input].device->open(FileMode::input);
    file.current_input = opened ? input : -1;
    return opened;
}

bool lfile_assign_input(LogicalFile& file, const std::string& name, std::unique_ptr<Device> device) {
    file.inputs.push_back({name, std::move(device)});
    if (file.state != LogicalFile::reading || file.current_input >= 0) return true;
    return open_input(file, static_cast<int>(file.inputs.size()) - 1) ||
           report_error("LFILE ASSIGN", "Can't open assigned input file %s", name.c_str());
}

bool write_outputs(LogicalFile& file, std::string_view text, bool flush) {
    return std::ranges::all_of(file.outputs,
                               [&](Attachment& a) { return a.file->device->write(text, flush); });
}

bool write_checked(int index, const char* tag, std::string_view text, bool flush) {
    LogicalFile* file = lfile_record(index);
    if (!file) return false;
    if (file->state != LogicalFile::closed) return write_outputs(*file, text, flush);
    if (std::exchange(file->not_open_reported, true)) return false;
    return report_error(tag, "Logical file %s is not open for output", file->name.c_str());
}

}  // namespace

bool lfile_table_init(int size) {
    table = std::vector<LogicalFile>(size);
    const auto built_in = {"pgmin", "pgmout", "cmdin", "cmdout", "prompt", "prmout"};
    return std::ranges::all_of(built_in, [](const char* name) { return lfile_define(name) != no_lfile; });
}

void lfile_table_free() {
    for (int index = 0; lfile_record(index); ++index) lfile_close(index);
    table = std::vector<LogicalFile>();
}

int lfile_define(const std::string& name) {
    const auto slot = std::ranges::find(table, "", &LogicalFile::name);
    if (lfile_find(name) != no_lfile) {
        report_error("LFILE", "%s is already defined", name.c_str());
    } else if (slot == table.end()) {
        report_error("LOGIO",
                     "There are too many interactive lfiles; use a bigger -lfiles argument on the "
                     "PlexaTools command line");
    } else {
        slot->name = name;
        return static_cast<int>(slot - table.begin());
    }
    return no_lfile;
}

int lfile_find(std::string_view name) {
    const auto found = std::ranges::find(table, name, &LogicalFile::name);
    return name.empty() || found == table.end() ? no_lfile : static_cast<int>(found - table.begin());
}

bool lfile_attach(int index, const std::string& physical_name, std::unique_ptr<Device> device,
                  FileMode mode) {
    LogicalFile* file = lfile_record(index);
    if (!file) return false;
    if (mode == FileMode::input) return lfile_assign_input(*file, physical_name, std::move(device));
    if (lfile_has_file(index, physical_name, FileRole::output)) return true;
    auto physical = find_output(physical_name);
    if (!physical) physical = std::make_shared<PhysicalFile>(PhysicalFile{physical_name, std::move(device)});
    file->outputs.push_back({physical, mode == FileMode::append});
    return file->state == LogicalFile::closed || open_output(file->outputs.back(), false);
}

bool lfile_detach_output(int index, const std::string& physical_name) {
    LogicalFile* file = lfile_record(index);
    if (!file) return false;
    const auto output = attachment_named(*file, physical_name);
    if (output == file->outputs.end()) {
        return report_error("LFILE REMOVE", "The output file %s is not assigned to the logical file %s",
                            physical_name.c_str(), file->name.c_str());
    }
    close_output(*output);
    file->outputs.erase(output);
    return true;
}

bool lfile_has_file(int index, std::string_view physical_name, FileRole role) {
    LogicalFile* file = lfile_record(index);
    if (!file || physical_name.empty()) return false;
    if (role == FileRole::output) return attachment_named(*file, physical_name) != file->outputs.end();
    if (role == FileRole::input)
        return std::ranges::count(file->inputs, physical_name, &PhysicalFile::name) > 0;
    return file->current_input >= 0 && file->inputs[file->current_input].name == physical_name;
}

bool lfile_open(const std::string& name, FileMode mode) {
    const int index = lfile_find(name);
    return lfile_open(index != no_lfile ? index : lfile_define(name), mode);
}

bool lfile_open(int index, FileMode mode) {
    constexpr const char* tag = "LFILE OPEN";
    if (!lfile_record(index)) return false;
    LogicalFile& file = table[index];
    const char* name = file.name.c_str();
    const bool input = mode == FileMode::input;
    file.not_open_reported = false;
    if (file.state == LogicalFile::writing)
        return !input || report_error(tag, "The file %s is currently opened for OUTPUT", name);
    if (file.state == LogicalFile::reading)
        return input || report_error(tag, "The file %s is currently opened for INPUT", name);

    if (input && file.inputs.empty() && !file_exists(name))
        return report_error(tag, "Opening file %s with no input file attached", name);
    const bool unbound = input ? file.inputs.empty() : file.outputs.empty();
    if (unbound && !lfile_attach(index, name, std::make_unique<FileDevice>(name), mode))
        return report_error(tag, "Can't open logical file %s with physical file %s", name, name);
    if (input && !open_input(file, 0)) return false;
    for (Attachment& output : file.outputs)
        if (!open_output(output, mode == FileMode::append)) return false;
    file.state = input ? LogicalFile::reading : LogicalFile::writing;
    file.buffer.clear();
    return true;
}

void lfile_close(int index) {
    LogicalFile* file = lfile_record(index);
    if (!file) return;
    for (Attachment& output : file->outputs) close_output(output);
    for (PhysicalFile& input : file->inputs) input.device->close();
    file->outputs.clear();
    file->inputs.clear();
    file->current_input = -1;
    file->state = LogicalFile::closed;
    file->buffer.clear();
}

bool lfile_read_line(int index, std::string_view prompt_text) {
    if (!lfile_record(index)) return false;
    LogicalFile& file = table[index];
    const char* name = file.name.c_str();
    if (file.state != LogicalFile::reading)
        return report_error("LOGIO", "Logical file %s is not open for input", name);
    if (file.inputs.empty())
        return report_error("LOGIO", "No input files are assigned to logical file %s", name);
    if (file.current_input < 0)
        return report_error("LOGIO", "No input file is open for logical file %s", name);

    file.buffer.clear();
    while (file.buffer.length() == 0) {
        Device& device = *file.inputs[file.current_input].device;
        if (!device.at_end()) {
            if (!device.read_line(file.buffer, prompt_text) || file.buffer.length() == 0) return false;
            continue;
        }
        // The last input stays open and current: a host link is filled again by the next text.
        if (file.current_input + 1 == static_cast<int>(file.inputs.size())) return false;
        device.close();
        if (!open_input(file, file.current_input + 1)) return false;
    }
    return write_outputs(file, file.buffer.text(), false) ||
           report_error("LOGIO", "Can't echo input to file %s", name);
}

int lfile_getc(int index) {
    LogicalFile* file = lfile_record(index);
    if (!file || (file->buffer.at_end() && !lfile_read_line(index, {}))) return end_of_file;
    return static_cast<unsigned char>(file->buffer.read_char());
}

bool lfile_ungetc(int index) {
    ByteString& buffer = lfile_buffer(index);
    const std::size_t before = buffer.cursor();
    return buffer.seek_relative(-1) != before;
}

ByteString& lfile_buffer(int index) { return table.at(index).buffer; }

void lfile_clear_buffer(int index) { lfile_buffer(index).clear(); }

bool lfile_write(int index, std::string_view text, bool flush) {
    return write_checked(index, "LOGIO", text, flush);
}

bool lfile_printf(int index, bool flush, const char* format, ...) {
    std::string text;
    bool formatted = true;
    std::va_list arguments;
    va_start(arguments, format);
    try {
        text = vformat_text(format, arguments);
    } catch (const std::bad_alloc&) {
        formatted = report_error("Logical I/O", "Out of memory (LOGIO:1)");
    }
    va_end(arguments);
    return formatted && write_checked(index, "LFILE", text, flush);
}

}  // namespace tavorin::runtime
