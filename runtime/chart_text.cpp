#include "runtime/chart_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "runtime/errors.h"
#include "runtime/file_functions.h"
#include "runtime/logical_files.h"

namespace tavorin::runtime {
namespace {

constexpr std::string_view control_letters = "abtnvfr";  // for the bytes 7 to 13
constexpr int first_lettered_control = 7;

const char* name_of(ValueRef value, const FieldDescriptor& field) {
    return field
        .value_names()[value.type == type_enum ? value.read<std::uint8_t>() : value.read<std::int16_t>()];
}

template <class Fits>
std::optional<ParsedValue> first_value_named(const FieldDescriptor& field, Fits fits) {
    const auto names = field.value_names();
    const auto found = std::ranges::find_if(names, [&](std::string_view name) { return fits(name); });
    if (found == names.end()) return std::nullopt;
    ParsedValue value{std::string_view(*found) == "undefined" ? "---" : *found, field.type_code};
    const auto index = static_cast<std::int16_t>(found - names.begin());
    field.type_code == type_enum ? value.ref().write(static_cast<std::uint8_t>(index))
                                 : value.ref().write(index);
    return value;
}

std::optional<ParsedValue> value_named(const FieldDescriptor& field, std::string_view text) {
    return first_value_named(field, [&](std::string_view name) { return name == text; });
}

std::optional<ParsedValue> parse_number(TypeCode type, const std::string& text, int base) {
    ParsedValue value{text, type};
    char* end = nullptr;
    errno = 0;
    type == type_double ? value.ref().write(std::strtod(text.c_str(), &end))
                        : value.ref().write(static_cast<std::int16_t>(std::strtol(text.c_str(), &end, base)));
    return errno == 0 && end != text.c_str() && *end == '\0' ? std::optional(value) : std::nullopt;
}

std::optional<ParsedValue> parse_token_name(const FieldDescriptor& field, const std::string& text) {
    if (field.is_enum()) return value_named(field, text);
    ParsedValue gap{text, field.type_code};
    assign_value(gap.ref(), var_ref(gap_int16));
    if (text == "GAP" && field.gap_flag) return gap;
    const char* allowed = field.type_code == type_double ? "+-0123456789." : "+-0123456789";
    return text.find_first_not_of(allowed) == std::string::npos ? parse_number(field.type_code, text, 10)
                                                                : std::nullopt;
}

// After a backslash.
int read_escape(int lfile) {
    const int first = lfile_getc(lfile);
    const bool hexadecimal = first == 'x' || first == 'X';
    if (!hexadecimal && (first < '0' || first > '7')) {
        const std::size_t letter = control_letters.find(static_cast<char>(first));
        return letter == std::string_view::npos ? first : first_lettered_control + static_cast<int>(letter);
    }
    const std::string_view digits = std::string_view("0123456789abcdef").substr(0, hexadecimal ? 16 : 8);
    std::size_t code = hexadecimal ? 0 : first - '0';
    for (std::size_t digit; (digit = digits.find(static_cast<char>(std::tolower(lfile_getc(lfile))))) < 16;)
        code = (code * digits.size() + digit) % 256;
    lfile_ungetc(lfile);
    return static_cast<int>(code);
}

void write_read_error(int lfile, const std::string& message) {
    lfile_printf(lfile == cmdin ? cmdout : pgmout, true, "Error: %s: %s\n", "PLEXAIO", message.c_str());
}

bool is_interactive(int lfile) {
    return lfile_has_file(lfile, "cmdwin", FileRole::current_input) ||
           lfile_has_file(lfile, "pgmwin", FileRole::current_input);
}

}  // namespace

std::string value_text(void* area, StreamId stream, int field) {
    const FieldDescriptor& described = descriptor(stream).fields()[field];
    const ValueRef value = field_ref(area, stream, field);
    if (described.is_enum()) {
        const std::string name = name_of(value, described);
        return name == "undefined" ? "---" : name;
    }
    if (is_gap(value)) return "GAP";
    return value.type == type_double ? format_text(described.print_format(), value.read<double>())
                                     : format_text(described.print_format(), value.read<std::int16_t>());
}

std::string field_value_text(StreamId stream, TokenRecord* token, int field) {
    const std::string text = value_text(token->value_area(), stream, field);
    return text == " " ? "' '" : text;
}

std::optional<ParsedValue> parse_field_value(StreamId stream, int field, const std::string& text) {
    const FieldDescriptor& described = descriptor(stream).fields()[field];
    if (text.empty()) return std::nullopt;
    if (!described.is_enum()) return parse_number(described.type_code, text, 0);
    if (auto exact = value_named(described, text)) return exact;
    if (text.find_first_not_of('-') == std::string::npos) return value_named(described, "undefined");
    return first_value_named(described, [&](std::string_view name) { return name.starts_with(text); });
}

std::optional<std::string> tokens_text(StreamId stream, Mark left, Mark right) {
    if (!mark_before(left, right)) return std::nullopt;
    std::string text;
    for (Mark mark = left; mark && mark != right; mark = next_mark(mark, stream))
        if (TokenRecord* token = as_token(mark->link(rightwards, stream)))
            text += value_text(token->value_area(), stream, 0);
    return text;
}

bool tokens_from_text(StreamId stream, Mark mark, std::string_view text) {
    return std::ranges::all_of(text, [&](char c) {
        auto name = value_named(descriptor(stream).name_field(), {&c, 1});
        return name && insert_named_token(stream, name->ref(), mark);
    });
}

bool insert_named_token(StreamId stream, ValueRef name, Mark mark) {
    Mark left = as_mark(mark->link(leftwards, stream));
    if (!left) left = insert_sync(stream, mark, leftwards);
    return left && insert_token(stream, left, mark, name);
}

void print_tokens(int lfile, Mark left, Mark right, StreamId stream, int field, std::string_view separator) {
    for (Mark mark = left; mark && mark != right; mark = next_mark(mark, stream)) {
        TokenRecord* token = as_token(mark->link(rightwards, stream));
        if (!token) continue;
        const std::string text = value_text(token->value_area(), stream, field);
        lfile_write(lfile, text.starts_with('\\') ? *unescape(text) : text, false);
        lfile_write(lfile, separator, false);
    }
    // On a terminal this blanks out the last separator.
    lfile_write(lfile, std::string(separator.size(), '\b') + std::string(separator.size(), ' '), true);
}

std::string escape_text(std::string_view text, std::size_t size) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (escaped.size() + 8 > size) break;
        const std::size_t letter = c - first_lettered_control;
        escaped += c >= ' ' && c <= '~'              ? std::string(1, static_cast<char>(c))
                   : letter < control_letters.size() ? format_text("'\\%c'", control_letters[letter])
                                                     : format_text("'\\x%2x'", c);
    }
    return escaped;
}

