// The exported entry point and the two objects that it hands out.
#include <new>

#include "engine/operations.h"
#include "engine/user_dictionaries.h"
#include "synthesis/output.h"

namespace tavorin::engine {
namespace {

// An operation as a slot of the table: it takes the object first, and has no use for it.
template <auto operation>
struct Slot;

template <class Result, class... Arguments, Result (*operation)(Arguments...)>
struct Slot<operation> {
    static Result call(TavorinEngine*, Arguments... arguments) { return operation(arguments...); }
};

template <auto operation>
constexpr auto slot = &Slot<operation>::call;

int32_t store(void* object, void** out) {
    if (out) *out = object;
    return out && object;
}

uint32_t engine_add_ref(TavorinEngine* engine) { return ++engine->ref_count; }

uint32_t engine_release(TavorinEngine* engine) {
    const uint32_t count = --engine->ref_count;
    if (count == 0) delete engine;
    return count;
}

bool is_engine_kind(int32_t kind) { return kind == TAVORIN_OBJECT || kind == TAVORIN_ENGINE; }

int32_t engine_query(TavorinEngine* engine, int32_t kind, void** out) {
    return store(is_engine_kind(kind) ? engine : nullptr, out) && engine_add_ref(engine);
}

constexpr TavorinEngineOperations engine_operations = {
    engine_query,
    engine_add_ref,
    engine_release,
    slot<engine_open>,
    slot<engine_close>,
    slot<speak_text>,
    slot<speak_all>,
    slot<speak_step>,
    slot<get_status_values>,
    slot<engine_reset>,
    slot<get_output_text>,
    slot<get_error_text>,
    slot<set_pause>,
    slot<run_reset_procedure>,
    slot<engine_stop>,
    slot<is_busy>,
    slot<set_flag_noop>,
    slot<set_output_file>,
    slot<set_audio_callback>,
    slot<synthesis::set_length_sink>,
    slot<set_position_callback>,
    slot<synthesis::set_message_sink>,
    slot<send_marker>,
    slot<set_events_enabled>,
    slot<engine_stop_output>,
    slot<user_dict_new>,
    slot<user_dict_get_current>,
    slot<user_dict_set_current>,
    slot<user_dict_delete>,
    slot<user_dict_load>,
    slot<user_dict_save>,
    slot<user_dict_add>,
    slot<user_dict_first>,
    slot<user_dict_next>,
    slot<user_dict_lookup>,
};

constexpr TavorinModuleOperations module_operations = {
    .module_query =
        [](TavorinModule* module, int32_t kind, void** out) {
            return store(kind == TAVORIN_OBJECT || kind == TAVORIN_MODULE ? module : nullptr, out);
        },
    .module_add_ref = [](TavorinModule*) { return 0U; },
    .module_release = [](TavorinModule*) { return 0U; },
    .module_ignore_arg = [](TavorinModule*, int32_t) {},
    .module_return_false = [](TavorinModule*) { return 0; },
};

constinit TavorinModule module_object = {&module_operations, 1};

}  // namespace
}  // namespace tavorin::engine

int32_t getObject(int32_t kind, void** out) {
    using namespace tavorin::engine;
    if (out && is_engine_kind(kind))
        return store(new (std::nothrow) TavorinEngine{&engine_operations, 1}, out);
    return store(kind == TAVORIN_MODULE ? &module_object : nullptr, out);
}
