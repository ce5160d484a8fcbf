// The writer: the header and the sixteen sections in file order, compressed
// with zlib level 1 when the payload is large enough and the writer is not raw.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "build/codegen_hash.h"
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "core/bus/cpu_record.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/snapshot/snapshot.h"
#include "gpu/renderer.h"
#include "gpu/vram_dirty.h"
#include "savestate/container/boot_state_parts.h"

// Serialises the live machine into the caller's growable buffer, with the call order in
// boot_state_save_to fixing the file order. Memory blocks go straight to write_section, while
// device state is first serialised into a temporary heap buffer. write_section chooses between
// storing and compressing, and write_section_raw puts the section header in front of whatever is
// stored. A 0 from any step ends the save at once, but bytes appended before it stay counted in
// `used`, so after a failure the buffer holds a partial container.
#define COMPRESS_FROM 256u
#define FIRST_CAPACITY (256u * 1024u)

// Makes room for n more bytes by doubling. With 256 KiB allocated and 200 KiB used, another 400
// KiB needs 600 KiB, so the capacity goes to 512 KiB and then to 1 MiB.
static int reserve(BootStateWriter *w, u64 n) {
  // Tested by subtraction because `used + n` could wrap for a huge n and then look small enough.
  if (n > (u64)INT64_MAX - w->used) return 0;
  const u64 need = w->used + n;
  if (need <= w->capacity) return 1;
  u64 cap = w->capacity ? w->capacity : FIRST_CAPACITY;
  while (cap < need) {
    if (cap > (u64)INT64_MAX / 2) return 0;
    cap *= 2;
  }
  // The result goes to a separate pointer so that a failed realloc leaves w->data valid and still
  // owned by the caller. A successful one may move the block, so no pointer into the buffer may be
  // kept across an append.
  u8 *grown = (u8 *)realloc(w->data, (size_t)cap);
  if (!grown) return 0;
  w->data = grown;
  w->capacity = cap;
  return 1;
}

static int append(BootStateWriter *w, const void *bytes, u64 n) {
  // Returns before memcpy, so an empty payload may come with a null pointer.
  if (n == 0) return 1;
  if (!reserve(w, n)) return 0;
  memcpy(w->data + w->used, bytes, (size_t)n);
  w->used += n;
  return 1;
}

// The length is the number of bytes stored after this header, written as two 32-bit halves, low
// half first. For a compressed section it therefore includes the 4-byte size prefix.
static int write_section_raw(BootStateWriter *w, u32 id, u32 flags, const void *payload, u64 n) {
  u8 head[BOOT_STATE_SECTION_HEADER_BYTES];
  psx_le_put32(head, id);
  psx_le_put32(head + 4, flags);
  psx_le_put32(head + 8, (u32)n);
  psx_le_put32(head + 12, (u32)(n >> 32));
  return append(w, head, sizeof head) && append(w, payload, n);
}

// A failed compression only leaves the section uncompressed.
static int write_section(BootStateWriter *w, u32 id, const void *payload, u64 n) {
  if (!payload && n) return 0;
  // 255 bytes are stored as they are and 256 are compressed. The upper limit exists because the
  // uncompressed size has to fit the u32 prefix.
  if (w->raw || n < COMPRESS_FROM || n > 0xFFFFFFFFu) return write_section_raw(w, id, 0, payload, n);
  // `stream` goes into compress2 as the room available and comes back as the bytes produced. The 4
  // extra bytes hold the uncompressed size that a reader needs before inflating.
  uLongf stream = compressBound((uLong)n);
  u8 *packed = (u8 *)malloc((size_t)stream + 4);
  if (packed) {
    psx_le_put32(packed, (u32)n);
    if (compress2(packed + 4, &stream, (const Bytef *)payload, (uLong)n, 1) == Z_OK) {
      // Only a failed malloc or compress2 falls through to plain storage. Once appending has begun
      // its result is final, since a second attempt would leave two headers for one section.
      const int ok = write_section_raw(w, id, 1, packed, (u64)stream + 4);
      free(packed);
      return ok;
    }
    free(packed);
  }
  return write_section_raw(w, id, 0, payload, n);
}

static void gpu_write(u8 *buffer) { gpu_snapshot_write(buffer); }

// A device section through its own serialiser and a temporary buffer.
typedef struct DeviceSection {
  u32 id;
  u32 (*bytes)(void);
  void (*write)(u8 *buffer);
} DeviceSection;

// The size is asked for first and the serialiser then fills a buffer of exactly that size, so
// bytes() and write() must agree and the device must not change between them. An empty section
// still allocates one byte, so a null pointer can only mean failure.
static int write_device(BootStateWriter *w, const DeviceSection *d) {
  const u32 n = d->bytes();
  u8 *buffer = (u8 *)malloc(n ? n : 1);
  if (!buffer) return 0;
  d->write(buffer);
  const int ok = write_section(w, d->id, buffer, n);
  free(buffer);
  return ok;
}

static int write_vram(BootStateWriter *w) {
  // The mirror serves only raw saves that do not ask for direct reading, and only while dirty rows
  // are tracked. It is not freed here, unlike the temporary buffer of the full read below.
  if (w->raw && !w->vram_direct && gpu_vram_dirty_tracking()) {
    const u8 *mirror = boot_state_vram_mirror_refresh();
    return mirror && write_section(w, BS_VRAM, mirror, BOOT_STATE_VRAM_BYTES);
  }
  u16 *vram = (u16 *)malloc(BOOT_STATE_VRAM_BYTES);
  if (!vram) return 0;
  gr_vram_transfer_out(0, 0, 1024, 512, vram);
  // Reports that this save read all of VRAM instead of refreshing the mirror. vram_direct skips it
  // to leave the mirror's statistics untouched.
  if (!w->vram_direct) boot_state_vram_mirror_note_full_read();
  const int ok = write_section(w, BS_VRAM, vram, BOOT_STATE_VRAM_BYTES);
  free(vram);
  return ok;
}

