#include "runtime/values.h"

#include <algorithm>
#include <array>

#include "runtime/errors.h"
#include "runtime/registers.h"

namespace tavorin::runtime {
namespace {

struct ValueStackEntry {
    std::byte bytes[8];
    TypeCode type;
};
std::array<ValueStackEntry, 5> value_stack;

bool is_number(ValueRef value) { return value.type == type_double || value.type == type_int16; }

double number(ValueRef value) {
    return value.type == type_double ? value.read<double>() : value.read<std::int16_t>();
}

bool holds_gap_code(ValueRef value) { return is_gap({value.ptr, value.type, true}); }

// Towards zero, then the low 16 bits.
std::int16_t truncated(double value) {
    return value == value
               ? static_cast<std::int16_t>(static_cast<std::int64_t>(std::clamp(value, -1e18, 1e18)))
               : std::int16_t{0};
}

template <class T>
Comparison three_way(T a, T b) {
    return a == b ? equal : a > b ? greater : less;
}

void refuse_gap(ValueRef value, const char* operation) {
    if (is_gap(value)) report_error("MEM", "%s with GAP token", operation);
}

}  // namespace

std::size_t value_size(TypeCode type) {
    if (type >= 0) return stream_descriptors[type].value_size;
    switch (type) {
        case type_pointer: return sizeof(Mark);
        case type_double: return sizeof(double);
        case type_int16:
        case type_wide_enum: return 2;
        default: return 1;
    }
}

bool is_gap(ValueRef value) {
    if (value.type >= 0) return is_gap(field_ref(value.ptr, static_cast<StreamId>(value.type), 0));
    if (!value.gap) return false;
    switch (value.type) {
        case type_double: return value.read<double>() == gap_double;
        case type_int16: return value.read<std::int16_t>() == gap_int16;
        case type_wide_enum: return value.read<std::int16_t>() == 0;
        case type_enum: return value.read<std::uint8_t>() == 0;
        default: return false;
    }
}

bool token_name_is_gap(TokenRecord* token, StreamId stream) {
    return is_gap(field_ref(token->value_area(), stream, 0));
}

void assign_value(ValueRef destination, ValueRef source) {
    if (destination.type == source.type || !is_number(destination)) {
        std::memmove(destination.ptr, source.ptr,
                     std::min(value_size(destination.type), value_size(source.type)));
    } else if (source.type == type_int16) {
        destination.write(holds_gap_code(source) ? gap_double : number(source));
    } else if (source.type == type_double) {
        destination.write(holds_gap_code(source) ? gap_int16 : truncated(number(source)));
    }
}

void add_values(ValueRef sum, ValueRef addend) {
    refuse_gap(is_gap(sum) ? sum : addend, "addition");
    if (!is_number(sum) || !is_number(addend)) return;
    const double total = number(sum) + number(addend);
    sum.type == type_double ? sum.write(total) : sum.write(truncated(total));
}

bool is_negative(ValueRef value) {
    refuse_gap(value, "negative test");
    return is_number(value) && number(value) < 0;
}

void init_value_area(void* area, StreamId stream, ValueRef name) {
    const StreamDescriptor& described = descriptor(stream);
    const std::size_t size = described.value_size;
    const ValueRef field = field_ref(area, stream, 0);
    if (described.has_name_features()) {
        // A number names the value of that index; one that names no value leaves the defaults.
        const double index = name.type == type_enum        ? name.read<std::uint8_t>()
                             : name.type == type_wide_enum ? name.read<std::uint16_t>()
                             : is_number(name)             ? number(name)
                                                           : -1;
        const bool named = index >= 0 && index < described.name_field().value_name_count;
        const auto* row = static_cast<const std::byte*>(named ? described.name_features : described.defaults);
        std::memcpy(area, row + (named ? static_cast<std::size_t>(index) * size : 0), size);
        return;
    }
    std::memcpy(area, described.defaults, size);
    if (name.type == type_enum && is_number(field)) {
        assign_value(field, var_ref<std::int16_t>(name.read<std::uint8_t>()));
    } else {
        assign_value(field, name);
    }
}

void compare_values(ValueRef a, ValueRef b) {
    Comparison& result = registers.comparison_result;
    if (is_number(a)) {
        if (!is_number(b)) return;
        const double second = a.type == type_int16 ? truncated(number(b)) : number(b);
        result = is_gap(a) && is_gap(b) ? equal : three_way(number(a), second);
    } else if (a.type == type_enum) {
        result = three_way(a.read<std::uint8_t>(), b.read<std::uint8_t>());
    } else if (a.type != b.type) {
        result = greater;
    } else if (a.type == type_wide_enum) {
        result = three_way(a.read<std::int16_t>(), b.read<std::int16_t>());
    } else {
        const bool same = (is_gap(a) && is_gap(b)) || std::memcmp(a.ptr, b.ptr, value_size(a.type)) == 0;
        result = same ? equal : greater;
    }
}

void value_push(ValueRef value) {
    or_abort(registers.value_top + 1 < std::ssize(value_stack) ||
             report_error("STACK", "Plexa stack Overflow"));
    ValueStackEntry& entry = value_stack[++registers.value_top];
    entry.type = value.type;
    // A whole value area does not fit; its address stands for it.
    value.type >= 0 ? std::memcpy(entry.bytes, &value.ptr, sizeof value.ptr)
                    : std::memcpy(entry.bytes, value.ptr, value_size(value.type));
}

ValueRef value_pop() {
    or_abort(registers.value_top >= 0 || report_error("STACK", "Plexa stack Underflow"));
    ValueStackEntry& entry = value_stack[registers.value_top--];
    const ValueRef stored{entry.bytes, entry.type};
    return entry.type >= 0 ? ValueRef{stored.read<void*>(), entry.type} : stored;
}

}  // namespace tavorin::runtime
