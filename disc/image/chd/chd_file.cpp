// Opening a CHD: header, codecs, metadata chain and map; reading hunks.
#include "disc/image/chd/chd.h"

#include "disc/image/chd/chd_codecs.h"
#include "disc/image/chd/chd_internal.h"
#include "disc/image/image.h"
#include "disc/image/crc16.h"
#include "disc/image/chd/chd_map.h"
#include "disc/image/disc_util.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr uint32_t kHeaderBytes = 124;
constexpr uint32_t kFrameBytes = 2448;
// The largest multiple of 2,448 under this limit is 428 frames.
constexpr uint32_t kMaxHunkBytes = 1u << 20;
// A 99-minute CD is about 1.1 GB of frames.
constexpr uint64_t kMaxLogicalBytes = 4ull << 30;
constexpr uint32_t kMaxMetaEntries = 1000;
constexpr char kMagic[8] = {'M', 'C', 'o', 'm', 'p', 'r', 'H', 'D'};

// Only the place of an entry is kept; chd_get_metadata reads its data from the file on demand.
struct MetaEntry {
  uint32_t tag;
  uint32_t length;
  uint64_t data_offset;
};

}  // namespace

// An open CHD with its map and metadata list in memory. Reads share the compressed buffer and the
// codecs' scratch space, so a handle can serve one chd_read at a time; threads that read in
// parallel need a handle each.
struct chd_file {
  VantrelixV4::ImageFile in;
  uint64_t file_size = 0;
  chd_header header{};
  std::vector<chd_map_entry> map;
  std::vector<MetaEntry> meta;
  std::vector<uint8_t> compressed;  // one hunk's stored bytes
  chd_codecs *codecs = nullptr;

  ~chd_file() { chd_codecs_free(codecs); }
};

