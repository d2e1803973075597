#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/chart_text.h"
#include "runtime/file_functions.h"
#include "runtime/logical_files.h"
#include "runtime/statements.h"

namespace tavorin::runtime {
namespace {

RangeEnd& left = registers.left_end;
RangeEnd& right = registers.right_end;

// The bytes of the list's first element: one name, two bytes of a number, or a real's length and its text.
std::size_t element_size(ListType type, Bytes list) {
    if (type == list_of_names) return 1;
    if (type == list_of_reals) return list.empty() ? 1 : 1 + std::size_t{list[0]};
    return 2;
}

// Takes the first element off the list.
ParsedValue take_element(ListType type, Bytes& list) {
    ParsedValue value{{},
                      type == list_of_names   ? type_enum
                      : type == list_of_reals ? type_double
                                              : type_int16};
    const std::size_t size = element_size(type, list);
    if (type == list_of_names) {
        value.ref().write(list[0]);
    } else if (type == list_of_reals) {
        value.ref().write(std::atof(std::string(list.begin() + 1, list.begin() + size).c_str()));
    } else {
        value.ref().write(from_sign_and_magnitude(list));
    }
    list = list.subspan(size);
    return value;
}

// Whether the list holds its elements whole.
bool whole_elements(ListType type, Bytes list) {
    while (!list.empty()) {
        const std::size_t size = element_size(type, list);
        if (size > list.size()) return false;
        list = list.subspan(size);
    }
    return true;
}

bool insert_elements(StreamId stream, ListType type, Bytes list, const char* tag) {
    if (list.empty()) return delete_tokens(stream, left.node, right.node);
    if (!whole_elements(type, list)) return report_error(tag, "The token list ends inside a value");
    for (;;) {
        if (!insert_token(stream, left.node, right.node, take_element(type, list).ref()))
            return report_error(tag, std::string_view(tag) == "INS_TOKENS" ? "Could not insert tokens"
                                                                           : "Could not insert token");
        if (list.empty()) return true;
        range_left_ptr(insert_sync(stream, right.node, leftwards));
        if (!left.node) return report_error(tag, "Could not insert sync");
    }
}

}  // namespace

bool mark_v(StreamId stream, int field, ValueRef value, RangeMode mode) {
    if (!vrange_2t(left, right, stream, mode)) return false;
    if (value.type == descriptor(stream).fields()[field].type_code)
        set_field_over_range(stream, field, left.node, right.node, value.ptr);
    return true;
}

bool delete_range(StreamId stream, RangeMode mode) {
    return vrange_2t(left, right, stream, mode) && delete_tokens(stream, left.node, right.node);
}

void delete_at(StreamId stream) { or_abort(vsync_tv(left) && delete_sync(stream, left.node)); }

TokenRecord* insert_2ptv(StreamId stream, ValueRef value, RangeMode mode) {
    if (!vrange_2t(left, right, stream, mode)) return nullptr;
    TokenRecord* token = insert_token(stream, left.node, right.node, value);
    or_abort(token || report_error("INSERT_2PTV", "Could not allocate sync"));
    return token;
}

TokenRecord* insert_lv(StreamId stream, ValueRef value, bool project) {
    or_abort(vrange_one_point(right, left, leftwards, stream, project));
    TokenRecord* token = insert_token(stream, left.node, right.node, value);
    or_abort(token || report_error("INSERT_LV", "Could not allocate Token"));
    return token;
}

bool ins_tokens_s_stmt(StreamId stream, Bytes names, RangeMode mode) {
    return vrange_2t(left, right, stream, mode) &&
           insert_elements(stream, list_of_names, names, "INS_TOKENS_S");
}

bool ins_tokens_i_stmt(StreamId stream, Bytes list, RangeMode mode) {
    return vrange_2t(left, right, stream, mode) &&
           insert_elements(stream, list_of_ints, list, "INS_TOKENS_I");
}

bool ins_tokens(StreamId stream, Bytes typed_list) {
    if (typed_list.empty() || typed_list[0] < list_of_names || typed_list[0] > list_of_reals)
        return report_error("INS_TOKENS", "Invalid type");
    return insert_elements(stream, static_cast<ListType>(typed_list[0]), typed_list.subspan(1), "INS_TOKENS");
}

void insert_list(Direction side, StreamId stream, Bytes typed_list, bool project) {
    or_abort(side == leftwards ? vrange_one_point(right, left, side, stream, project)
                               : vrange_one_point(left, right, side, stream, project));
    or_abort(ins_tokens(stream, typed_list));
}

void init_streams(StreamSet streams) {
    if (streams == all_streams) return chart_reset();
    for_each_stream(streams ? streams : all_streams, [](StreamId stream) { or_abort(vinit_stm(stream)); });
    registers.cur_pos = {};
}

void set_mark_flag(StreamId stream, bool projected) {
    StreamSet& flags = left.node->projected;
    flags = projected ? flags | stream_set(stream) : flags & ~stream_set(stream);
}

void project_left_into(StreamId stream) { or_abort(vsync_tv(left) && make_present(left.node, stream)); }

void project_into_streams(StreamSet streams, Mark mark) {
    range_left_ptr(mark);
    for_each_stream(mark ? streams & ~mark->members : streams, project_left_into);
}

void proj_l(StreamId stream) {
    or_abort(vsync_tv(left) && (make_present(left.node, stream) || report_error("PROJ_L", "Project failed")));
    or_abort(vsync_tv(right) && project_before(right.node, left.node, stream));
}

void project_right(StreamId stream) {
    project_left_into(stream);
    or_abort(vsync_tv(right) && project_after(right.node, left.node, stream));
}

void lfile_open_in(int lfile) { or_abort(lfile_open(lfile, FileMode::input)); }

void lfile_open_out(int lfile) { or_abort(lfile_open(lfile, FileMode::output)); }

bool read_var(int lfile, ValueRef token_variable) {
    return read_token_value(lfile, static_cast<StreamId>(token_variable.type), token_variable.ptr);
}

void print_string(int lfile, std::string_view text) { lfile_write(lfile, text, true); }

void print_var(int lfile, ValueRef variable, int field) {
    std::string text;
    if (variable.type == type_pointer) {
        const Mark mark = variable.read<Mark>();
        text = !mark ? "NULL" : mark->dangling() ? "dangling" : std::to_string(sync_number(mark));
    } else if (variable.type == type_double) {
        text = format_text("%f", variable.read<double>());
    } else if (variable.type == type_int16) {
        text = std::to_string(variable.read<std::int16_t>());
    } else if (variable.type >= 0 && field >= 0 &&
               field < std::ssize(stream_descriptors[variable.type].fields())) {
        text = value_text(variable.ptr, static_cast<StreamId>(variable.type), field);
        if (field != 0 && text == "---") text = "<undefined>";
        if (text.starts_with('\\')) text = *unescape(text);
    } else {
        report_error("VPRT_VAR", "Unsupported type");
    }
    print_string(lfile, text);
}

void print_range(int lfile, StreamId stream, int field, std::string_view separator) {
    or_abort(vrange_whole_tokens(left, right));
    print_tokens(lfile, left.node, right.node, stream, field, separator);
}

}  // namespace tavorin::runtime
