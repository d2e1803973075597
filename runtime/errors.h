// The error reporter and the abort that follows every error.
#pragma once

#include <atomic>
#include <cstdarg>
#include <string>

namespace tavorin::runtime {

using ErrorHook = void (*)(const char* tag, const char* message);

// Writes "Error: TAG: message." to "cmdout" and calls the error hook. Always false, so that a caller can
// report and fail in one step.
[[gnu::cold, gnu::format(printf, 2, 3)]] bool report_error(const char* tag, const char* format, ...);

// Refused while another hook is installed.
bool set_error_hook(ErrorHook hook);
void remove_error_hook();

// Thrown through the active rule procedures; run_entry_procedure catches it.
struct Abort {};

// Another thread may set this flag; the rules poll it.
inline std::atomic<bool> abort_flag{false};

inline void set_abort() { abort_flag = true; }
inline void clear_abort() { abort_flag = false; }
inline bool abort_pending() { return abort_flag.load(std::memory_order_relaxed); }
[[noreturn, gnu::cold]] void abort_run();

// For steps whose failure, already reported, leaves the rules nothing to go on with.
inline void or_abort(bool succeeded) {
    if (!succeeded) [[unlikely]]
        abort_run();
}

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, std::va_list arguments);

}  // namespace tavorin::runtime