static const DeviceSection kGpu = {BS_GPU, gpu_snapshot_bytes, gpu_write};
// Entry 0 is written on its own so that SPU RAM can follow the SPU section; the loop in
// boot_state_save_to starts at 1. Changing the order here changes the file order.
static const DeviceSection kAfterVram[] = {
    {BS_SPU, spu_snapshot_bytes, spu_snapshot_write},
    {BS_CDROM, cdrom_snapshot_bytes, cdrom_snapshot_write},
    {BS_DMA, dma_snapshot_bytes, dma_snapshot_write},
    {BS_SIO, sio_snapshot_bytes, sio_snapshot_write},
    {BS_MDEC, mdec_snapshot_bytes, mdec_snapshot_write},
};

static int write_header(BootStateWriter *w, u32 bios, u32 entry) {
  const u32 version = w->raw ? BOOT_STATE_VERSION : BOOT_STATE_VERSION_CHECKED;
  // Nine words of 4 bytes fill the 36-byte header exactly; the last one is the reserved word.
  const u32 words[9] = {BOOT_STATE_MAGIC, version, bios, entry, PSX_CODEGEN_HASH,
                        PSX_OVERLAY_ABI, PSX_CODEGEN_VERSION, BOOT_STATE_SECTIONS, 0};
  u8 head[BOOT_STATE_HEADER_BYTES];
  for (int i = 0; i < 9; ++i) psx_le_put32(head + 4 * i, words[i]);
  return append(w, head, sizeof head);
}

// Writes the first six sections: CPU, RAM, scratchpad, interrupts, timers and cycles. The last
// three skip write_section and are stored uncompressed whatever their size.
static int write_machine_words(BootStateWriter *w, const CPUState *cpu) {
  u8 cpu_words[PSX_CPU_SECTION_BYTES];
  psx_cpu_section_save(cpu, cpu_words);
  if (!write_section(w, BS_CPU, cpu_words, sizeof cpu_words)) return 0;
  if (!write_section(w, BS_RAM, memory_get_ram_ptr(), PSX_RAM_SIZE)) return 0;
  if (!write_section(w, BS_SCRATCHPAD, memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE)) return 0;
  u8 irq[PSX_IRQ_SECTION_BYTES], tim[PSX_TIMERS_SECTION_BYTES], cycles[8];
  interrupts_section_save(irq);
  timers_section_save(tim);
  if (!write_section_raw(w, BS_IRQ, 0, irq, sizeof irq)) return 0;
  if (!write_section_raw(w, BS_TIMERS, 0, tim, sizeof tim)) return 0;
  // Batched cycles belong to the counter the section records.
  psx_cyc_batch_flush();
  psx_le_put32(cycles, (u32)psx_cycle_count);
  psx_le_put32(cycles + 4, (u32)(psx_cycle_count >> 32));
  return write_section_raw(w, BS_CYCLES, 0, cycles, sizeof cycles);
}

static int write_tail(BootStateWriter *w) {
  static u8 tags[PSX_ICACHE_SECTION_BYTES];
  psx_icache_section_save(tags);
  if (!write_section(w, BS_ICACHE, tags, sizeof tags)) return 0;
  const u32 words = dirty_ram_get_bitmap_word_count();
  u8 *bitmap = (u8 *)malloc(words ? 4u * words : 1u);
  if (!bitmap) return 0;
  // Going through psx_le_put32 keeps the bitmap's byte order in the file independent of the
  // host's.
  for (u32 i = 0; i < words; ++i) psx_le_put32(bitmap + 4 * i, dirty_ram_get_bitmap_word(i));
  const int ok = write_section(w, BS_DIRTY, bitmap, 4ull * words);
  free(bitmap);
  return ok;
}

// A container is at most 64 MiB, well inside one call's count.
extern "C" u32 boot_state_crc(const u8 *bytes, size_t n) { return (u32)crc32(0L, bytes, (uInt)n); }

// The check of the container that begins at `start`.
static int append_check(BootStateWriter *w, u64 start) {
  u8 check[BOOT_STATE_CHECK_BYTES];
  // Counted from `start`, not from the beginning of the buffer, because the writer may already
  // hold other data. With start 100 and 5100 bytes used, the check covers 5000 bytes, and its own
  // 12 are not among them.
  const u64 body = w->used - start;
  psx_le_put32(check, BOOT_STATE_CHECK_MAGIC);
  psx_le_put32(check + 4, boot_state_crc(w->data + start, (size_t)body));
  psx_le_put32(check + 8, (u32)body);
  return append(w, check, sizeof check);
}

extern "C" int boot_state_save_to(BootStateWriter *w, const CPUState *cpu, u32 bios, u32 entry) {
  if (!w || !cpu) return 0;
  const u64 start = w->used;
  // The calls from here to write_tail produce 6, 2, 2, 4 and 2 sections, which must add up to the
  // 16 announced in the header.
  if (!write_header(w, bios, entry) || !write_machine_words(w, cpu)) return 0;
  if (!write_device(w, &kGpu) || !write_vram(w)) return 0;
  if (!write_device(w, &kAfterVram[0])) return 0;
  if (!write_section(w, BS_SPU_RAM, spu_get_ram_ptr(), spu_get_ram_bytes())) return 0;
  for (size_t i = 1; i < sizeof kAfterVram / sizeof kAfterVram[0]; ++i)
    if (!write_device(w, &kAfterVram[i])) return 0;
  // In-memory snapshots (raw) go without the check: they never leave RAM.
  return write_tail(w) && (w->raw || append_check(w, start));
}
