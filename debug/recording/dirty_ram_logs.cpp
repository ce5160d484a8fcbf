#include "debug/recording/dirty_ram_logs.h"

DirtyBlockRecord g_dirty_ram_block_log = {};
DirtyFlowRecord g_dirty_ram_flow_log = {};
DirtyInsnRecord g_dirty_ram_insn_log = {};
u64 g_dirty_ram_block_log_seq = 0, g_dirty_ram_flow_log_seq = 0, g_dirty_ram_insn_log_seq = 0;
