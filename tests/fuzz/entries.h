// What the fuzzers and the replay program feed the module: each entry takes any bytes, drives the real module
// through its public header, and aborts on a fault that the sanitizers cannot see for themselves.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavorin::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Entry {
    std::string_view name;
    void (*run)(Bytes);
};

// "text": the bytes are spoken. "dictionary": the bytes before the first zero byte are a user-dictionary
// file, loaded into every volume, and the rest (or the whole, without a zero byte) is spoken through it.
// "operations": the bytes are a short program of engine operations with small arguments, some of them called
// from inside the host's callbacks.
const Entry* find_entry(std::string_view name);

}  // namespace tavorin::fuzz
