// The engine's operations. They work on module-wide state; the object is only the host's handle.
#pragma once

#include "tavorin/engine.h"

namespace tavorin::engine {

int32_t engine_open();
int32_t engine_close();
int32_t speak_text(const char* text);
int32_t speak_all(const char* text);
int32_t speak_step(const char* text);
int32_t get_status_values(uint32_t* first, uint32_t* second);
int32_t engine_reset();
int32_t get_output_text(char* buffer, int32_t size, int32_t* length);
int32_t get_error_text(char* buffer, int32_t size, int32_t* length);
int32_t set_pause(int32_t on);
int32_t run_reset_procedure();
int32_t engine_stop();
int32_t is_busy();
int32_t set_flag_noop(int32_t flag);
int32_t set_output_file(const char* name);
int32_t set_audio_callback(TavorinAudioCallback callback, void* context);
void set_position_callback(TavorinPositionCallback callback, void* context);
int32_t send_marker(int32_t value);
int32_t set_events_enabled(int32_t on);
int32_t engine_stop_output();

bool engine_is_open();
bool is_speaking();

// For the registration exports: the stream whose characters make names, and a rule procedure run on the
// open engine, which it holds as a speech would. False if the engine was busy or the procedure failed.
bool select_registration_stream();
bool run_engine_procedure(bool (*procedure)());

}  // namespace tavorin::engine
