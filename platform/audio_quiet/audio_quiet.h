// The host's sound library reports a missing card or an unreachable device
// on standard error in its own words; those lines are developer detail.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Before audio starts: the sound library's own messages go to the verbose
// output instead of standard error.
void plat_audio_backend_quiet(void);

#ifdef __cplusplus
}
#endif
