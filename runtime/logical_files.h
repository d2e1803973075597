// Logical files: the named channels through which the runtime and the rules read and write text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/devices.h"

namespace tavorin::runtime {

// The files that start-up defines, by index.
enum StandardLfile : int {
    pgmin,
    pgmout,
    cmdin,
    cmdout,
    prompt,
    prmout,
    wordsin,
    cmdfile,
    sprout,
    execfile,
    errorout,
    standard_lfile_count
};

constexpr int no_lfile = -1;
constexpr int end_of_file = -1;

// Makes a table of `size` files and defines the six built-in ones, up to "prmout".
bool lfile_table_init(int size);
void lfile_table_free();
int lfile_define(const std::string& name);
int lfile_find(std::string_view name);

// Input files are read one after the other. Output goes to every attached file; logical files that
// attach the same physical name share one device, the first.
bool lfile_attach(int index, const std::string& physical_name, std::unique_ptr<Device> device, FileMode mode);
bool lfile_detach_output(int index, const std::string& physical_name);

enum class FileRole { output, input, current_input };
bool lfile_has_file(int index, std::string_view physical_name, FileRole role);

bool lfile_open(const std::string& name, FileMode mode);
bool lfile_open(int index, FileMode mode);
void lfile_close(int index);

bool lfile_read_line(int index, std::string_view prompt);
int lfile_getc(int index);
bool lfile_ungetc(int index);
ByteString& lfile_buffer(int index);
void lfile_clear_buffer(int index);

bool lfile_write(int index, std::string_view text, bool flush);
[[gnu::format(printf, 3, 4)]] bool lfile_printf(int index, bool flush, const char* format, ...);

}  // namespace tavorin::runtime
