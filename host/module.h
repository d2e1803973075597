// The speech module, loaded at run time and opened.
#pragma once

#include <string>

#include "tavorin/engine.h"

namespace tavorin::host {

class Module {
public:
    // Loads the module; `open` opens its engine as well.
    explicit Module(bool open = true);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    // `module.call(&Operations::speak_all, text)`
    template <class Operation, class... Arguments>
    auto call(Operation TavorinEngineOperations::*operation, Arguments... arguments) const {
        return (engine_->operations->*operation)(engine_, arguments...);
    }

    // Fails unless the engine's status is success.
    void check_status() const;

    std::string take_output_text() const;

    // Writes the module's error texts to standard error, a line each.
    void report_error_text() const;

    // Runs DllRegisterServer or DllUnregisterServer; fails with a clear line if it reports failure.
    void run_export(const char* name) const;

private:
    void* library_ = nullptr;
    TavorinEngine* engine_ = nullptr;
};

using Operations = TavorinEngineOperations;

}  // namespace tavorin::host
