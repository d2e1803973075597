#include "runtime/statements.h"

namespace tavorin::runtime {
namespace {

bool step_over_token_named(std::int16_t name) {
    TokenRecord* token = move_token();
    if (!token) return false;
    const ValueRef field = field_ref(token->value_area(), registers.cur_pos.stream, 0);
    return field.type == type_enum ? field.read<std::uint8_t>() == name
                                   : test_vars(field, Relation::eq, var_ref(name));
}

bool in_loop_range(ValueRef variable, ValueRef limit, ValueRef step) {
    registers.trail_flag = false;
    return test_vars(variable, is_negative(step) ? Relation::ge : Relation::le, limit);
}

Flow jump_to_statement_label() {
    pending_label = registers.statement_labels[0];
    return Flow::jump;
}

bool find_steps(FindForm form, Mark limit) {
    const auto short_of_limit = [&] { return registers.cur_pos.mark != limit; };
    const auto slide_to_token = [&] { return slide_to(limit, false) && short_of_limit(); };
    if (form != FindForm::step && !slide_to_token()) return false;
    return step_one(true, false) && short_of_limit() && (form != FindForm::before_token || slide_to_token());
}

}  // namespace

bool set_pos(StreamId stream, Direction direction, bool fresh) {
    if (!test_sync_tv(registers.left_end) || !registers.left_end.node->in(stream)) return false;
    registers.cur_pos = {registers.left_end.node, stream, direction, fresh};
    return true;
}

bool set_pos_ptr(StreamId stream, Mark mark) {
    registers.trail_flag = false;
    range_left_ptr(mark);
    if (!set_pos(stream, registers.cur_pos.direction)) return false;
    registers.crossed |= stream_set(stream);
    return true;
}

bool seek_sync(Label label, StreamSet streams) {
    if (!seek_streams(streams)) return false;
    push_retry(label);
    return true;
}

bool seek_sync_stream(Label label, StreamId stream) {
    if (!seek_sync(label, stream_set(stream))) return false;
    registers.cur_pos.stream = stream;
    return true;
}

void push_retry_var(Label label, Mark& variable) {
    assign(var_ref(variable), var_ref(registers.cur_pos.mark));
    push_retry(label);
}

bool move_to_range_left() {
    const RangeEnd& end = registers.left_end;
    return test_sync_tv(registers.left_end) && slide_to(end.node, true) && registers.cur_pos.mark == end.node;
}

bool load_left_token(ValueRef token_variable) {
    TokenRecord* token = token_beyond(registers.cur_pos.mark, leftwards, registers.cur_pos.stream);
    if (token) assign(token_variable, {token->value_area(), static_cast<TypeCode>(registers.cur_pos.stream)});
    return token != nullptr;
}

void ptr_at(RangeEnd& end, Mark& variable) {
    or_abort(vsync_tv(end));
    assign(var_ref(variable), var_ref(end.node));
}

bool test_string(Bytes names) {
    for (const std::uint8_t name : names)
        if (!step_over_token_named(name)) return false;
    return true;
}

bool test_ints(Bytes list) {
    for (; list.size() >= 2; list = list.subspan(2))
        if (!step_over_token_named(from_sign_and_magnitude(list))) return false;
    return true;
}

bool test_field(int field, std::uint8_t value) {
    TokenRecord* token = token_ahead();
    return token &&
           field_ref(token->value_area(), registers.cur_pos.stream, field).read<std::uint8_t>() == value;
}

bool push_field(int field) {
    TokenRecord* token = token_ahead();
    if (token) value_push(field_ref(token->value_area(), registers.cur_pos.stream, field));
    return token != nullptr;
}

bool test_result(Relation relation) {
    const Comparison result = registers.comparison_result;
    switch (relation) {
        case Relation::eq: return result == equal;
        case Relation::ne: return result != equal;
        case Relation::lt: return result == less;
        case Relation::le: return result != greater;
        case Relation::gt: return result == greater;
        case Relation::ge: return result != less;
    }
    return false;
}

bool test_values(Relation relation) {
    const ValueRef second = value_pop();
    return test_vars(value_pop(), relation, second);
}

bool test_vars(ValueRef a, Relation relation, ValueRef b) {
    compare_values(a, b);
    return test_result(relation);
}

void compare_name(std::uint8_t constant) { compare_values({&constant, type_enum}, value_pop()); }

bool ends_compare() { return vcomp_pta(registers.left_end, registers.right_end); }

void assign(ValueRef destination, ValueRef source) {
    or_abort((destination.type == type_pointer) == (source.type == type_pointer));
    trail_var(destination);
    assign_value(destination, source);
}

void pop_to_var(ValueRef variable) { assign(variable, value_pop()); }

void name_token_var(ValueRef token_variable, ValueRef name) {
    trail_var(token_variable);
    init_value_area(token_variable.ptr, static_cast<StreamId>(token_variable.type), name);
}

Flow find(Label body, StreamId stream, Direction direction, FindForm form, Mark& variable, Mark limit) {
    if (!set_pos_ptr(stream, variable)) return Flow::fail;
    registers.cur_pos.direction = direction;
    if (!find_steps(form, limit)) return Flow::go_on;
    cut();
    pending_label = body;
    registers.trail_flag = true;
    variable = registers.cur_pos.mark;
    return Flow::jump;
}

Flow jump_label(Label first, Label second) {
    registers.statement_labels[0] = first;
    registers.statement_labels[1] = second;
    cut();
    return Flow::jump;
}

Flow assign_jump(Label first, Label second, ValueRef destination, ValueRef source) {
    assign(destination, source);
    return jump_label(first, second);
}

Flow jump_if_vars_eq(ValueRef a, ValueRef b) {
    return test_vars(a, Relation::eq, b) ? jump_to_statement_label() : Flow::go_on;
}

Flow loop_test(ValueRef variable, ValueRef limit, ValueRef step) {
    return in_loop_range(variable, limit, step) ? Flow::go_on : jump_to_statement_label();
}

Flow loop_step(Label first, Label second, ValueRef variable, ValueRef limit, ValueRef step) {
    registers.statement_labels[0] = first;
    registers.statement_labels[1] = second;
    add_values(variable, step);
    return in_loop_range(variable, limit, step) ? Flow::jump : Flow::go_on;
}

}  // namespace tavorin::runtime
