#include "host/module.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "host/failure.h"

namespace tavorin::host {
namespace {

// The program's file. The name it was started by serves unless that is a link: asking the kernel costs a
// tenth of the time to speak a word.
std::string program_file() {
    if (const auto* name = reinterpret_cast<const char*>(getauxval(AT_EXECFN))) {
        struct stat status {};
        if (lstat(name, &status) == 0 && S_ISREG(status.st_mode)) return name;
    }
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return {path, static_cast<std::size_t>(length > 0 ? length : 0)};
}

// Beside the program, as in the build folder; else where it is installed. By a name from the root, which
// the module would otherwise resolve link by link to record where it lies.
void* load_library() {
    const std::string program = program_file();
    std::string folder = program.substr(0, program.rfind('/') + 1);
    if (char current[4096]; !folder.starts_with('/') && getcwd(current, sizeof current))
        folder = std::string(current) + '/' + folder;
    for (const std::string& place : {folder, folder + TAVORIN_LIBRARY_FOLDER "/", std::string()})
        if (void* library = dlopen((place + TAVORIN_LIBRARY).c_str(), RTLD_LAZY)) return library;
    throw Failure{std::string("cannot load the speech module: ") + dlerror()};
}

}  // namespace

Module::Module(bool open) : library_(load_library()) {
    const auto get_object = reinterpret_cast<decltype(&getObject)>(dlsym(library_, "getObject"));
    void* object = nullptr;
    if (!get_object || !get_object(TAVORIN_ENGINE, &object))
        throw Failure{"the speech module gives no engine"};
    engine_ = static_cast<TavorinEngine*>(object);
    if (!open) return;
    call(&Operations::engine_open);
    check_status();
}

Module::~Module() { call(&Operations::engine_release); }

void Module::check_status() const {
    uint32_t reserved[2];
    const int32_t status = call(&Operations::get_status_values, &reserved[0], &reserved[1]);
    // A rejected user-dictionary translation is reported, and the word is read as it is written.
    if (status == TAVORIN_TRANSLATION_REJECTED) return report_error_text();
    if (status != TAVORIN_OK) throw Failure{"the speech module failed with status " + std::to_string(status)};
}

std::string Module::take_output_text() const {
    std::string text;
    char buffer[4096];
    for (int32_t length = 1; length > 0; text.append(buffer, length))
        call(&Operations::get_output_text, buffer, static_cast<int32_t>(sizeof buffer - 1), &length);
    return text;
}

void Module::report_error_text() const {
    std::string text;
    char buffer[4096];
    for (int32_t length = 1; length > 0; text.append(buffer, length))
        if (call(&Operations::get_error_text, buffer, static_cast<int32_t>(sizeof buffer - 1), &length))
            break;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::string line = text.substr(start, end - start);
            line.find_first_not_of(' ') != std::string::npos)
            std::fprintf(stderr, "tavorin: the user dictionary's translation of %s was not used\n",
                         line.substr(0, line.find_last_not_of(' ') + 1).c_str());
        start = end + 1;
    }
}

void Module::run_export(const char* name) const {
    const auto entry = reinterpret_cast<int32_t (*)()>(dlsym(library_, name));
    if (!entry) throw Failure{std::string("the speech module has no ") + name};
    if (entry() != 0) throw Failure{std::string(name) + " failed"};
}

}  // namespace tavorin::host
