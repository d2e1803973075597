#include "tavorin/engine.h"

// Call points, which fail until registration is built.
int32_t DllRegisterServer() { return 1; }
int32_t DllUnregisterServer() { return 1; }
