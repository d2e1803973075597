// The host's user dictionaries, slots 25 to 34 of the engine.
#pragma once

#include "tavorin/engine.h"

namespace tavorin::engine {

struct Volume;

// The results of the volume operations.
enum UserDictCode {
    user_dict_done_ok = 0,
    user_dict_no_file = 1,  // not found, or not writable
    user_dict_no_memory = 2,
    user_dict_bad_argument = 3,  // or a text that a file or the chart cannot hold
    user_dict_no_entries = 4,
    user_dict_not_found = 5,
};

// Opens the trace of the current dictionary afresh, as the module does when it is loaded.
void open_trace_file();

// The stream whose characters make keys; 0 if it has a name for each of its values.
int select_key_stream(const char* name);

TavorinDictionary* user_dict_new();
TavorinDictionary* user_dict_get_current();
int32_t user_dict_set_current(TavorinDictionary* dictionary);
int32_t user_dict_delete(TavorinDictionary* dictionary);
int32_t user_dict_load(TavorinDictionary* dictionary, int32_t volume, const char* path);
int32_t user_dict_save(TavorinDictionary* dictionary, int32_t volume, const char* path);
int32_t user_dict_add(TavorinDictionary* dictionary, int32_t volume, const char* key,
                      const char* translation);
int32_t user_dict_first(TavorinDictionary* dictionary, int32_t volume, const char** key,
                        const char** translation);
int32_t user_dict_next(TavorinDictionary* dictionary, int32_t volume, const char** key,
                       const char** translation);
const char* user_dict_lookup(TavorinDictionary* dictionary, int32_t volume, const char* key);

}  // namespace tavorin::engine
