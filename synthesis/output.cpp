#include "synthesis/output.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <string>

#include "runtime/devices.h"

namespace tavorin::synthesis {
namespace {

template <class Function>
struct Sink {
    Function function = nullptr;
    void* context = nullptr;
};

struct Marker {
    std::int32_t value;
    double time;
};

Sink<AudioSink> audio;
Sink<LengthSink> lengths;
Sink<MessageSink> messages;
std::string output_file_name_;
bool output_flag_ = false;
std::atomic<bool> active{false};
std::deque<Marker> markers;
double output_time = 0;
// Set while markers are handed to the host. A marker that the host sends meanwhile joins the queue
// behind those that are due, and a drain that the host asks for leaves the queue to the one running.
bool sending = false;

// Sends the markers due by the time, in their order, each taken from the queue before the host sees it. A
// marker that cannot be sent (there is no audio sink) stays in the queue.
void send_markers_due(double time) {
    if (sending) return;
    sending = true;
    while (!markers.empty() && markers.front().time <= time && audio.function) {
        const Marker marker = markers.front();
        markers.pop_front();
        send_message(marker.value);
    }
    sending = false;
}

}  // namespace

bool is_output_active() { return active; }

bool set_output_file_name(const char* name) {
    if (active) return false;
    audio = {};
    output_file_name_ = name ? name : "";
    return true;
}

bool set_audio_sink(AudioSink sink, void* context) {
    if (active) return false;
    output_file_name_.clear();
    audio = {sink, context};
    return true;
}

const std::string& output_file_name() { return output_file_name_; }

void set_output_flag() { output_flag_ = true; }

void clear_output_flag() { output_flag_ = false; }

bool output_flag() { return output_flag_; }

void set_length_sink(LengthSink sink, void* context) { lengths = {sink, context}; }

void set_message_sink(MessageSink sink, void* context) { messages = {sink, context}; }

bool send_message(std::int32_t value) {
    if (!audio.function) return false;
    if (messages.function) messages.function(value, messages.context);
    return true;
}

bool queue_marker(std::int32_t value, double time) {
    if (time <= output_time && !sending) return send_message(value);
    // In the order of their times; markers for one time in the order they came.
    const auto later = std::ranges::upper_bound(markers, time, {}, &Marker::time);
    markers.insert(later, {value, time});
    return true;
}

bool drain_markers() {
    send_markers_due(std::numeric_limits<double>::infinity());
    return markers.empty();
}

void clear_marker_queue() { markers.clear(); }

bool stop_audio_output() {
    if (active) runtime::stop_flag = true;
    return active;
}

OutputRun::OutputRun() { active = true; }

OutputRun::~OutputRun() { active = false; }

void send_lengths(std::int32_t first, std::int32_t second) {
    if (lengths.function) lengths.function(first, second, lengths.context);
}

void send_samples(std::span<const std::int32_t> samples) {
    if (audio.function)
        audio.function(static_cast<std::int32_t>(samples.size()), samples.data(), audio.context);
}

void set_output_time(double time) {
    output_time = time;
    send_markers_due(time);
}

}  // namespace tavorin::synthesis
