// Public header of debug/commands/trace.
// Memory-card and SIO0 trace commands: card transactions, interrupt 7
// deliveries, card hand-offs, the card read summary and data-write log.
#pragma once

#include "core/types/types.h"

void handle_card_trace_dump(u32 id, const char *request);
void handle_card_txn_dump(u32 id, const char *request);
void handle_card_read_summary(u32 id, const char *request);
void handle_card_read_summary_reset(u32 id, const char *request);
void handle_card_data_writes(u32 id, const char *request);
void handle_card_data_writes_reset(u32 id, const char *request);
void handle_sio_irq_dump(u32 id, const char *request);
void handle_sio_irq_window(u32 id, const char *request);
void handle_card_handoff(u32 id, const char *request);
void handle_card_mgr_trace(u32 id, const char *request);
void handle_card_mgr_clear(u32 id, const char *request);
