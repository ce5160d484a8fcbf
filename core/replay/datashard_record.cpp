// The datashard recorder: which bytes a call reads before writing them (with
// their first values) and which it writes, by position.
#include "core/bus/bus.h"
#include "core/replay/replay.h"
#include "core/replay/datashard_parts.h"

#include <algorithm>
#include <stdlib.h>
#include <string.h>

static const u32 kBudget = 0x400000u;
static const u32 kPageSize = 4096u;

static u8 *s_written, *s_read, *s_first; // DS_POSITIONS each, on the first recording
static u16 s_pages[DS_PAGES];
static u8 s_page_touched[DS_PAGES];
static u32 s_page_count;
static u32 s_bytes_touched;
static int s_poisoned;
static u32 s_key;

u8 *ds_pos_ptr(u32 pos) {
  return pos < PSX_RAM_SIZE ? g_psx_ram + pos
                            : memory_get_scratchpad_ptr() + ((pos - PSX_RAM_SIZE) & (PSX_SCRATCHPAD_SIZE - 1));
}

u32 ds_pos_addr(u32 pos) { return pos < PSX_RAM_SIZE ? 0x80000000u + pos : 0x1F800000u + pos - PSX_RAM_SIZE; }

// Position of a guest address: -1 for other memory below the ROM (I/O), -2
// for the ROM and above (ignored).
static s64 position(u32 address) {
  const u32 phys = address & 0x1FFFFFFFu;
  if (phys < 0x800000u) return phys & PSX_RAM_MASK;
  if (phys - 0x1F800000u < PSX_SCRATCHPAD_SIZE) return PSX_RAM_SIZE + (phys - 0x1F800000u);
  return phys < 0x1FC00000u ? -1 : -2;
}

static void clear_pages(void) {
  for (u32 i = 0; i < s_page_count; ++i) {
    const u32 p = s_pages[i], start = p * kPageSize;
    const u32 n = std::min(kPageSize, DS_POSITIONS - start);
    memset(s_written + start, 0, n);
    memset(s_read + start, 0, n);
    s_page_touched[p] = 0;
  }
  s_page_count = 0;
}

// One more byte marked: the budget and the touched-page list.
static void note_marked(u32 pos) {
  if (++s_bytes_touched > kBudget) ds_record_poison(DS_POISON_BUDGET);
  const u32 p = pos / kPageSize;
  if (!s_page_touched[p]) {
    s_page_touched[p] = 1;
    s_pages[s_page_count++] = (u16)p;
  }
}

// Positions of [address, address + length) in order; 0 when the access
// touches I/O (and the recording was poisoned).
template <typename F> static int each_byte(u32 address, u32 length, F f) {
  for (u32 i = 0; i < length; ++i) {
    const s64 pos = position(address + i);
    if (pos == -1) {
      ds_record_poison(DS_POISON_MMIO);
      return 0;
    }
    if (pos >= 0) f((u32)pos);
  }
  return 1;
}

int ds_record_arm(u32 key) {
  if (!s_written) {
    s_written = (u8 *)calloc(DS_POSITIONS, 1);
    s_read = (u8 *)calloc(DS_POSITIONS, 1);
    s_first = (u8 *)calloc(DS_POSITIONS, 1);
    if (!s_written || !s_read || !s_first) {
      free(s_written);
      free(s_read);
      free(s_first);
      s_written = s_read = s_first = nullptr;
      return 0;
    }
  }
  clear_pages();
  s_bytes_touched = 0;
  s_poisoned = 0;
  s_key = key;
  return 1;
}

void ds_record_poison(DsPoison cause) {
  if (s_poisoned) return;
  s_poisoned = 1;
  ++g_ds_stats.captures_poisoned;
  ++g_ds_stats.poison[cause];
  g_ds_stats.last_poison_key = s_key;
}

int ds_record_poisoned(void) { return s_poisoned; }

void ds_record_finish(void) { clear_pages(); }

// Maximal runs of flagged positions over the touched pages, ascending; a run
// crosses a page end only into the page that follows directly.
static void build_ranges(const u8 *flags, std::vector<DsRange> *ranges, std::vector<u8> *bytes,
                         const u8 *values) {
  u16 pages[DS_PAGES];
  memcpy(pages, s_pages, s_page_count * sizeof pages[0]);
  std::sort(pages, pages + s_page_count);
  DsRange run{0, 0};
  for (u32 i = 0; i < s_page_count; ++i) {
    const u32 start = pages[i] * kPageSize, end = std::min(start + kPageSize, DS_POSITIONS);
    for (u32 pos = start; pos < end; ++pos) {
      if (!flags[pos]) continue;
      if (run.len && run.pos + run.len == pos) {
        ++run.len;
        continue;
      }
      if (run.len) ranges->push_back(run);
      run = DsRange{pos, 1};
    }
  }
  if (run.len) ranges->push_back(run);
  for (const DsRange &r : *ranges)
    for (u32 k = 0; k < r.len; ++k) bytes->push_back(values ? values[r.pos + k] : *ds_pos_ptr(r.pos + k));
}

void ds_record_build(DsShard *out) {
  build_ranges(s_read, &out->reads, &out->read_bytes, s_first);
  build_ranges(s_written, &out->writes, &out->write_bytes, nullptr);
}

extern "C" {

static void note_read(u32 address, u32 length) {
  if (!g_ds_recording || s_poisoned) return;
  each_byte(address, length, [](u32 pos) {
    if (s_written[pos] || s_read[pos]) return;
    s_read[pos] = 1;
    s_first[pos] = *ds_pos_ptr(pos);
    note_marked(pos);
  });
}

static void note_write(u32 address, u32 length) {
  if (!g_ds_recording || s_poisoned) return;
  each_byte(address, length, [](u32 pos) {
    if (s_written[pos]) return;
    s_written[pos] = 1;
    note_marked(pos);
  });
}

static void note_dma_write(void) {
  if (g_ds_recording) ds_record_poison(DS_POISON_DMA);
}

static void note_thread_switch(void) {
  if (g_ds_recording) ds_record_poison(DS_POISON_THREAD);
}

static const PsxDatashardRecorder s_recorder = {note_read, note_write, note_dma_write, note_thread_switch};

// In place before main, like the rest of the machine's tables.
static struct DatashardRecorderInstall {
  DatashardRecorderInstall() { psx_datashard_recorder_install(&s_recorder); }
} s_recorder_install;

} // extern "C"
