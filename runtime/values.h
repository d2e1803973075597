// References to typed values: conversion, comparison, arithmetic and the value stack.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "runtime/records.h"

namespace tavorin::runtime {

constexpr std::int16_t gap_int16 = -32767;
constexpr double gap_double = std::numeric_limits<double>::min();

struct ValueRef {
    void* ptr = nullptr;
    TypeCode type = type_int16;
    bool gap = false;  // the value comes from a field that can hold GAP

    template <class T>
    T read() const {
        T value;
        std::memcpy(&value, ptr, sizeof value);
        return value;
    }
    template <class T>
    void write(T value) const {
        std::memcpy(ptr, &value, sizeof value);
    }
};

// The reference to a variable or a constant. It must not outlive its argument.
template <class T>
ValueRef var_ref(const T& variable) {
    void* address = const_cast<T*>(&variable);
    if constexpr (std::is_base_of_v<Mark, T>) {
        return {address, type_pointer};
    } else if constexpr (std::is_same_v<T, double>) {
        return {address, type_double};
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return {address, type_int16};
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 1);
        return {address, type_enum};
    } else {
        return {address, static_cast<TypeCode>(T::stream)};
    }
}

// One field of a value area.
inline ValueRef field_ref(void* area, StreamId stream, int field) {
    const FieldDescriptor& described = descriptor(stream).fields()[field];
    return {described.get(area), described.type_code, described.gap_flag};
}

std::size_t value_size(TypeCode type);
bool is_gap(ValueRef value);
bool token_name_is_gap(TokenRecord* token, StreamId stream);
void assign_value(ValueRef destination, ValueRef source);
void add_values(ValueRef sum, ValueRef addend);
bool is_negative(ValueRef value);

// Gives a value area the stream's defaults, the name, and the features that the name implies.
void init_value_area(void* area, StreamId stream, ValueRef name);

// Sets `comparison_result`.
void compare_values(ValueRef a, ValueRef b);

// A popped value lasts until its slot is pushed again. Overflow and underflow abort the run.
void value_push(ValueRef value);
ValueRef value_pop();

}  // namespace tavorin::runtime
