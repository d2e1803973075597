#include "engine/operations.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

#include "engine/host_links.h"
#include "rules/driver/driver.h"
#include "rules/shared/host.h"
#include "runtime/devices.h"
#include "runtime/logical_files.h"
#include "runtime/startup.h"
#include "synthesis/output.h"

namespace tavorin::engine {
namespace {

// Who holds the engine, and what was asked of it meanwhile. A speech and a reset each hold it from start to
// end: resetting, closing or freeing the engine under a running speech would free the chart it stands on,
// so these wait until the speech has unwound, and the speech carries them out before it lets go. A speech
// asked for while another thread resets waits for the reset; one asked for while any speech runs, or from
// a callback of the thread that holds the engine, is refused.
enum Activity : unsigned {
    speaking = 1,
    resetting = 2,
    reset_wanted = 4,
    close_wanted = 8,
    release_wanted = 16,
};
constexpr unsigned holding = speaking | resetting, requests = reset_wanted | close_wanted | release_wanted;

std::atomic<unsigned> activity{0};
std::atomic<std::thread::id> holder;

// The status of the operation that reported one last; the host reads it. An operation that runs the rules
// keeps its own here as well, which the rules may set.
std::atomic<int32_t> status_code{TAVORIN_OK};
int32_t* running_status = nullptr;

std::atomic<bool> pause_flag{false};
std::atomic<bool> events_enabled{false};
bool open_done = false, close_done = false;
TavorinPositionCallback position_callback = nullptr;
void* position_context = nullptr;

// The operation's own result.
int32_t report(int32_t status) {
    status_code = status;
    return status != TAVORIN_OK;
}

void clear_status() {
    status_code = TAVORIN_OK;
    runtime::clear_abort();
}

int32_t run_rules(bool (*entry_procedure)()) {
    int32_t status = TAVORIN_OK;
    int32_t* const outer = std::exchange(running_status, &status);
    if (runtime::run_entry_procedure(entry_procedure) != runtime::procedure_succeeded)
        status = TAVORIN_RULES_FAILED;
    running_status = outer;
    return status;
}

void end_message() {
    if (events_enabled) synthesis::send_message(TAVORIN_END_MESSAGE);
}

// Takes the engine for this thread to speak. False if the speech is refused.
bool take_engine_to_speak() {
    unsigned seen = activity.load();
    for (;;) {
        if (seen & holding) {
            if ((seen & speaking) || holder.load() == std::this_thread::get_id()) return false;
            activity.wait(seen);
            seen = activity.load();
        } else if (activity.compare_exchange_weak(seen, seen | speaking)) {
            holder = std::this_thread::get_id();
            return true;
        }
    }
}

// Takes the engine to reset, close or free it; while it is held, by a speech or a reset on any thread,
// leaves the request to the holder instead, which is told to stop. True if taken.
bool take_engine_or_leave(Activity request) {
    unsigned seen = activity.load();
    for (;;) {
        if (seen & holding) {
            // Before the request: the reset that carries it out clears the stop.
            runtime::set_abort();
            if (activity.compare_exchange_weak(seen, seen | request)) return false;
        } else if (activity.compare_exchange_weak(seen, seen | resetting)) {
            holder = std::this_thread::get_id();
            return true;
        }
    }
}

int32_t reset_now() {
    if (!main_link) return TAVORIN_NO_LINK;
    clear_status();
    runtime::clear_rule_globals();
    synthesis::clear_marker_queue();
    end_message();
    synthesis::drain_markers();
    if (!runtime::runtime_reset()) return TAVORIN_OPEN_FAILED;
    runtime::lfile_clear_buffer(runtime::wordsin);
    synthesis::stop_audio_output();
    runtime::stop_flag = false;
    const int32_t status = run_rules(driver::rules_init);
    pause_flag = false;
    end_message();
    return status;
}

[[noreturn]] void close_now() {
    if (main_link) run_rules(driver::rules_term);
    runtime::plexa_exit(0);
}

void release_now() {
    synthesis::stop_audio_output();
    if (main_link) runtime::runtime_shutdown();
    reset_links();
}

// Carries out what was asked while the engine was held, then what the holder does last, and lets it go.
void give_back_engine(Activity kind, void (*last)() = nullptr) {
    for (unsigned seen = kind;; seen = kind) {
        const unsigned wanted = activity.fetch_and(~requests) & requests;
        if (wanted & release_wanted)
            release_now();
        else if (wanted & reset_wanted)
            reset_now();
        if (wanted & close_wanted) close_now();
        if (last) last();
        if (activity.compare_exchange_strong(seen, 0)) break;
    }
    activity.notify_all();
}

enum class IfRefused { run, do_not_run };
enum class Markers { wait, drain };

void drain_markers() { synthesis::drain_markers(); }

// A speech holds the engine from start to end, and then hands the host the markers that are left.
int32_t speak(const char* text, bool (*entry_procedure)(), IfRefused if_refused, Markers markers) {
    if (!take_engine_to_speak()) return TAVORIN_BUSY;
    int32_t status = TAVORIN_NO_LINK;
    if (main_link) {
        const bool accepted = main_link->put_host_text(text);
        status = accepted || if_refused == IfRefused::run ? run_rules(entry_procedure) : TAVORIN_OK;
        if (status == TAVORIN_OK && !accepted) status = TAVORIN_TEXT_NOT_ACCEPTED;
    }
    give_back_engine(speaking, markers == Markers::drain ? drain_markers : nullptr);
    return status;
}

// Holds the engine for a rule procedure, as a speech.
int32_t run_holding_engine(bool (*procedure)()) {
    if (!take_engine_to_speak()) return TAVORIN_BUSY;
    const int32_t status = main_link ? run_rules(procedure) : TAVORIN_NO_LINK;
    give_back_engine(speaking);
    return status;
}

}  // namespace

bool engine_is_open() { return open_done; }

bool is_speaking() { return activity & speaking; }

int32_t engine_open() {
    clear_status();
    if (std::exchange(open_done, true)) return report(TAVORIN_OPEN_FAILED);
    try {
        if (runtime::plexa_start() && link_logical_files()) return report(run_rules(driver::rules_init));
    } catch (const std::bad_alloc&) {
        reset_links();
    }
    return report(TAVORIN_OPEN_FAILED);
}

int32_t engine_close() {
    clear_status();
    if (std::exchange(close_done, true)) return report(TAVORIN_ALREADY_CLOSED);
    if (take_engine_or_leave(close_wanted)) close_now();
    return 0;
}

int32_t speak_text(const char* text) {
    return report(speak(text, driver::synth_text, IfRefused::run, Markers::wait));
}

// A refused call leaves the markers to the speech that runs: they wait for their audio.
int32_t speak_all(const char* text) {
    return report(speak(text, driver::synth_all, IfRefused::do_not_run, Markers::drain));
}

int32_t speak_step(const char* text) {
    return report(speak(text, driver::synth_step, IfRefused::do_not_run, Markers::wait));
}

int32_t get_status_values(uint32_t* first, uint32_t* second) {
    for (uint32_t* reserved : {first, second})
        if (reserved) *reserved = 0;
    return status_code;
}

int32_t engine_reset() {
    if (!take_engine_or_leave(reset_wanted)) return 0;
    const int32_t status = reset_now();
    give_back_engine(resetting);
    return report(status);
}

int32_t get_output_text(char* buffer, int32_t size, int32_t* length) {
    if (length) *length = 0;
    // The status of the speech before stays for the host to read, unless the text cannot be taken.
    if (!main_link || main_link->take_output_text(buffer, size, length)) return 0;
    return report(TAVORIN_TEXT_NOT_ACCEPTED);
}

int32_t get_error_text(char* buffer, int32_t size, int32_t* length) {
    if (length) *length = 0;
    if (!main_link || (error_link && error_link->take_output_text(buffer, size, length))) return 0;
    copy_to_host("Unable to get error message from Ovessa.", buffer, size, length);
    return 1;
}

int32_t set_pause(int32_t on) {
    pause_flag = on != 0;
    runtime::stop_flag = on != 0;
    if (!on) return engine_reset();
    // The stop flag also ends the audio of a synthesis run in progress.
    runtime::set_abort();
    return 0;
}

// With the empty text in place of what waits.
int32_t run_reset_procedure() {
    return report(speak("", driver::rules_reset, IfRefused::do_not_run, Markers::wait));
}

int32_t engine_stop() {
    status_code = TAVORIN_STOPPED;
    runtime::set_abort();
    return 0;
}

int32_t is_busy() { return is_speaking() || synthesis::is_output_active(); }

int32_t set_flag_noop(int32_t /*flag*/) { return 0; }

int32_t set_output_file(const char* name) { return !synthesis::set_output_file_name(name); }

int32_t set_audio_callback(TavorinAudioCallback callback, void* context) {
    return !synthesis::set_audio_sink(callback, context);
}

void set_position_callback(TavorinPositionCallback callback, void* context) {
    position_callback = callback;
    position_context = context;
}

int32_t send_marker(int32_t value) {
    return !(synthesis::queue_marker(0, 0) && synthesis::queue_marker(value, 0));
}

int32_t set_events_enabled(int32_t on) { return events_enabled = on != 0; }

int32_t engine_stop_output() {
    if (take_engine_or_leave(release_wanted)) {
        release_now();
        give_back_engine(resetting);
    }
    return 0;
}

bool select_registration_stream() {
    static const bool selected = [] {
        const StreamDescriptor& described = descriptor(StreamId::inp);
        return std::string_view(described.name()) == "inp" && described.has_name_features();
    }();
    return selected;
}

bool run_engine_procedure(bool (*procedure)()) { return run_holding_engine(procedure) == TAVORIN_OK; }

}  // namespace tavorin::engine

namespace tavorin {

void set_status_from_rules(int status) {
    engine::status_code = static_cast<std::int16_t>(status);
    if (engine::running_status) *engine::running_status = static_cast<std::int16_t>(status);
}

void send_position(int advance) {
    if (engine::position_callback)
        engine::position_callback(static_cast<std::int16_t>(advance), engine::position_context);
}

bool phone_label_event(std::string_view label, double time) {
    std::int32_t packed = 0;
    if (!engine::events_enabled) return true;
    if (label.size() > sizeof packed) return false;
    std::memcpy(&packed, label.data(), label.size());
    synthesis::queue_marker(packed, time);
    return true;
}

}  // namespace tavorin
