// The draw census. Its own test program: the ring must not exist before the
// first drawing command of the process.
#include "ws_fixture.h"

#include "core/hooks/host_frames/host_frames.h"
#include "gpu/ws/gpu_ws_census.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class WsCensus : public WsTest {
 protected:
  void SetUp() override {
    WsTest::SetUp();
    char tmpl[] = "/tmp/ws_census_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_NE(getcwd(old_cwd_, sizeof old_cwd_), nullptr);
    // Dumps take bare file names and so land in the working directory; a private temporary one
    // keeps them apart from other files.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    gpu_ws_census_attach();
  }
  void TearDown() override {
    gpu_ws_census_detach();
    // Leave the temporary directory before deleting it, so that the process never sits in a
    // removed directory.
    EXPECT_EQ(chdir(old_cwd_), 0);
    EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
    WsTest::TearDown();
  }
  static std::string slurp(const std::string &path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir_;
  char old_cwd_[4096];
};

const char kHeader[] = "frame,src_addr,cam_x,cam_y,x,y,xmin,xmax,base_x,opcode,tagged\n";

TEST_F(WsCensus, AllocatedOnFirstDrawAndDumpedByFrame) {
  // This holds only while no earlier test in the process has drawn, so this test has to stay ahead
  // of the others here, which all draw.
  EXPECT_EQ(gpu_ws_census_allocated(), 0) << "nothing drawn yet";
  // Before the ring exists a dump returns 0 and creates no file. Once it exists, a frame range
  // without records also returns 0 but writes the header line.
  EXPECT_EQ(gpu_ws_census_dump(0, 0xFFFFFFFFu, "none.csv"), 0);
  EXPECT_NE(access("none.csv", F_OK), 0);

  const u32 frame = (u32)psx_host_frame_count();
  gp0({0x28FFFFFFu, xy(-5, 7), xy(30, 7), xy(-5, 20), xy(30, 20)});
  gp0({0x68FFFFFFu, xy(12, 3)});
  gp0({0xE1000000u}); // not a drawing command
  EXPECT_EQ(gpu_ws_census_allocated(), 1);
  EXPECT_EQ(gpu_ws_census_seq(), 2u);

  EXPECT_EQ(gpu_ws_census_dump(frame + 1, frame + 9, "empty.csv"), 0);
  EXPECT_EQ(slurp("empty.csv"), kHeader);

  EXPECT_EQ(gpu_ws_census_dump(frame, frame, "census.csv"), 2);
  const std::string f = std::to_string(frame);
  // A row keeps the first vertex and the x extent of the whole primitive: -5 to 30 for the quad,
  // 12 to 12 for the single dot.
  EXPECT_EQ(slurp("census.csv"), std::string(kHeader) +
                                     f + ",0xFFFFFFFF,0,0,-5,7,-5,30,0,0x28,0\n" +
                                     f + ",0xFFFFFFFF,0,0,12,3,12,12,0,0x68,0\n");
}

TEST_F(WsCensus, DumpAcceptsOnlyABareFileName) {
  // Draw first so that the ring exists and a -1 below can only come from the name.
  gp0({0x68FFFFFFu, xy(1, 1)});
  for (const char *bad :
       {"", ".", "..", "../up.csv", "sub/x.csv", "/tmp/abs.csv", "a\\b.csv", "c:x.csv"})
    EXPECT_EQ(gpu_ws_census_dump(0, 0xFFFFFFFFu, bad), -1) << bad;
  EXPECT_EQ(gpu_ws_census_dump(0, 0xFFFFFFFFu, nullptr), -1);
  EXPECT_NE(access("../up.csv", F_OK), 0);
  EXPECT_GT(gpu_ws_census_dump(0, 0xFFFFFFFFu, "ok.csv"), 0);
}

TEST_F(WsCensus, SwitchedOffTakesNoRecords) {
  EXPECT_EQ(gpu_ws_census_set(0), 0);
  // The sequence number is compared with this starting value, so earlier draws do not matter.
  const u64 seq = gpu_ws_census_seq();
  gp0({0x68FFFFFFu, xy(1, 1)});
  EXPECT_EQ(gpu_ws_census_seq(), seq);
  EXPECT_EQ(gpu_ws_census_set(1), 1);
  gp0({0x68FFFFFFu, xy(1, 1)});
  EXPECT_EQ(gpu_ws_census_seq(), seq + 1);
}

} // namespace
