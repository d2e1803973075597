#pragma once

#include <cerrno>
#include <cstring>
#include <string>

namespace tavorin::host {

// Ends the program with one line on standard error.
struct Failure {
    std::string message;
    int exit_status = 1;
};

inline Failure usage_failure(const std::string& message) { return {message + " (try --help)", 2}; }

// After a system call has failed.
inline Failure system_failure(const std::string& action) { return {action + ": " + std::strerror(errno)}; }

}  // namespace tavorin::host
