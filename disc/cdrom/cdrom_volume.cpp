// The drive's applied volume matrix over decoded CD audio.
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

static s16 saturate(s32 v) { return (s16)(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

extern "C" void cdrom_apply_volume(s16 *frames, s32 count) {
  const u8 *v = g_cdrom.cd_decode_vol; // LL, LR, RL, RR
  if (v[0] == 0x80 && v[1] == 0 && v[2] == 0 && v[3] == 0x80) return;
  for (s32 i = 0; i < count; ++i) {
    const s32 l = frames[2 * i], r = frames[2 * i + 1];
    frames[2 * i] = saturate(((v[0] * l) >> 7) + ((v[2] * r) >> 7));
    frames[2 * i + 1] = saturate(((v[1] * l) >> 7) + ((v[3] * r) >> 7));
  }
}
