#include "engine/operations.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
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

// What a speak operation is doing, and what was asked of the engine while it ran. Resetting, closing or
// freeing the engine under a running operation would free the chart it stands on, so these wait until the
// operation has unwound.
enum Activity : unsigned { speaking = 1, reset_wanted = 2, close_wanted = 4, release_wanted = 8 };

std::atomic<int32_t> status_code{TAVORIN_OK};
std::atomic<unsigned> activity{0};
std::atomic<bool> pause_flag{false};
bool open_done = false, close_done = false, events_enabled = false;
TavorinPositionCallback position_callback = nullptr;
void* position_context = nullptr;

int32_t failed() { return status_code != TAVORIN_OK; }

int32_t fail_with(int32_t status) {
    status_code = status;
    return 1;
}

void clear_status() {
    status_code = TAVORIN_OK;
    runtime::clear_abort();
}

int32_t run_rules(bool (*entry_procedure)()) {
    if (runtime::run_entry_procedure(entry_procedure) != runtime::procedure_succeeded)
        status_code = TAVORIN_RULES_FAILED;
    return failed();
}

void end_message() {
    if (events_enabled) synthesis::send_message(TAVORIN_END_MESSAGE);
}

// True if the request waits for the running operation, which is told to stop.
bool deferred(Activity request) {
    if (activity.fetch_or(request) & speaking) {
        runtime::set_abort();
        return true;
    }
    activity.fetch_and(~static_cast<unsigned>(request));
    return false;
}

int32_t reset_now() {
    if (!main_link) return fail_with(TAVORIN_NO_LINK);
    clear_status();
    runtime::clear_rule_globals();
    synthesis::clear_marker_queue();
    end_message();
    synthesis::drain_markers();
    if (!runtime::runtime_reset()) return fail_with(TAVORIN_OPEN_FAILED);
    runtime::lfile_clear_buffer(runtime::wordsin);
    synthesis::stop_audio_output();
    runtime::stop_flag = false;
    run_rules(driver::rules_init);
    pause_flag = false;
    end_message();
    return failed();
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

// Carries out what was asked while the operation ran.
void finish_speaking() {
    const unsigned wanted = activity.exchange(0);
    if (wanted & release_wanted)
        release_now();
    else if (wanted & reset_wanted)
        reset_now();
    if (wanted & close_wanted) close_now();
}

enum class IfRefused { run, do_not_run };

int32_t speak(const char* text, bool (*entry_procedure)(), IfRefused if_refused) {
    if (activity.fetch_or(speaking) & speaking) return fail_with(TAVORIN_BUSY);
    if (!main_link) {
        status_code = TAVORIN_NO_LINK;
    } else {
        const bool accepted = main_link->put_host_text(text);
        if (!accepted) status_code = TAVORIN_TEXT_NOT_ACCEPTED;
        if (accepted || if_refused == IfRefused::run) run_rules(entry_procedure);
    }
    finish_speaking();
    return failed();
}

}  // namespace

bool engine_is_open() { return open_done; }

bool is_speaking() { return activity & speaking; }

int32_t engine_open() {
    clear_status();
    if (std::exchange(open_done, true)) return fail_with(TAVORIN_OPEN_FAILED);
    try {
        if (runtime::plexa_start() && link_logical_files()) return run_rules(driver::rules_init);
    } catch (const std::bad_alloc&) {
        reset_links();
    }
    return fail_with(TAVORIN_OPEN_FAILED);
}

int32_t engine_close() {
    clear_status();
    if (std::exchange(close_done, true)) return fail_with(TAVORIN_ALREADY_CLOSED);
    if (deferred(close_wanted)) return 0;
    close_now();
}

int32_t speak_text(const char* text) { return speak(text, driver::synth_text, IfRefused::run); }

int32_t speak_all(const char* text) {
    speak(text, driver::synth_all, IfRefused::do_not_run);
    synthesis::drain_markers();
    return failed();
}

int32_t speak_step(const char* text) { return speak(text, driver::synth_step, IfRefused::do_not_run); }

int32_t get_status_values(uint32_t* first, uint32_t* second) {
    for (uint32_t* reserved : {first, second})
        if (reserved) *reserved = 0;
    return status_code;
}

int32_t engine_reset() {
    if (deferred(reset_wanted)) return 0;
    return reset_now();
}

int32_t get_output_text(char* buffer, int32_t size, int32_t* length) {
    if (length) *length = 0;
    if (main_link && !main_link->take_output_text(buffer, size, length))
        status_code = TAVORIN_TEXT_NOT_ACCEPTED;
    return failed();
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
    return failed();
}

int32_t run_reset_procedure() {
    if (is_speaking()) return fail_with(TAVORIN_BUSY);
    if (!main_link) return fail_with(TAVORIN_NO_LINK);
    if (!main_link->put_host_text("")) return fail_with(TAVORIN_TEXT_NOT_ACCEPTED);
    return run_rules(driver::rules_reset);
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
    if (!deferred(release_wanted)) release_now();
    return 0;
}

bool select_registration_stream() {
    static const bool selected = [] {
        const StreamDescriptor& described = descriptor(StreamId::inp);
        return std::string_view(described.name()) == "inp" && described.has_name_features();
    }();
    return selected;
}

bool run_engine_procedure(bool (*procedure)()) {
    if (!main_link || is_speaking()) return false;
    return runtime::run_entry_procedure(procedure) == runtime::procedure_succeeded;
}

void reset_after_registration() {
    if (!is_speaking()) reset_now();
}

}  // namespace tavorin::engine

namespace tavorin {

void set_status_from_rules(int status) { engine::status_code = static_cast<std::int16_t>(status); }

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