namespace {

bool read_at(chd_file &f, uint64_t offset, void *out, uint64_t len) {
  return f.in.read_at(offset, static_cast<uint8_t *>(out), len);
}

// The byte range [offset, offset + len) lies inside the file.
bool inside(const chd_file &f, uint64_t offset, uint64_t len) {
  // Written as a subtraction because offset + len could wrap for a huge offset. With a 100-byte
  // file, offset 90 and length 20, it compares 20 with 10 and fails.
  return offset <= f.file_size && len <= f.file_size - offset;
}

chd_error parse_header(chd_file &f) {
  uint8_t h[kHeaderBytes];
  // The first 16 bytes hold the magic, length and version. Reading them alone lets a short file of
  // another version be reported as such, before the full 124 bytes are asked for.
  if (f.file_size < 16 || !read_at(f, 0, h, 16)) return chd_fail(CHD_ERR_INVALID_FILE, "file too short for a CHD header");
  if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return chd_fail(CHD_ERR_INVALID_FILE, "not a CHD file (wrong magic)");
  chd_header &hd = f.header;
  hd.length = uint32_t(chd_be(h + 8, 4));
  hd.version = uint32_t(chd_be(h + 12, 4));
  if (hd.version != 5) return chd_fail(CHD_ERR_UNSUPPORTED_VERSION, "unsupported CHD version %u", hd.version);
  if (hd.length != kHeaderBytes) return chd_fail(CHD_ERR_INVALID_FILE, "bad CHD header length %u", hd.length);
  if (f.file_size < kHeaderBytes || !read_at(f, 0, h, kHeaderBytes))
    return chd_fail(CHD_ERR_INVALID_FILE, "file too short for a CHD header");
  // Numbers in the header are stored big-endian, so chd_be reads them at fixed offsets.
  for (int i = 0; i < 4; ++i) hd.compression[i] = uint32_t(chd_be(h + 16 + 4 * i, 4));
  hd.logicalbytes = chd_be(h + 32, 8);
  hd.mapoffset = chd_be(h + 40, 8);
  hd.metaoffset = chd_be(h + 48, 8);
  hd.hunkbytes = uint32_t(chd_be(h + 56, 4));
  hd.unitbytes = uint32_t(chd_be(h + 60, 4));
  std::memcpy(hd.rawsha1, h + 64, 20);
  std::memcpy(hd.sha1, h + 84, 20);
  std::memcpy(hd.parentsha1, h + 104, 20);

  if (hd.hunkbytes == 0 || hd.hunkbytes > kMaxHunkBytes)
    return chd_fail(CHD_ERR_INVALID_FILE, "absurd CHD hunk size %u", hd.hunkbytes);
  // CD frames only: this also bounds the hunk count, and so the map.
  if (hd.unitbytes != kFrameBytes) return chd_fail(CHD_ERR_INVALID_FILE, "not a CD CHD (unit size %u)", hd.unitbytes);
  if (hd.hunkbytes % hd.unitbytes)
    return chd_fail(CHD_ERR_INVALID_FILE, "CHD hunk size %u is not a multiple of its unit size %u", hd.hunkbytes,
                    hd.unitbytes);
  if (hd.logicalbytes == 0 || hd.logicalbytes > kMaxLogicalBytes)
    return chd_fail(CHD_ERR_INVALID_FILE, "absurd CHD data size %llu", (unsigned long long)hd.logicalbytes);
  // Rounded up, so a partly filled last hunk counts: 20,000 bytes in hunks of 19,584 make 2 hunks.
  // The limits above keep the count near 1.75 million at most, well within 32 bits.
  hd.hunkcount = uint32_t((hd.logicalbytes + hd.hunkbytes - 1) / hd.hunkbytes);
  hd.unitcount = (hd.logicalbytes + hd.unitbytes - 1) / hd.unitbytes;

  for (int i = 0; i < 4; ++i) {
    const uint32_t c = hd.compression[i];
    if (c == 0) continue;
    // Used slots must come before empty ones, because load_map counts slots up to the first zero.
    if ((i > 0 && hd.compression[i - 1] == 0) || !chd_codec_supported(c))
      return chd_fail(CHD_ERR_UNSUPPORTED_CODEC, "unsupported CHD codec '%c%c%c%c'", char(c >> 24), char(c >> 16),
                      char(c >> 8), char(c));
  }
  for (uint8_t b : hd.parentsha1)
    if (b) return chd_fail(CHD_ERR_REQUIRES_PARENT, "this CHD requires a parent CHD, which is not supported");
  return CHD_OK;
}

chd_error walk_metadata(chd_file &f) {
  // Offset 0 ends the chain, so a header with metaoffset 0 simply has no metadata.
  for (uint64_t at = f.header.metaoffset; at != 0;) {
    if (f.meta.size() >= kMaxMetaEntries) return chd_fail(CHD_ERR_INVALID_DATA, "CHD metadata chain too long");
    uint8_t h[16];
    if (!inside(f, at, 16) || !read_at(f, at, h, 16))
      return chd_fail(CHD_ERR_INVALID_DATA, "CHD metadata points past the end of the file");
    // The entry header is a 4-byte tag, one byte that is not used here, a 3-byte length and the
    // 8-byte offset of the next entry. The data follows directly, at at + 16.
    const MetaEntry e{uint32_t(chd_be(h, 4)), uint32_t(chd_be(h + 5, 3)), at + 16};
    if (!inside(f, e.data_offset, e.length))
      return chd_fail(CHD_ERR_INVALID_DATA, "CHD metadata entry runs past the end of the file");
    f.meta.push_back(e);
    const uint64_t next = chd_be(h + 8, 8);
    // Offsets must strictly rise, so a chain can never return to an entry it has passed.
    if (next != 0 && next <= at) return chd_fail(CHD_ERR_INVALID_DATA, "CHD metadata chain loops");
    at = next;
  }
  return CHD_OK;
}

chd_error load_map(chd_file &f) {
  const chd_header &hd = f.header;
  // The slot count starts at 0 and is raised below to the number of codecs in use.
  chd_map_info info{hd.hunkcount, hd.hunkbytes, 0, f.file_size};
  while (info.slots < 4 && hd.compression[info.slots]) ++info.slots;
  f.map.resize(hd.hunkcount);  // at most 4 GiB / 2,448 entries
  std::vector<uint8_t> bytes;

  // Without codecs the map is a plain table of 4 bytes per hunk and has no header of its own.
  if (info.slots == 0) {
    const uint64_t len = 4ull * hd.hunkcount;
    if (!inside(f, hd.mapoffset, len)) return chd_fail(CHD_ERR_INVALID_FILE, "CHD map points past the end of the file");
    bytes.resize(len);
    if (!read_at(f, hd.mapoffset, bytes.data(), len)) return chd_fail(CHD_ERR_READ_ERROR, "cannot read the CHD map");
    return chd_map_decode_raw(&info, bytes.data(), f.map.data());
  }

  if (hd.mapoffset == 0) return chd_fail(CHD_ERR_INVALID_FILE, "unfinished CHD (no map)");
  uint8_t mh[16];
  if (!inside(f, hd.mapoffset, 16) || !read_at(f, hd.mapoffset, mh, 16))
    return chd_fail(CHD_ERR_INVALID_FILE, "CHD map points past the end of the file");
  // The map header starts with the byte length of the packed map behind it. The decoder gets the
  // whole header as well.
  const uint64_t mapbytes = chd_be(mh, 4);
  if (!inside(f, hd.mapoffset + 16, mapbytes))
    return chd_fail(CHD_ERR_INVALID_FILE, "CHD map points past the end of the file");
  // Runs code hundreds of hunks in a few bits, so only an upper bound holds
  // here (a type code and the widest fields per hunk); the decoder checks
  // that the stream it consumes is there.
  if (mapbytes > 16ull * hd.hunkcount + 1024)
    return chd_fail(CHD_ERR_INVALID_DATA, "corrupt CHD map: its size does not fit %u hunks", hd.hunkcount);
  // By now the size is bounded both by the file and by the hunk count, so a corrupt length cannot
  // ask for a huge buffer.
  bytes.resize(mapbytes);
  if (!read_at(f, hd.mapoffset + 16, bytes.data(), mapbytes))
    return chd_fail(CHD_ERR_READ_ERROR, "cannot read the CHD map");
  return chd_map_decode_compressed(&info, mh, bytes.data(), f.map.data());
}

// The order matters: the header supplies the metadata offset, the hunk count and the codecs that
// the later steps use. Whatever was set up before a failure is released when chd_open deletes the
// file object.
chd_error open_file(chd_file &f, const char *path) {
  const PlatFileKind kind = f.in.open(path);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL)
    return chd_fail(CHD_ERR_FILE_NOT_FOUND, "%s is %s", path, plat_file_kind_text(kind));
  if (!f.in.is_open()) return chd_fail(CHD_ERR_FILE_NOT_FOUND, "cannot open %s", path);
  if (!f.in.size(f.file_size)) return chd_fail(CHD_ERR_READ_ERROR, "cannot learn the size of %s", path);
  // CHD_OK is 0, so the condition holds only for an error, which is passed on with its detail text
  // unchanged.
  if (const chd_error err = parse_header(f)) return err;
  if (const chd_error err = walk_metadata(f)) return err;
  if (const chd_error err = load_map(f)) return err;
  // chd_read loads the stored bytes of a hunk here, so no map entry may give a length above
  // hunkbytes.
  f.compressed.resize(f.header.hunkbytes);
  // An uncompressed CHD leaves codecs null, which chd_codecs_free accepts.
  if (f.header.compression[0]) {
    f.codecs = chd_codecs_new(f.header.compression, f.header.hunkbytes);
    if (!f.codecs)
      return chd_fail(CHD_ERR_UNSUPPORTED_CODEC, "the CD codecs need a hunk size that is a multiple of 2448, not %u",
                      f.header.hunkbytes);
  }
  return CHD_OK;
}

}  // namespace

