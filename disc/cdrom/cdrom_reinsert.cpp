// The host's disc-reinsert hotkey: as if the lid had been opened and closed.
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

extern "C" void debug_force_cd_reinsert(void) {
  cdrom_stop_data_read();
  cdrom_timing_drop_hold();
  cdrom_stop_cd_audio();
  cdrom_xa_reset();
  spu_cd_audio_reset();
  g_cdrom.stat_reg = cdrom_has_disc() ? CDROM_STAT_MOTOR : CDROM_STAT_SHELL_OPEN;
  // A queued command stays queued.
  cdrom_set_response(nullptr, 0);
  set_irq(3);
  cdrom_irq_announce();
}
