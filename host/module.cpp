#include "host/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include "host/failure.h"

namespace tavorin::host {
namespace {

// Beside the program, as in the build folder; else where it is installed.
void* load_library() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    const std::string program(path, length > 0 ? length : 0);
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    for (const std::string& place : {folder, folder + TAVORIN_LIBRARY_FOLDER "/", std::string()})
        if (void* library = dlopen((place + "libtavorin.so").c_str(), RTLD_LAZY)) return library;
    throw Failure{std::string("cannot load the speech module: ") + dlerror()};
}

}  // namespace

Module::Module() {
    const auto get_object = reinterpret_cast<decltype(&getObject)>(dlsym(load_library(), "getObject"));
    void* object = nullptr;
    if (!get_object || !get_object(TAVORIN_ENGINE, &object))
        throw Failure{"the speech module gives no engine"};
    engine_ = static_cast<TavorinEngine*>(object);
    call(&Operations::engine_open);
    check_status();
}

Module::~Module() { call(&Operations::engine_release); }

void Module::check_status() const {
    uint32_t reserved[2];
    const int32_t status = call(&Operations::get_status_values, &reserved[0], &reserved[1]);
    if (status != TAVORIN_OK) throw Failure{"the speech module failed with status " + std::to_string(status)};
}

std::string Module::take_output_text() const {
    std::string text;
    char buffer[4096];
    for (int32_t length = 1; length > 0; text.append(buffer, length))
        call(&Operations::get_output_text, buffer, static_cast<int32_t>(sizeof buffer - 1), &length);
    return text;
}

}  // namespace tavorin::host
