// The rule program's global variables. They enter the runtime's tables by being declared.
#pragma once

#include "runtime/records.h"

namespace tavorin {

// A member of the list of all living objects of type Self.
template <class Self>
class Listed {
public:
    Listed() : next_(head_) {
        if (next_) next_->prev_ = this;
        head_ = this;
    }
    Listed(const Listed&) : Listed() {}
    // An object keeps its own place in the list whatever is copied into it.
    Listed& operator=(const Listed&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Listed() {
        if (next_) next_->prev_ = prev_;
        (prev_ ? prev_->next_ : head_) = next_;
    }

    template <class Action>
    static void for_each(Action action) {
        for (Listed* item = head_; item; item = item->next_) action(static_cast<Self&>(*item));
    }

private:
    static inline constinit Listed* head_ = nullptr;
    Listed* prev_ = nullptr;
    Listed* next_;
};

// A mark that outlives the procedure that sets it. The runtime unsets it before its mark is freed.
class GlobalMark : public Mark, public Listed<GlobalMark> {
public:
    GlobalMark& operator=(Mark mark) {
        Mark::operator=(mark);
        return *this;
    }
};

class RuleGlobalsTable : public Listed<RuleGlobalsTable> {
public:
    virtual void clear() = 0;

protected:
    ~RuleGlobalsTable() = default;
};

// A stage's state: `inline RuleGlobals<TimingState> timing;`. The engine's reset gives it a fresh State.
template <class State>
class RuleGlobals final : public State, public RuleGlobalsTable {
public:
    RuleGlobals() : State{} {}
    void clear() override {
        static const State fresh{};
        static_cast<State&>(*this) = fresh;
    }
};

// The chart's first and last boundary marks, as the rules know them.
inline constinit Mark input_ptr, chart_end_ptr;

namespace runtime {

inline void clear_rule_globals() {
    RuleGlobalsTable::for_each([](RuleGlobalsTable& table) { table.clear(); });
}

}  // namespace runtime
}  // namespace tavorin
