// The translation half of loading a transform into the GTE.
#include "translated/kit/xl_kit.h"

// TRX, TRY, TRZ = M.translation: a0 = M.
XL_GAME_FN(8011258C, 8)
XL_BLOCK(8011258C)
  LW(8011258C, t0, 20, a0);
  LW(80112590, t1, 24, a0);
  LW(80112594, t2, 28, a0);
  CTC2(80112598, t0, TRX);
  CTC2(8011259C, t1, TRY);
  CTC2(801125A0, t2, TRZ);
  JR(801125A4, ra, NOP(801125A8));
XL_END
