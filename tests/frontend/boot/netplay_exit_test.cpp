// Leaving a netplay session: back to the lobby it came from, or out of the
// program; and the teardown that keeps the lobby.
#include "frontend/boot/host_boot.h"
#include "frontend/video/video_cadence.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NetplayExit : public ::testing::Test {
 protected:
  void TearDown() override {
    // These flags are globals that outlive a test, so they are cleared here for the next one.
    g_netplay_from_lobby = 0;
    g_netplay_return_to_lobby = 0;
    g_netplay_vsync_forced_off = 0;
  }
};

TEST_F(NetplayExit, ASessionFromTheLobbyAsksToGoBackThere) {
  g_netplay_from_lobby = 1;
  g_netplay_vsync_forced_off = 1;
  testing::internal::CaptureStdout();
  netplay_soft_exit("netplay_peer_disconnect");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "vantrelix: netplay ended (netplay_peer_disconnect) \xE2\x80\x94 returning to lobby\n");
  EXPECT_EQ(g_netplay_return_to_lobby, 1);
  EXPECT_EQ(g_netplay_vsync_forced_off, 0) << "the forced vsync override is released";
}

TEST_F(NetplayExit, WithoutALobbyTheProgramEndsWithZero) {
  // The exit happens in the child process that EXPECT_EXIT starts, so the test runner survives it.
  // The lobby flag is still 0 here, which selects this path.
  EXPECT_EXIT(netplay_soft_exit("netplay_link_stall"), testing::ExitedWithCode(0), "");
}

TEST_F(NetplayExit, TheTeardownClearsTheSessionButNotTheLobbyOrigin) {
  g_netplay_from_lobby = 1;
  g_netplay_return_to_lobby = 1;
  g_netplay_vsync_forced_off = 1;
  gr_use_table(&GL_BACKEND); // the session drew with OpenGL
  // Set to 1 first, so that the 0 checked below can only come from the teardown.
  gl_renderer_set_cpu_auth_dual(1);
  teardown_game_session_keep_lobby();
  EXPECT_EQ(g_netplay_return_to_lobby, 0);
  EXPECT_EQ(g_netplay_vsync_forced_off, 0);
  EXPECT_EQ(gl_renderer_cpu_auth_dual(), 0) << "dual raster ends with the session";
  // The drawing table is global too and TearDown() leaves it alone, so the test itself must unset
  // it before another test runs.
  gr_use_table(nullptr);
}

} // namespace
