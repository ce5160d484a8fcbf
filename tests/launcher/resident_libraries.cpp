// The window tests open and close the whole SDL and OpenGL stack in every
// test. On close SDL and Mesa unload their drivers, and the blocks those
// drivers keep for the life of the process then read as lost to the leak
// checker (their owners are gone). In this suite a library, once loaded,
// stays loaded.
#include <dlfcn.h>

extern "C" int dlclose(void *) { return 0; }
