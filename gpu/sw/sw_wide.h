// Widened surfaces (inside gpu/sw only). Surface column s * (x + M - B)
// shows VRAM column x; surface rows s * y .. s * y + s - 1 show VRAM row y.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { SW_WIDE_SLOTS = 4 };

extern int g_wide_w;   // W, widened width in 1x pixels; 0 when off
extern int g_wide_off; // M, width of each side margin in 1x pixels
extern uint16_t *g_wide_surf[SW_WIDE_SLOTS];
extern int g_wide_base[SW_WIDE_SLOTS]; // -1 when the slot is free
extern uint16_t *g_wide_cur;           // third-pass target, null for none
extern int g_wide_cur_base;            // B

// The surface of a frame buffer, made (black) when a slot is free; null when
// widening is off, all slots hold other bases or memory runs out.
uint16_t *wide_surf_for(int base);
// Frees every surface and drops the current target.
void sw_wide_free_all(void);

#ifdef __cplusplus
}
#endif