extern "C" {

chd_error chd_open(const char *path, chd_file **out) {
  if (!out) return chd_fail(CHD_ERR_INVALID_PARAMETER, "no result pointer");
  *out = nullptr;
  if (!path) return chd_fail(CHD_ERR_INVALID_PARAMETER, "no path");
  chd_file *f = new (std::nothrow) chd_file();
  if (!f) return chd_fail(CHD_ERR_OUT_OF_MEMORY, "out of memory");
  chd_error err;
  // The vectors filled while opening can throw, and the exception must become an error code before
  // it reaches a caller of this C interface.
  try {
    err = open_file(*f, path);
  } catch (const std::bad_alloc &) {
    err = chd_fail(CHD_ERR_OUT_OF_MEMORY, "out of memory opening %s", path);
  }
  if (err) {
    // The destructor also frees the codecs, and *out is still null for the caller.
    delete f;
    return err;
  }
  *out = f;
  return CHD_OK;
}

void chd_close(chd_file *chd) { delete chd; }

const chd_header *chd_get_header(const chd_file *chd) { return chd ? &chd->header : nullptr; }

chd_error chd_get_metadata(chd_file *chd, uint32_t tag, uint32_t index, void *out, uint32_t outlen,
                           uint32_t *resultlen) {
  // A null out is accepted with outlen 0, which asks for the length alone.
  if (!chd || (!out && outlen)) return chd_fail(CHD_ERR_INVALID_PARAMETER, "invalid metadata query");
  for (const MetaEntry &e : chd->meta) {
    // index drops only on entries with the right tag, since the test stops at a tag mismatch. For
    // tags A, B, A and index 1, the first A lowers it to 0, B leaves it, and the second A is
    // taken.
    if (e.tag != tag || index-- != 0) continue;
    const uint32_t n = e.length < outlen ? e.length : outlen;
    if (n && !read_at(*chd, e.data_offset, out, n)) return chd_fail(CHD_ERR_READ_ERROR, "cannot read CHD metadata");
    // The full length and not the copied one, so a caller can tell that its buffer was too small.
    if (resultlen) *resultlen = e.length;
    return CHD_OK;
  }
  return chd_fail(CHD_ERR_METADATA_NOT_FOUND, "CHD metadata not found");
}

// Follows the map entry to the stored bytes, then fills, copies or decodes them into buffer. After
// an error buffer may already hold part of the hunk, so its content must not be used.
chd_error chd_read(chd_file *chd, uint32_t hunk, void *buffer) {
  if (!chd || !buffer) return chd_fail(CHD_ERR_INVALID_PARAMETER, "invalid hunk read");
  if (hunk >= chd->header.hunkcount) return chd_fail(CHD_ERR_HUNK_OUT_OF_RANGE, "CHD hunk %u out of range", hunk);
  // Self references always name an earlier hunk, so this ends.
  const chd_map_entry *e = &chd->map[hunk];
  while (e->type == CHD_HUNK_SELF) e = &chd->map[e->offset];

  const uint32_t hunkbytes = chd->header.hunkbytes;
  auto *out = static_cast<uint8_t *>(buffer);
  // Nothing is stored for such a hunk, and it returns before the CRC check.
  if (e->type == CHD_HUNK_ZERO) {
    std::memset(out, 0, hunkbytes);
    return CHD_OK;
  }
  if (e->type == CHD_HUNK_RAW) {
    if (!read_at(*chd, e->offset, out, hunkbytes)) return chd_fail(CHD_ERR_READ_ERROR, "cannot read CHD hunk %u", hunk);
  } else {
    if (!read_at(*chd, e->offset, chd->compressed.data(), e->length))
      return chd_fail(CHD_ERR_READ_ERROR, "cannot read CHD hunk %u", hunk);
    // A type that is none of the named kinds is the codec slot number, which chd_codecs_decode
    // looks up.
    if (const chd_error err = chd_codecs_decode(chd->codecs, e->type, chd->compressed.data(), e->length, out))
      return err;
  }
  // Taken over the finished hunk, so it also covers rebuilt sync and ECC bytes. For a self
  // reference e is the entry it led to, so that entry's CRC is compared, while the message names
  // the hunk asked for.
  if (e->has_crc && crc16_ccitt(0xFFFF, out, hunkbytes) != e->crc)
    return chd_fail(CHD_ERR_DECOMPRESSION, "CHD hunk %u fails its CRC check", hunk);
  return CHD_OK;
}

}  // extern "C"
