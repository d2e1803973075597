// The text buffers between the host and the logical files.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/byte_string.h"

namespace tavorin::engine {

struct HostLink {
    runtime::ByteString input, output;

    // Replaces the input; a null text leaves it as it is.
    bool put_host_text(const char* text);

    // Moves up to `size` characters of the output into the host's buffer.
    bool take_output_text(char* buffer, std::int32_t size, std::int32_t* length);
};

// "wordsin" and "sprout" use the main link, "errorout" the error link.
inline std::optional<HostLink> main_link, error_link;

// Up to `size` characters and a terminator. Gives the number copied.
std::size_t copy_to_host(std::string_view text, char* buffer, std::int32_t size, std::int32_t* length);

}  // namespace tavorin::engine
