// Private to devices/sio.
// The card transfer state, both port contexts, and the transaction log
// operations that the card protocol, the hand-off heuristics and the SIO
// savestate section share.
#pragma once

#include "devices/sio/memcard_proto.h"

PSX_EXTERN_C_BEGIN

#define MC_FLAG_START_UP 0x08u

// A transfer in progress, or what a port keeps between exchanges.
typedef struct McContext {
  u32 step; // 0 idle
  u8 cmd;
  u16 sector;
  u8 msb;
  u8 lsb;
  u8 data[128];
  u32 data_idx; // at most 128
  u8 checksum;  // after a write's check byte: the end status
  u8 flag;
} McContext;

typedef struct McSide {
  McContext x;
  u32 slot; // port of the card being served
  McContext ctx[2];
} McSide;

extern McSide g_mc;

int txn_is_open(void);
// No record open (start-up).
void txn_init(void);
// Opens a record for `port` when none is open.
void txn_open(u32 port);
// Appends one byte and its reply; closes the record when the step went from
// non-zero back to 0.
void txn_extend(u8 byte, u8 reply, u32 step_before, u32 step_after);
void txn_close(u8 outcome, u32 step, u32 guest_function);

// The torn-read check of a record that is closing.
void card_handoff_on_txn_close(const SioCardTxn *rec);
// Arms the unstick check when the workaround is on.
void vyl_card_unstick_arm(void);

PSX_EXTERN_C_END
