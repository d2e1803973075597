// The speech module, loaded at run time and opened.
#pragma once

#include <string>

#include "tavorin/engine.h"

namespace tavorin::host {

class Module {
public:
    Module();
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

private:
    TavorinEngine* engine_ = nullptr;
};

using Operations = TavorinEngineOperations;

}  // namespace tavorin::host
