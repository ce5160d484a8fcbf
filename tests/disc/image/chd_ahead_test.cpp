// Reads through the decode-ahead workers give what the reader alone gives,
// sector for sector, whatever the order: straight through, after seeks
// back and forward, at the end of the image and past it.
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_ahead.h"
#include "disc/image/image.h"
#include "disc/image/iso_chd.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace psx_test;

namespace {

constexpr uint32_t kData = 300, kAudio = 120, kHunkFrames = 4;

struct Images {
  TempDir dir;
  std::string chd;
  Images() {
    write_bytes(dir / "t1.bin", mode1_sectors(kData, 0, 9));
    write_bytes(dir / "t2.bin", audio_sectors(kAudio, 5));
    write_file(dir / "disc.cue", cue_sheet_text({{"t1.bin", "BINARY", {{1, "MODE1/2352", -1, 0}}},
                                                 {"t2.bin", "BINARY", {{2, "AUDIO", -1, 0}}}}));
    chd = (dir / "disc.chd").string();
  }
};

struct Order {
  const char *name;
  std::vector<uint32_t> lbas;
};

std::vector<Order> orders(uint32_t total) {
  std::vector<uint32_t> straight, seeks, end, shuffled;
  for (uint32_t lba = 0; lba < total; ++lba) straight.push_back(lba);
  // Forward in runs, with jumps back into hunks read before and past the queue.
  for (uint32_t at : {0u, 40u, 3u, 200u, 120u, 121u, 0u, 350u, 90u})
    for (uint32_t k = 0; k < 25; ++k) seeks.push_back(at + k);
  for (uint32_t k = 0; k < 30; ++k) end.push_back(total - 30 + k);
  end.insert(end.end(), {total, total + 1, total - 1, 0u, total - 1, total + 1000});
  std::mt19937 rng(3);
  for (int k = 0; k < 400; ++k) shuffled.push_back(uint32_t(rng() % (total + 8)));
  return {{"straight through", straight}, {"seeks", seeks}, {"the end and past it", end},
          {"random", shuffled}};
}

TEST(ChdDecodeAhead, ReadsEqualTheReaderAloneSectorForSector) {
  Images img;
  std::string log;
  ASSERT_TRUE(make_chd(img.dir / "disc.cue", img.chd, "", kHunkFrames, &log)) << log;
  std::vector<PS1::CDTrack> tracks_alone, tracks_pool;
  std::string why;
  const uint32_t total = kData + kAudio;
  for (const Order &order : orders(total)) {
    for (const bool user : {false, true}) {
      // Fresh readers for each order: the pool starts empty.
      PS1::CHDStatePtr alone = PS1::chd_open_image(img.chd, tracks_alone, why, 0);
      PS1::CHDStatePtr pool = PS1::chd_open_image(img.chd, tracks_pool, why, 3);
      ASSERT_TRUE(alone && pool) << why;
      ASSERT_EQ(PS1::chd_total_frames(*alone), total);
      uint8_t a[2352], b[2352];
      for (size_t i = 0; i < order.lbas.size(); ++i) {
        const uint32_t lba = order.lbas[i];
        std::memset(a, 0x11, sizeof a);
        std::memset(b, 0x11, sizeof b);
        const bool got_a = user ? PS1::read_chd_user(*alone, lba, a) : PS1::read_chd_raw(*alone, lba, a);
        const bool got_b = user ? PS1::read_chd_user(*pool, lba, b) : PS1::read_chd_raw(*pool, lba, b);
        ASSERT_EQ(got_a, got_b) << order.name << ", read " << i << ", LBA " << lba;
        ASSERT_EQ(got_a, lba < total) << order.name << ", LBA " << lba;
        ASSERT_EQ(std::memcmp(a, b, sizeof a), 0) << order.name << (user ? " (user data)" : " (raw)") << ", read "
                                                  << i << ", LBA " << lba;
      }
    }
  }
}

// Straight at the pool: every hunk, in an order that keeps the workers
// behind and ahead of the reader, equals chd_read's.
TEST(ChdDecodeAhead, HunksEqualChdRead) {
  Images img;
  std::string log;
  ASSERT_TRUE(make_chd(img.dir / "disc.cue", img.chd, "", 1, &log)) << log;
  chd_file *file = nullptr;
  ASSERT_EQ(chd_open(img.chd.c_str(), &file), CHD_OK);
  const chd_header *h = chd_get_header(file);
  chd_ahead *pool = chd_ahead_open(img.chd.c_str(), 2, 6);
  ASSERT_NE(pool, nullptr);
  std::vector<uint8_t> want(h->hunkbytes), got(h->hunkbytes);
  std::vector<uint32_t> hunks;
  for (uint32_t k = 0; k < h->hunkcount; ++k) hunks.push_back(k);
  for (uint32_t k = 0; k < h->hunkcount; k += 7) hunks.push_back(h->hunkcount - 1 - k);
  hunks.push_back(h->hunkcount);  // out of range: chd_read's error
  for (uint32_t hunk : hunks) {
    const chd_error e_want = chd_read(file, hunk, want.data());
    const chd_error e_got = chd_ahead_read(pool, file, hunk, got.data());
    ASSERT_EQ(e_got, e_want) << hunk;
    if (e_want == CHD_OK) { ASSERT_EQ(want, got) << hunk; }
  }
  chd_ahead_close(pool);
  chd_close(file);
  EXPECT_EQ(chd_ahead_open(img.chd.c_str(), 0, 6), nullptr) << "no workers: the reader alone";
  EXPECT_EQ(chd_ahead_open((img.dir / "missing.chd").string().c_str(), 2, 6), nullptr);
}

}  // namespace
