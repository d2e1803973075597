// Where samples, lengths and markers go.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavorin::synthesis {

using AudioSink = void (*)(std::int32_t count, const std::int32_t* samples, void* context);
using LengthSink = void (*)(std::int32_t first, std::int32_t second, void* context);
using MessageSink = void (*)(std::int32_t value, void* context);

bool is_output_active();

// A file and an audio sink exclude each other. Both are refused while output is active.
bool set_output_file_name(const char* name);
bool set_audio_sink(AudioSink sink, void* context);
// Empty while there is none.
const std::string& output_file_name();

// Set while the host's links are made. An output file gets its heading in any case, and its frames only
// while the flag is set.
void set_output_flag();
void clear_output_flag();
bool output_flag();

void set_length_sink(LengthSink sink, void* context);
void set_message_sink(MessageSink sink, void* context);

// False while there is no audio sink.
bool send_message(std::int32_t value);

// The marker is sent when the audio reaches the time, or at once if it has.
bool queue_marker(std::int32_t value, double time);
bool drain_markers();
void clear_marker_queue();

// Asks a running synthesis to stop. False if none is running.
bool stop_audio_output();

// For the frame driver

// While one lives, output is active.
class OutputRun {
public:
    OutputRun();
    OutputRun(const OutputRun&) = delete;
    OutputRun& operator=(const OutputRun&) = delete;
    ~OutputRun();
};

void send_lengths(std::int32_t first, std::int32_t second);
void send_samples(std::span<const std::int32_t> samples);

// Sends the markers that are due by this time.
void set_output_time(double time);

}  // namespace tavorin::synthesis
