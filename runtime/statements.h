// The statements that rules are made of. Each is true when it succeeds; the rule notation
// (rules/notation/) is their typed form.
#pragma once

#include <span>
#include <string_view>

#include "runtime/backtrack.h"
#include "runtime/position.h"
#include "runtime/range.h"

namespace tavorin::runtime {

using Bytes = std::span<const std::uint8_t>;

// The current position (test_statements.cpp)

// Places it on the range's left end; `fresh` exempts its first step from the synchronised streams.
bool set_pos(StreamId stream, Direction direction, bool fresh = true);
bool set_pos_ptr(StreamId stream, Mark mark);

// Backtracking to `label` tries the seek again, one adjacent mark further on.
bool seek_sync(Label label, StreamSet streams);
bool seek_sync_stream(Label label, StreamId stream);
void push_retry_var(Label label, Mark& variable);

bool move_to_range_left();
bool load_left_token(ValueRef token_variable);
void ptr_at(RangeEnd& end, Mark& variable);

// Tests of the tokens ahead

bool test_string(Bytes names);
bool test_ints(Bytes sign_and_magnitude);
bool test_field(int field, std::uint8_t value);
bool push_field(int field);

// Values and variables

enum class Relation { eq, ne, lt, le, gt, ge };

// Whether `comparison_result` shows that relation.
bool test_result(Relation relation);

// Pops two values and tests the first pushed against the second.
bool test_values(Relation relation);
bool test_vars(ValueRef a, Relation relation, ValueRef b);
void compare_name(std::uint8_t constant);
bool ends_compare();

void assign(ValueRef destination, ValueRef source);
void pop_to_var(ValueRef variable);
void name_token_var(ValueRef token_variable, ValueRef name);

// Loops and jumps. `jump` asks for a dispatch, which finds the label in `pending_label`.

enum class Flow { go_on, fail, jump };

enum class FindForm {
    step,          // one record on
    token,         // over the next token
    before_token,  // over the next token, to the start of the one after it
};

// Advances the variable and jumps to `body`, until the stream or `limit` ends the loop.
Flow find(Label body, StreamId stream, Direction direction, FindForm form, Mark& variable, Mark limit = {});

Flow jump_label(Label first, Label second);
Flow assign_jump(Label first, Label second, ValueRef destination, ValueRef source);
Flow jump_if_vars_eq(ValueRef a, ValueRef b);
Flow loop_test(ValueRef variable, ValueRef limit, ValueRef step);
Flow loop_step(Label first, Label second, ValueRef variable, ValueRef limit, ValueRef step);

// Changes to the chart, over the range (edit_statements.cpp)

// Sets a field of every token, if the value has the field's type.
bool mark_v(StreamId stream, int field, ValueRef value, RangeMode mode = RangeMode::two_points);
bool delete_range(StreamId stream, RangeMode mode = RangeMode::two_points);
void delete_at(StreamId stream);

// One token over the range, or just left of its right end.
TokenRecord* insert_2ptv(StreamId stream, ValueRef value, RangeMode mode = RangeMode::two_points);
TokenRecord* insert_lv(StreamId stream, ValueRef value, bool project = false);

// A list of tokens over the range, whose left end is left on the last new mark. The first two take bare
// elements; the others a list led by its type byte.
enum ListType : std::uint8_t { list_of_names = 199, list_of_wide_names, list_of_ints, list_of_reals };
bool ins_tokens_s_stmt(StreamId stream, Bytes names, RangeMode mode = RangeMode::two_points);
bool ins_tokens_i_stmt(StreamId stream, Bytes sign_and_magnitude, RangeMode mode = RangeMode::two_points);
bool ins_tokens(StreamId stream, Bytes typed_list);
void insert_list(Direction side, StreamId stream, Bytes typed_list, bool project = false);

void init_streams(StreamSet streams);
void set_mark_flag(StreamId stream, bool projected);

void project_left_into(StreamId stream);
void project_into_streams(StreamSet streams, Mark mark);

// Projects the right end directly before (proj_l) or after (project_right) the left end.
void proj_l(StreamId stream);
void project_right(StreamId stream);

// Input and output

void lfile_open_in(int lfile);
void lfile_open_out(int lfile);
bool read_var(int lfile, ValueRef token_variable);
void print_string(int lfile, std::string_view text);
void print_var(int lfile, ValueRef variable, int field = 0);
void print_range(int lfile, StreamId stream, int field, std::string_view separator);

inline std::int16_t from_sign_and_magnitude(Bytes two) {
    const int magnitude = (two[0] & 0x7F) << 8 | two[1];
    return static_cast<std::int16_t>(two[0] & 0x80 ? -magnitude : magnitude);
}

}  // namespace tavorin::runtime
