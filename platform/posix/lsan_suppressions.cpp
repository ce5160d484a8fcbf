// Leaks inside system libraries that SDL's set-up loads (the session bus
// client and the sound server client keep blocks for the life of the
// process); they are not ours. Built into every sanitized executable, the
// program and the test suites alike.
extern "C" __attribute__((weak)) const char *__lsan_default_suppressions(void) {
  return "leak:libdbus-1.so\nleak:libpulsecommon\n";
}
