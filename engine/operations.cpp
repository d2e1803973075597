#include "engine/operations.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "engine/host_links.h"
#include "rules/driver/driver.h"
#include "rules/shared/host.h"
#include "runtime/logical_files.h"
#include "runtime/startup.h"
#include "synthesis/output.h"

namespace tavorin::engine {
namespace {

std::atomic<int32_t> status_code{TAVORIN_OK};
std::atomic<bool> busy_flag{false};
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

enum class IfRefused { run, do_not_run };

int32_t speak(const char* text, bool (*entry_procedure)(), IfRefused if_refused) {
    if (busy_flag.exchange(true)) return fail_with(TAVORIN_BUSY);
    if (!main_link) {
        status_code = TAVORIN_NO_LINK;
    } else {
        const bool accepted = main_link->put_host_text(text);
        if (!accepted) status_code = TAVORIN_TEXT_NOT_ACCEPTED;
        if (accepted || if_refused == IfRefused::run) run_rules(entry_procedure);
    }
    busy_flag = false;
    return failed();
}

}  // namespace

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
    if (main_link) run_rules(driver::rules_term);
    runtime::plexa_exit(0);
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
    if (!main_link) return fail_with(TAVORIN_NO_LINK);
    clear_status();
    runtime::stop_flag = false;
    runtime::clear_rule_globals();
    synthesis::clear_marker_queue();
    end_message();
    if (!runtime::runtime_reset()) return fail_with(TAVORIN_OPEN_FAILED);
    runtime::lfile_clear_buffer(runtime::wordsin);
    run_rules(driver::rules_init);
    end_message();
    return failed();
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
    if (!on) return engine_reset();
    runtime::stop_flag = true;
    runtime::set_abort();
    return failed();
}

int32_t run_reset_procedure() {
    if (busy_flag) return fail_with(TAVORIN_BUSY);
    if (!main_link) return fail_with(TAVORIN_NO_LINK);
    if (!main_link->put_host_text("")) return fail_with(TAVORIN_TEXT_NOT_ACCEPTED);
    return run_rules(driver::rules_reset);
}

int32_t engine_stop() {
    status_code = TAVORIN_STOPPED;
    runtime::set_abort();
    return 0;
}

int32_t is_busy() { return busy_flag || synthesis::is_output_active(); }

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
    synthesis::stop_audio_output();
    runtime::runtime_shutdown();
    reset_links();
    return 0;
}

}  // namespace tavorin::engine

namespace tavorin {

void set_status_from_rules(int status) { engine::status_code = status; }

void send_position(int advance) {
    if (engine::position_callback) engine::position_callback(advance, engine::position_context);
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
