// Private to core/replay.
// What the datashard files share: the shard record, the recorder, the shard
// file format and the statistics.
#pragma once

#include "core/types/types.h"

#include <memory>
#include <string>
#include <vector>

// Positions: RAM offset 0-0x1FFFFF, the scratchpad as 0x200000 + offset.
#define DS_POSITIONS 0x200400u
#define DS_PAGES 513u
#define DS_HEADER_SIZE 124u
#define DS_RESULT_REGS 19u

struct DsRange {
  u32 pos, len;
};

struct DsShard {
  u32 func = 0;
  u32 args[4] = {};
  std::vector<DsRange> reads;
  std::vector<u8> read_bytes; // their values as first read, in range order
  std::vector<DsRange> writes;
  std::vector<u8> write_bytes;
  u32 regs[DS_RESULT_REGS] = {}; // r1-r15, r24, r25, HI, LO
  u64 cycles = 0;
  u32 crc = 0; // of read_bytes
  u64 replays = 0;
};

enum DsPoison { DS_POISON_MMIO, DS_POISON_DMA, DS_POISON_THREAD, DS_POISON_BUDGET, DS_POISON_STALE };

struct DsStats {
  u64 enters, replays, captures_armed, captures_ok, captures_poisoned, verify_fail;
  u32 shards;
  u64 bytes_replayed, cyc_credited;
  u32 last_key, last_poison_key;
  u32 poison[5];
};
extern DsStats g_ds_stats;

// Host byte of a position.
u8 *ds_pos_ptr(u32 pos);
// Guest address of a position.
u32 ds_pos_addr(u32 pos);

// Recorder: arm for `key` (0 when the arrays cannot be allocated), poison,
// the ranges of a clean run, and the end of a run either way.
int ds_record_arm(u32 key);
void ds_record_poison(DsPoison cause);
int ds_record_poisoned(void);
void ds_record_build(DsShard *out);
void ds_record_finish(void);

// Shard files. Parsing refuses anything that is not a well-formed shard of
// `func` (the reason in *why); the CRC is computed on success.
std::vector<u8> ds_shard_encode(const DsShard &s);
std::unique_ptr<DsShard> ds_shard_parse(const u8 *data, size_t size, u32 func, std::string *why);
// The largest file a parse can accept.
u64 ds_shard_max_file_size(void);

// The shard folder: set by ds_init, empty until then.
const std::string &ds_folder(void);
void ds_folder_set(const char *root, const char *game);
// Every well-formed shard file of func in the folder.
std::vector<std::unique_ptr<DsShard>> ds_folder_load(u32 func);
void ds_folder_write(const DsShard &s);
