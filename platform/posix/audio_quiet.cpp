#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include "platform/audio_quiet/audio_quiet.h"
#include "platform/verbose/verbose.h"

namespace {

void to_verbose(const char *file, int line, const char *function, int err, const char *fmt, ...) {
  if (!plat_verbose_on()) return;
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  plat_verbose("vantrelix: sound library: %s (%s:%d %s, error %d)\n", text, file ? file : "?", line,
               function ? function : "?", err);
}

} // namespace

// The library the audio output loads at run time is this same one, so the
// handler set here covers it.
extern "C" void plat_audio_backend_quiet(void) { snd_lib_error_set_handler(to_verbose); }
