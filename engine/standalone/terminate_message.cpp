// What the module says when the C++ runtime must end the process (an exception that nothing caught, or one
// thrown while another unwinds). The standard library's own handler prints the exception's type through a
// demangler of C++ names that is as large as a sixth of the speech rules; the module, which is linked with
// its own copy of that library, says less and brings no demangler.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool entered = false;
    if (entered) std::abort();
    entered = true;
    std::fputs("tavorin: terminate called", stderr);
    if (std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            std::fprintf(stderr, " after an exception: %s", error.what());
        } catch (...) {
            std::fputs(" after an exception", stderr);
        }
    }
    std::fputs("\n", stderr);
    std::abort();
}

}  // namespace __gnu_cxx
