#include "runtime/errors.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "runtime/logical_files.h"

namespace tavorin::runtime {
namespace {

ErrorHook error_hook = nullptr;

void write_error(const char* tag, const char* message) {
    const char* colon = *tag ? ": " : "";
    int file = lfile_find("cmdout");
    if (file == no_lfile) file = lfile_find("pgmout");
    if (file == no_lfile) {
        std::fprintf(stderr, "%s%s%s.\n", tag, colon, message);
        return;
    }
    for (const char* piece : {"Error: ", tag, colon, message}) lfile_write(file, piece, false);
    lfile_write(file, ".\n", true);
}

}  // namespace

bool report_error(const char* tag, const char* format, ...) {
    std::string text;
    const char* message = "<not enough memory to format error message>";
    std::va_list arguments;
    va_start(arguments, format);
    try {
        text = vformat_text(format, arguments);
        message = text.c_str();
    } catch (const std::bad_alloc&) {
        // The fixed text stands for the message.
    }
    va_end(arguments);
    write_error(tag, message);
    if (error_hook) error_hook(tag, message);
    return false;
}

bool set_error_hook(ErrorHook hook) {
    if (error_hook) return false;
    error_hook = hook;
    return true;
}

void remove_error_hook() { error_hook = nullptr; }

void abort_run() {
    set_abort();
    throw Abort{};
}

std::string format_text(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return text;
}

std::string vformat_text(const char* format, std::va_list arguments) {
    std::va_list for_measuring;
    va_copy(for_measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, for_measuring);
    va_end(for_measuring);
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace tavorin::runtime
