// The run-time description of the chart's streams. The tables are generated from data/schema.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tavorin {

// The type of a value: one of these codes, or a stream index for a whole value area of that stream.
using TypeCode = std::int16_t;
constexpr TypeCode type_enum = -1;
constexpr TypeCode type_wide_enum = -2;
constexpr TypeCode type_int16 = -3;
constexpr TypeCode type_double = -4;
constexpr TypeCode type_pointer = -5;

struct FieldDescriptor {
    const char* name;
    const char* print_format;
    std::span<const char* const> value_names;
    TypeCode type_code;
    bool gap_flag;
    std::uint8_t position;
    std::uint8_t width;

    std::byte* get(void* area) const { return static_cast<std::byte*>(area) + position; }
    void set(void* area, const void* source) const { std::memcpy(get(area), source, width); }
    bool is_enum() const { return type_code == type_enum || type_code == type_wide_enum; }
};

struct StreamDescriptor {
    const char* name;
    std::span<const FieldDescriptor> fields;
    const void* name_features;  // a whole value area for each name, or null
    const void* defaults;
    bool initial_token;
    std::size_t value_size;
    char quote;
    bool is_time_stream;

    const FieldDescriptor& name_field() const { return fields[0]; }
    bool has_name_features() const { return name_features != nullptr; }
};

// FieldOf<Category> tells which field of which value struct holds a Category.
template <class Enum>
struct FieldOf;

}  // namespace tavorin
