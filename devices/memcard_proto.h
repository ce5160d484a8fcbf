// The memory-card side of SIO0 as the port sees it: the card protocol, its
// transaction records and the card hand-off tracing.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Card transfer state and both port contexts back to their start-up values.
void mc_init(void);
// Step of the card transfer (0 idle), and of a port's saved context.
u32 mc_get_state(void);
u32 mc_get_context_state(u32 port);
// A 0x81 as the first byte: the port's context is loaded (step 0), the probe
// is counted and a transaction record is opened when none is.
void mc_address_card(u32 port);
// A further 0x81 after a finished command in the same select period.
void mc_begin_command(void);
// One card byte: the reply goes to the data register, status bits 0-2 are
// set, bit 7 too on an acknowledge; the open record is extended.
void mc_process_byte(u8 byte);
// The guest read the data register while the card owns the exchange.
void mc_on_data_read(u8 byte);
// Control bit 6: an abort is counted, an open record closes, steps to 0.
void mc_port_reset(u16 ctrl);
// The end of a select period; card_owned when the card had the bus.
void mc_end_exchange(int card_owned);

// Hand-off tracing: a data-port byte, a record (only while tracing is armed),
// and a card acknowledge that raised interrupt 7.
void card_handoff_on_data_write(u8 byte, u16 ctrl);
u32 card_handoff_push(u8 kind, u8 byte);
void card_handoff_on_card_irq(void);
// The card-unstick check.
void vyl_card_unstick_maybe(void);

PSX_EXTERN_C_END
