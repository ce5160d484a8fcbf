// Public header of core/bus.
// The bus's decode without its recorders, and the counts it keeps of the
// accesses it took.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Every store that reached a raw store routine, and the KSEG2 accesses that
// were ignored (the cache control word excepted).
extern u64 g_guest_store_count;
extern u64 g_kseg2_ignored_reads;
extern u64 g_kseg2_ignored_writes;

// The decode alone, without the recorders of psx_read_word and the others.
u32 psx_read_word_raw(u32 addr);
u32 psx_read_half_raw(u32 addr);
void psx_write_word_raw(u32 addr, u32 value);
void psx_write_half_raw(u32 addr, u32 value);
void psx_write_byte_raw(u32 addr, u32 value);

PSX_EXTERN_C_END

// What the bus knows of a running DMA transfer; the DMA controller keeps it
// up to date.
PSX_EXTERN_C_BEGIN

// The transfer in progress, for the bus's write attribution: depth above 0
// while DMA moves words, the channel (all ones when none), MADR at its start
// (channels 1 and 3: the word being written), its BCR and the guest pc of
// the store that started it.
extern s32 g_dma_exec_depth;
extern u32 g_dma_initiator_pc;
extern u32 g_dma_cur_ch;
extern u32 g_dma_cur_madr;
extern u32 g_dma_cur_bcr;

PSX_EXTERN_C_END

// Store diagnostics that want every RAM store, whatever its page: bit 0 the
// parity trace, bit 1 the card data watch. While 0, a store into a page no
// code-integrity note watches costs no call.
PSX_EXTERN_C_BEGIN

#define PSX_STORE_DIAG_PARITY 1
#define PSX_STORE_DIAG_CARD 2
extern s32 g_psx_store_diag_armed;

// The store gate: a byte per 256-byte chunk of RAM, non-zero where a CPU
// store must take the bus's own road (a code-integrity note watches the
// chunk, or a word the bus treats apart lies there). While a whole-machine
// reason holds (a store diagnostic, an overlay's pending cycles, the cache
// isolated, store accessors other than the bus's) it points at a map of
// ones instead. Translated code reads one byte of it per store; any other
// reason to leave the plain road is the record's modes' business.
#define PSX_STORE_GATE_SHIFT 8u
#define PSX_STORE_GATE_CHUNKS (0x200000u >> PSX_STORE_GATE_SHIFT)
extern const u8 *g_psx_store_gate;
extern u8 g_psx_store_gate_chunks[PSX_STORE_GATE_CHUNKS];
#define PSX_STORE_GATE_DIAG 1u
#define PSX_STORE_GATE_OVERLAY 2u
#define PSX_STORE_GATE_ISOLATED 4u
#define PSX_STORE_GATE_HOOKS 8u
// Holds (on) or lets go one whole-machine reason.
void psx_store_gate_hold(u32 reason, int on);
// Sets the native overlay module's pending-cycles hook; the gate stays
// closed while one is set.
void overlay_loader_set_flush_hook(void (*hook)(void));
// The cache isolation as the bus sees it (memory_set_sr_ptr's SR), asked
// again after the SR may have changed.
void psx_store_gate_sr(void);
// RAM [ram_offset, ram_offset + length) may be watched from now on: its
// chunks take the bus's road at once (a closed chunk is never wrong).
PSX_INLINE void psx_store_gate_close(u32 ram_offset, u32 length) {
  for (u32 c = ram_offset >> PSX_STORE_GATE_SHIFT; c < PSX_STORE_GATE_CHUNKS && (c << PSX_STORE_GATE_SHIFT) <
                                                                                   ram_offset + length;
       ++c)
    g_psx_store_gate_chunks[c] = 1;
}
// The chunks under [ram_offset, ram_offset + length), and all of them,
// asked again of the watches after some stopped.
void psx_store_gate_recheck(u32 ram_offset, u32 length);
void psx_store_gate_rebuild(void);

PSX_EXTERN_C_END
