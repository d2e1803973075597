// Rule procedures: their result, their frame and their alternatives.
#pragma once

#include <exception>
#include <type_traits>

#include "runtime/backtrack.h"

namespace tavorin {

// The result of a rule procedure: `return ok;`, `return fail;`, or any condition.
class Rule {
public:
    Rule(bool succeeded) : succeeded_(succeeded) { latest_succeeded = succeeded; }
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;

    explicit operator bool() const { return succeeded_; }

private:
    // A procedure makes its result just before its frame ends, which is how the frame learns it.
    friend class Frame;
    static inline constinit bool latest_succeeded = false;

    bool succeeded_;
};

constexpr bool ok = true;
constexpr bool fail = false;

// Parameters that a procedure passes back. Name them in its Frame.
template <class T>
using Out = T&;
template <class T>
using InOut = T&;

// The frame of a procedure. The variables named in it keep their new values only if the procedure
// succeeds; changes to the chart stay either way. An abort request takes effect at a frame's two ends.
class Frame {
public:
    template <class... Variables>
    explicit Frame(Variables&... passed_back) {
        static_assert((std::is_trivially_copyable_v<Variables> && ...));
        runtime::or_abort(!runtime::abort_pending() && runtime::frame_enter(saved_));
        (runtime::push_undo(&passed_back, sizeof passed_back), ...);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    ~Frame() noexcept(false) {
        const bool aborted = runtime::abort_pending();
        if (aborted || !Rule::latest_succeeded) runtime::undo_frame();
        runtime::frame_exit(saved_);
        if (aborted && std::uncaught_exceptions() == 0) runtime::abort_run();
    }

private:
    runtime::ProcFrame saved_;
};

// One alternative of a procedure. If it fails, the variables named after it get their old values back.
template <class Alternative, class... Variables>
Rule attempt(Alternative alternative, Variables&... trailed) {
    Frame frame{trailed...};
    return static_cast<bool>(alternative());
}

// Gives a variable another value until the end of the block.
template <class T>
class Temporarily {
public:
    Temporarily(T& variable, std::type_identity_t<T> value) : variable_(variable), old_(variable) {
        variable = value;
    }
    Temporarily(const Temporarily&) = delete;
    Temporarily& operator=(const Temporarily&) = delete;
    ~Temporarily() { variable_ = old_; }

private:
    T& variable_;
    T old_;
};

}  // namespace tavorin
