// Moves the host's text from "wordsin" into `inp`, a word at a time. The word read last always stays
// behind the span that is normalised, as its right context.
#include <utility>

#include "rules/driver/steps.h"
#include "rules/shared/boundaries.h"
#include "rules/shared/host.h"
#include "rules/shared/positions.h"
#include "rules/textnorm/textnorm.h"
#include "runtime/logical_files.h"

namespace tavorin::driver {
namespace {

constexpr int end_marker = '^';
constexpr int escape = '\\';
constexpr int end_of_text = runtime::end_of_file;

// Counts are 16-bit in the chart, so a run of blanks is reported in parts of this length.
constexpr int longest_unreported_blanks = 8000;

// A newline is dropped, since a blank stands before it; a second one counts for the first, where the blank
// was the host's own. What `inp` cannot hold is read as a blank.
int read_character() {
    int c = runtime::lfile_getc(runtime::wordsin);
    for (int newlines = 1; c == '\n'; ++newlines) {
        if (newlines == 2) ++positions.char_counter;
        c = runtime::lfile_getc(runtime::wordsin);
    }
    if (c == 0x91 || c == 0x92) return '\'';
    return c == end_of_text || char_name(static_cast<char>(c)) != CharName::GAP ? c : ' ';
}

int peek() {
    if (!reader.char_pending) reader.input_char = read_character();
    reader.char_pending = reader.input_char != end_of_text;
    return reader.input_char;
}

int consume() {
    const int c = peek();
    reader.char_pending = false;
    ++positions.char_counter;
    return c;
}

// The start of new text. Whatever ended at `end_ptr` ends here from now on.
Mark fresh_mark() {
    const Mark end = input.end_ptr, fresh = inp.new_mark(end, leftwards);
    for_each_stream(all_streams & ~stream_set(inp), [&](StreamId stream) {
        if (runtime::as_token(end->link(leftwards, stream)))
            runtime::or_abort(runtime::project_before(fresh, end, stream));
    });
    for (GlobalMark* mark : {&input.text_span_start, &input.text_span_end, &input.resume_limit,
                             &bounds.span_left, &positions.count_base_ptr})
        if (*mark == end) *mark = fresh;
    return fresh;
}

void insert_count(Mark from) { char_count.insert(from, input.end_ptr, positions.char_counter); }

bool pending_limit_reached() { return count_pending() >= max_pending_base / 2; }

bool long_word_check(int length) { return length >= settings::long_word_limit && pending_limit_reached(); }

int read_blanks() {
    int blanks = 0;
    for (; peek() == ' '; blanks = std::min(blanks + 1, 2)) {
        consume();
        if (positions.char_counter - char_count.before(input.end_ptr)->name < longest_unreported_blanks)
            continue;
        positions.char_counter -= longest_unreported_blanks;
        send_position(longest_unreported_blanks);
    }
    return blanks;
}

bool at_word_end() { return peek() == ' ' || peek() == end_marker || peek() == end_of_text; }

// A backslash counts as two characters, and makes the next one an ordinary one. Before a blank it is dropped.
CharValue read_word_character() {
    int c = consume();
    const bool escaped = c == escape;
    if (escaped) {
        ++positions.char_counter;
        c = peek() == ' ' || peek() == end_of_text ? ' ' : consume();
        if (c == escape) ++positions.char_counter;
    }
    CharValue value = inp_name_features[static_cast<int>(char_name(static_cast<char>(c)))];
    if (escaped && c != ' ') value.afterslash = Afterslash::yes;
    return value;
}

void read_word() {
    const Mark start = fresh_mark();
    for (int length = 1;; ++length) {
        const Mark left = length == 1 ? start : inp.new_mark(input.end_ptr, leftwards);
        const Char added = inp.insert(left, input.end_ptr, read_word_character());
        if (added.is('-') && added.prev().is(sentence_final_mark)) input.break_ptr = left;
        if (at_word_end() || long_word_check(length)) break;
    }
    insert_count(start);
}

// The blanks at the end count with the last word; with no word they are reported at once.
void finish_input() {
    input.input_done = true;
    if (peek() == end_marker) {
        consume();
        reader.end_marker_met = true;
    }
    if (const CharCount last = char_count.before(input.end_ptr)) {
        last->name = static_cast<std::int16_t>(positions.char_counter);
    } else if (const int blanks = std::exchange(positions.char_counter, 0)) {
        send_position(blanks);
    }
}

}  // namespace

Rule start_chunk() {
    if (inp.adjacent(bounds.sent_left, input.end_ptr)) end_of_input_hook();
    const int blanks = read_blanks();
    if (peek() == end_of_text || peek() == end_marker) {
        finish_input();
        return fail;
    }
    // Two blanks stand for any more, and tell that a sentence may have ended.
    if (blanks > 0 || inp.before(input.end_ptr)) {
        const Mark separator = fresh_mark();
        inp.insert(separator, input.end_ptr, blanks > 1 ? "  " : " ");
        insert_count(separator);
        input.text_span_end = separator;
    }
    read_word();
    return ok;
}

void read_input() {
    while (!input.input_done && start_chunk()) {
        // After an initial the words go on being read, so that "N. Main St." shows the kind of street
        if (input.break_ptr < input.text_span_end ||
            (boundary_char_test(input.text_span_end) && !textnorm::initial_stop(input.text_span_end)))
            return;
        if (pending_limit_reached()) {
            input.break_ptr = input.text_span_end;
            return;
        }
    }
    input.text_span_end = input.end_ptr;
    // Unless a ^ says that nothing follows, the next call may go on with the sentence: "Call Dr." and then
    // " Jones today." is one sentence.
    if (reader.end_marker_met) {
        input.break_ptr = input.end_ptr;
    } else if (boundary_char_test(input.end_ptr) && textnorm::stop_may_continue(input.end_ptr)) {
        input.break_ptr = Mark();
    }
}

void reread_char() {
    reader.char_pending = false;
    peek();
}

}  // namespace tavorin::driver
