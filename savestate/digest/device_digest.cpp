// The device-section digests and the combinations built on them.
#include <stdio.h>
#include <string.h>

#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/snapshot/snapshot.h"
#include "platform/env/env.h"
#include "savestate/digest/digest_parts.h"

// Digests device state by running each device's savestate serialiser into a scratch buffer and
// taking the CRC-32 of the bytes. The CD-ROM and GPU have buffers of their own, while the DMA,
// MDEC and SPU register digests overwrite one shared buffer in turn. That works because each is
// reduced to a number before the next begins. The aux and baseline digests combine such numbers
// and never touch the buffers themselves.
#define VRAM_BYTES (1024u * 512u * 2u)

static DigestScratch s_cdrom_scratch = {nullptr, 0};
static DigestScratch s_gpu_scratch = {nullptr, 0};
// -1 until the environment has been read, then 0 or 1 for the rest of the run.
static int s_spu_regs_only = -1;

static void gpu_write(u8 *buffer) { gpu_snapshot_write(buffer); }

extern "C" u32 netplay_cdrom_digest(void) {
  return digest_device_section(&s_cdrom_scratch, cdrom_snapshot_bytes, cdrom_snapshot_write);
}

extern "C" u32 netplay_dma_digest(void) {
  return digest_device_section(&g_digest_shared_scratch, dma_snapshot_bytes, dma_snapshot_write);
}

extern "C" u32 netplay_mdec_digest(void) {
  return digest_device_section(&g_digest_shared_scratch, mdec_snapshot_bytes, mdec_snapshot_write);
}

extern "C" u32 netplay_spu_regs_digest(void) {
  return digest_device_section(&g_digest_shared_scratch, spu_snapshot_bytes, spu_snapshot_write);
}

extern "C" u32 netplay_av_digest(void) {
  const u32 n = gpu_snapshot_bytes();
  u32 crc = 0xFFFFFFFFu;
  // An empty GPU section is skipped and VRAM alone is digested, but a failed buffer makes the
  // whole digest 0.
  if (n) {
    u8 *buf = digest_scratch_take(&s_gpu_scratch, n);
    if (!buf) return 0;
    gpu_write(buf);
    crc = crc32_update(crc, buf, n);
  }
  if (const u16 *vram = gpu_get_vram()) crc = crc32_update(crc, vram, VRAM_BYTES);
  return ~crc;
}

// PSX_RB_SPU_DIG_REGS_ONLY, read once: on only for exactly "1".
static int spu_regs_only(void) {
  if (s_spu_regs_only < 0) {
    const char *v = psx_env_value("PSX_RB_SPU_DIG_REGS_ONLY");
    s_spu_regs_only = v && strcmp(v, "1") == 0;
    if (s_spu_regs_only) {
      fputs("vantrelix: rb SPU digest REGS-ONLY (PSX_RB_SPU_DIG_REGS_ONLY=1 \xE2\x80\x94 skip SPU RAM in spu/aux)\n",
            stderr);
      fflush(stderr);
    }
  }
  return s_spu_regs_only;
}

extern "C" u32 netplay_spu_digest(void) {
  u8 regs[4];
  // The register digest enters as four bytes, so even with sound RAM left out the result differs
  // in kind from netplay_spu_regs_digest and the two cannot be compared.
  psx_le_put32(regs, netplay_spu_regs_digest());
  u32 crc = crc32_update(0xFFFFFFFFu, regs, sizeof regs);
  const u8 *ram = spu_get_ram_ptr();
  const u32 bytes = spu_get_ram_bytes();
  // Two runs are comparable only if both use the same setting here.
  if (!spu_regs_only() && ram && bytes) crc = crc32_update(crc, ram, bytes);
  return ~crc;
}

extern "C" u32 netplay_aux_digest(void) {
  const u32 parts[2] = {netplay_spu_digest(), netplay_mdec_digest()};
  return digest_combine(parts, 2);
}

extern "C" u32 netplay_baseline_ext_digest(void) {
  const u32 parts[5] = {netplay_aux_digest(), netplay_cdrom_digest(), netplay_spad_digest(), netplay_dma_digest(),
                        netplay_sio_digest()};
  return digest_combine(parts, 5);
}
