// The run-time description of the chart's streams. The tables are generated from data/schema.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>

namespace tavorin {

// The type of a value: one of these codes, or a stream index for a whole value area of that stream.
using TypeCode = std::int16_t;
constexpr TypeCode type_enum = -1;
constexpr TypeCode type_wide_enum = -2;
constexpr TypeCode type_int16 = -3;
constexpr TypeCode type_double = -4;
constexpr TypeCode type_pointer = -5;

// The names of streams, fields and values, each ended by a 0 byte, and where each value name begins,
// enumeration after enumeration. The descriptors hold offsets into these, not addresses, so that they are
// constant data that the loader leaves alone.
extern const char schema_text[];
extern const std::uint16_t schema_value_names[];

struct FieldDescriptor {
    std::uint16_t name_at;  // in `schema_text`
    std::uint16_t first_value_name;
    std::uint16_t value_name_count;
    TypeCode type_code;
    bool gap_flag;
    std::uint8_t position;
    std::uint8_t width;

    const char* name() const { return schema_text + name_at; }
    const char* print_format() const {
        return type_code == type_int16 ? "%d" : type_code == type_double ? "%g" : "";
    }
    // The names of an enumeration's values by index, as a random-access range of C strings.
    auto value_names() const {
        return std::views::iota(std::size_t{first_value_name},
                                std::size_t{first_value_name} + value_name_count) |
               std::views::transform([](std::size_t i) { return schema_text + schema_value_names[i]; });
    }

    std::byte* get(void* area) const { return static_cast<std::byte*>(area) + position; }
    void set(void* area, const void* source) const { std::memcpy(get(area), source, width); }
    bool is_enum() const { return type_code == type_enum || type_code == type_wide_enum; }
};

extern const FieldDescriptor schema_fields[];

struct StreamDescriptor {
    std::uint16_t name_at;  // in `schema_text`
    std::uint16_t first_field;
    std::uint16_t field_count;
    const void* name_features;  // a whole value area for each name, or null
    const void* defaults;
    bool initial_token;
    std::size_t value_size;
    char quote;
    bool is_time_stream;

    const char* name() const { return schema_text + name_at; }
    std::span<const FieldDescriptor> fields() const { return {schema_fields + first_field, field_count}; }
    const FieldDescriptor& name_field() const { return schema_fields[first_field]; }
    bool has_name_features() const { return name_features != nullptr; }
};

// FieldOf<Category> tells which field of which value struct holds a Category.
template <class Enum>
struct FieldOf;

}  // namespace tavorin