int read_name(StreamId stream, int lfile, std::string& name) {
    const StreamDescriptor& described = descriptor(stream);
    const bool one_character_names = described.has_name_features();
    bool quoted = false;
    for (name.clear();;) {
        int c = lfile_getc(lfile);
        if (c == end_of_file || c == 0) return 0;
        if (c == '\n' && quoted) {
            if (one_character_names) return (name += described.quote).back();
            write_read_error(lfile, "Open quote without a matching close quote");
            return 0;
        }
        if (c == '\n') {
            if (!name.empty()) lfile_ungetc(lfile);
            return c;
        }
        if (c == described.quote) {
            if (quoted) return c;
            quoted = true;
        } else if (c == ' ' && !quoted) {
            if (!name.empty()) return c;
        } else {
            if (c == '\\') c = read_escape(lfile);
            name += static_cast<char>(c);
            if (one_character_names && !quoted) return c;
        }
    }
}

bool read_token_value(int lfile, StreamId stream, void* area) {
    for (std::string name; !stop_flag && read_name(stream, lfile, name) != 0;) {
        if (name.empty()) continue;
        if (auto value = parse_token_name(descriptor(stream).name_field(), name)) {
            init_value_area(area, stream, value->ref());
            return true;
        }
        write_read_error(lfile, format_text("\"%s\" is not a token name in stream \"%s\"",
                                            escape_text(name, 75).c_str(), stream_name(stream)));
        if (!is_interactive(lfile)) break;
        const std::string rest(lfile_buffer(lfile).read_line());
        lfile_printf(lfile == cmdin ? cmdout : pgmout, true, "Error in <%s>, re-enter:\n", rest.c_str());
        lfile_clear_buffer(lfile);
    }
    return false;
}

}  // namespace tavorin::runtime
