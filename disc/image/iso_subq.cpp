// The Q subchannel record of an LBA, synthesised from the track table.
#include "disc/image/image.h"
#include "disc/image/crc16.h"

namespace PS1 {

// The complemented CRC (initial 0) over the first ten bytes of the record.
static uint16_t subq_crc(const uint8_t *record) {
  return static_cast<uint16_t>(~crc16_ccitt(0, record, 10));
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
