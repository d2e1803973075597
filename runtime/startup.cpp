#include "runtime/startup.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/dictionary.h"
#include "runtime/heap.h"
#include "runtime/logical_files.h"
#include "runtime/rule_globals.h"

namespace tavorin::runtime {
namespace {

constexpr const char* tag = "Initialization";

struct Binding {
    StandardLfile file;
    FileMode mode;
};
constexpr Binding null_bindings[] = {{pgmin, FileMode::input},
                                     {pgmout, FileMode::output},
                                     {cmdin, FileMode::input},
                                     {cmdout, FileMode::output},
                                     {prompt, FileMode::output}};

bool start_logical_files(int extra_lfiles) {
    if (!lfile_table_init(standard_lfile_count + extra_lfiles))
        return report_error(tag, "Can't initialize I/O");
    for (const char* name : {"wordsin", "cmdfile", "sprout", "execfile", "errorout"})
        if (lfile_define(name) == no_lfile) return report_error(tag, "Can't define logical file %s", name);
    for (const auto [file, mode] : null_bindings)
        if (!lfile_attach(file, "null", std::make_unique<NullDevice>(), mode))
            return report_error(tag, "Can't attach null to logical files");
    for (const auto [file, mode] : null_bindings)
        if (!lfile_open(file, mode)) return report_error(tag, "Can't open built-in logical files");
    return true;
}

bool memory_init() { return stack_init() && heap_init(); }

bool plexa_init(int extra_lfiles) {
    if (!set_error_hook([](const char*, const char*) { set_abort(); })) return false;
    chart = {};
    if (!start_logical_files(extra_lfiles)) return false;
    if (!memory_init()) return report_error(tag, "Can't initialize memory manager");
    if (!chart_create()) return report_error(tag, "Can't initialize the plexa");
    return dict_init() || report_error(tag, "Can't initialize dictionaries");
}

}  // namespace

bool plexa_start(int extra_lfiles) { return plexa_init(extra_lfiles) && runtime_reset(); }

bool runtime_reset() {
    registers.sync_streams = registers.crossed = 0;
    if (!chart_create()) return false;
    input_ptr = first_mark();
    chart_end_ptr = last_mark();
    chart.chart_changed = false;
    return true;
}

void runtime_shutdown() {
    GlobalMark::for_each([](GlobalMark& global) { global = Mark(); });
    input_ptr = chart_end_ptr = {};
    chart = {};
    heap_shutdown();
    stack_shutdown();
    lfile_table_free();
    remove_error_hook();
}

void plexa_exit(int status) { std::exit(status); }

}  // namespace tavorin::runtime
