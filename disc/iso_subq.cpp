// The Q subchannel record of an LBA, synthesised from the track table.
#include "disc/iso_reader.h"

namespace PS1 {

// CRC-16 of CD subchannel Q: polynomial 0x1021, initial 0, MSB first.
static uint16_t s_crc16_table[256];

static void build_crc16_table() {
  for (uint32_t i = 0; i < 256; ++i) {
    uint16_t c = static_cast<uint16_t>(i << 8);
    for (int k = 0; k < 8; ++k) c = static_cast<uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
    s_crc16_table[i] = c;
  }
}

// The complemented CRC over the first ten bytes of the record.
static uint16_t subq_crc(const uint8_t *record) {
  static const bool ready = (build_crc16_table(), true);
  (void)ready;
  uint16_t crc = 0;
  for (int i = 0; i < 10; ++i)
    crc = static_cast<uint16_t>((crc << 8) ^ s_crc16_table[((crc >> 8) ^ record[i]) & 0xFF]);
  return static_cast<uint16_t>(~crc);
}

static uint8_t bcd(uint32_t v) { return static_cast<uint8_t>(v + (v / 10) * 6); }

static void put_msf(uint8_t *out, uint32_t frames) {
  out[0] = bcd(frames / 75 / 60);
  out[1] = bcd(frames / 75 % 60);
  out[2] = bcd(frames % 75);
}

bool ISOReader::ReadSubChannelQ(uint32_t lba, uint8_t *out, bool *flag) const {
  if (!is_open || !out || !flag) return false;
  int number = 1;
  if (!tracks.empty() && lba >= tracks.front().start_lba) {
    number = tracks.back().number;
    for (size_t i = 1; i < tracks.size(); ++i)
      if (tracks[i].start_lba > lba) {
        number = tracks[i - 1].number;
        break;
      }
  }
  // No pregap countdown: positions before the track's start read as 0.
  const CDTrack *track = FindTrack(number);
  uint32_t relative = lba;
  if (track) relative = lba >= track->start_lba ? lba - track->start_lba : 0;

  out[0] = track && track->is_audio ? 0x01 : 0x41;
  out[1] = bcd(static_cast<uint32_t>(number));
  out[2] = 0x01;
  put_msf(out + 3, relative);
  put_msf(out + 6, lba + 150);
  out[9] = 0;
  const uint16_t crc = subq_crc(out);
  out[10] = static_cast<uint8_t>(crc);
  out[11] = static_cast<uint8_t>(crc >> 8);
  *flag = true;
  return true;
}

}  // namespace PS1
