/*
 * Wraps PS1::ISOReader in C functions: iso_open makes a reader on the heap and hands it out as an
 * opaque handle, the others cast it back, and iso_close deletes it. A sector read fills the
 * caller's buffer from the reader first, and the mod runtime then patches that buffer.
 */
#include "disc/image/image.h"
#include "disc/image/iso.h"

#include "core/hooks/mod_runtime/mod_runtime.h"

#include <new>

static PS1::ISOReader *reader(iso_disc *h) { return reinterpret_cast<PS1::ISOReader *>(h); }

extern "C" iso_disc *iso_open(const char *path) {
  if (!path) return nullptr;
  auto *r = new (std::nothrow) PS1::ISOReader();
  if (!r) return nullptr;
  if (!r->Open(path)) {
    delete r;
    return nullptr;
  }
  return reinterpret_cast<iso_disc *>(r);
}

extern "C" int iso_read_sector(iso_disc *h, u32 lba, u8 *buf, int) {
  if (!h || !reader(h)->ReadSector(lba, buf)) return 0;
  // The second argument is 0 for user data and 1 for raw sectors, in step with the size passed. A
  // failed read returns before any patching.
  mod_runtime_patch_disc_sector(lba, 0, buf, PS1::ISOReader::kSectorSize);
  return 1;
}

extern "C" int iso_read_raw_sector(iso_disc *h, u32 lba, u8 *buf, int size) {
  if (!h || size < static_cast<int>(PS1::ISOReader::kRawSectorSize) || !reader(h)->ReadRawSector(lba, buf))
    return 0;
  mod_runtime_patch_disc_sector(lba, 1, buf, PS1::ISOReader::kRawSectorSize);
  return 1;
}

extern "C" u32 iso_sector_count(iso_disc *h) { return h ? reader(h)->GetSectorCount() : 0; }

extern "C" int iso_track_count(iso_disc *h) { return h ? reader(h)->TrackCount() : 1; }

extern "C" u32 iso_track_start_lba(iso_disc *h, int track) { return h ? reader(h)->TrackStartLBA(track) : 0; }

extern "C" u32 iso_track_pregap_lba(iso_disc *h, int track) { return h ? reader(h)->TrackPregapLBA(track) : 0; }

extern "C" int iso_track_is_audio(iso_disc *h, int track) { return h && reader(h)->TrackIsAudio(track) ? 1 : 0; }

extern "C" void iso_close(iso_disc *h) { delete reader(h); }
