/*
 * Checks how a renderer is chosen by id or name, and how the gr_ functions pass calls on to the
 * table g_b points to or answer for a slot that is empty. Tests that need a special table copy
 * NULL_BACKEND, fill a few slots with lambdas and install it with gr_use_table. The slots are
 * plain function pointers, so those lambdas cannot capture and report through static variables
 * instead. g_b is shared by the whole process: a test that changes it puts the software table back
 * before its local table goes out of scope.
 */
#include "gpu/renderer.h"

#include "gpu/gl/gl_backend.h"
#include "gpu/null/null.h"
#include "gpu/vk/vk.h"
#include "platform/verbose/verbose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns what the selection printed to stdout, and nothing printed before it; an empty string
// means a silent choice.
std::string select_and_capture(int id) {
  ::testing::internal::CaptureStdout();
  gr_set_backend(id);
  return ::testing::internal::GetCapturedStdout();
}

class RendererSelect : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a test that selected OpenGL does not leave it to the
  // next one.
  void TearDown() override { gr_set_backend(GR_SOFTWARE); }
};

TEST_F(RendererSelect, UnavailableBackEndsFallBackToSoftwareWithTheirMessage) {
  struct Case {
    int id;
    const char *message;
  } cases[] = {
      {GR_VULKAN, "vantrelix: renderer = vulkan requested but unavailable \xE2\x80\x94 falling "
                  "back to software\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Starting from the null table makes the check on g_b below mean something: software must have
    // been installed by the selection, not left from before.
    gr_use_table(&NULL_BACKEND);
    EXPECT_EQ(select_and_capture(c.id), c.message);
    EXPECT_EQ(gr_backend(), GR_SOFTWARE);
    EXPECT_EQ(g_b, &SW_BACKEND);
  }
  // Counted in bytes: the dash takes three in UTF-8, so 82 characters make 84.
  EXPECT_EQ(std::strlen(cases[0].message), 84u);
}

// The chosen table is a developer line (--verbose).
TEST_F(RendererSelect, OpenGlTableIsOffered) {
  // Relies on verbose output being off when the test starts; the same selection is then repeated
  // with it on and prints its line.
  EXPECT_EQ(select_and_capture(GR_OPENGL), "");
  plat_verbose_set(1);
  EXPECT_EQ(select_and_capture(GR_OPENGL), "vantrelix: renderer = opengl (opengl)\n");
  plat_verbose_set(0);
  EXPECT_EQ(gr_backend(), GR_OPENGL);
  EXPECT_STREQ(g_b->name, "opengl");
}

TEST_F(RendererSelect, OtherIdsSelectSoftwareSilently) {
  // 3 and -1 have no entry in the backend list, unlike Vulkan, which is listed but has no table.
  // Only the listed one gets a message when software takes its place.
  for (int id : {0, 3, -1}) {
    gr_use_table(&NULL_BACKEND);
    EXPECT_EQ(select_and_capture(id), "");
    EXPECT_EQ(gr_backend(), GR_SOFTWARE);
    EXPECT_STREQ(g_b->name, "software");
  }
}

// An entry may exist without a table: Vulkan is found by id and by name, yet its get() answers
// null.
TEST(RendererBackendList, LooksUpEachBackEndByIdAndByName) {
  struct Case {
    int id;
    const char *name;
    const RendererBackend *table;
  } cases[] = {
      {GR_SOFTWARE, "software", &SW_BACKEND},
      {GR_OPENGL, "opengl", &GL_BACKEND},
      {GR_VULKAN, "vulkan", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const RendererBackendEntry *by_id = gr_backend_entry(c.id);
    ASSERT_NE(by_id, nullptr);
    EXPECT_STREQ(by_id->name, c.name);
    EXPECT_EQ(by_id->get(), c.table);
    EXPECT_EQ(gr_backend_named(c.name), by_id);
  }
  for (int id : {3, -1}) EXPECT_EQ(gr_backend_entry(id), nullptr) << id;
  // Names must match exactly, case and trailing space included. The null table has a use in tests
  // but no entry, so it cannot be looked up.
  for (const char *name : {"OpenGL", "opengl ", "", "null"})
    EXPECT_EQ(gr_backend_named(name), nullptr) << '"' << name << '"';
  EXPECT_EQ(gr_backend_named(nullptr), nullptr);
}

TEST(RendererForwarders, EmptyOptionalSlotsDoNothingAndAnswerZero) {
  gr_use_table(&NULL_BACKEND);
  EXPECT_EQ(gr_presents(), 0);
  EXPECT_EQ(gr_present_cpu(nullptr, 320, 240, 1, 1), 0);
  EXPECT_EQ(gr_present_vram(0, 0, 320, 240, 1, 1), 0);
  EXPECT_EQ(gr_present_wide(0, 0, 240, 1), 0);
  EXPECT_EQ(gr_present_blank(), 0);
  EXPECT_EQ(gr_present_hold_last(), 0);
  gr_sync_cpu();
  gr_flush_cpu_uploads();
  gr_set_interpolation_suspended(1);
  EXPECT_EQ(gr_wide_supported(), 0);
  gr_set_precise_triangle(1, 0, 0, 0, 0, 0, 0);
  gr_set_perspective_triangle(1, 1, 1, 1);
  gr_wide_configure(424, 52);
  gr_wide_set_target(0);
  gr_wide_disable_target();
  gr_wide_clear(0, 0, 240, 0);
  gr_wide_clear_margins(0, 0, 240, 0, 3);
  // Preset values show that an empty slot leaves its output arguments alone, not just that it
  // answers 0.
  uint32_t px = 0x12345678;
  int w = -1, h = -1;
  EXPECT_EQ(gr_render_wide_display(&px, 4, 0, 0, 1), 0);
  EXPECT_EQ(gr_wide_dump_full(&px, 1, &w, &h, 0), 0);
  EXPECT_EQ(px, 0x12345678u);
  EXPECT_EQ(w, -1);
  // The one answer here that is not 0: a scale of 1.
  EXPECT_EQ(gr_scale(), 1);
  gr_use_table(nullptr);
  EXPECT_EQ(g_b, &SW_BACKEND);
  EXPECT_EQ(gr_wide_supported(), 1);
}

// Both fill every drawing slot; only OpenGL presents its own frames.
TEST(RendererTables, DrawingSlotsAreFullAndPresentingOnesBelongToOpenGl) {
  // The table is a name pointer followed by function pointers, so its size in pointers less one is
  // the number of slots. The first 38 must be the drawing ones: a drawing slot added or moved past
  // them changes kDrawing.
  constexpr int kDrawing = 38, kSlots = sizeof(RendererBackend) / sizeof(void *) - 1;
  for (const RendererBackend *table : {&SW_BACKEND, &GL_BACKEND}) {
    SCOPED_TRACE(table->name);
    // Reads the table as an array of pointers; index 0 is the name, hence slots[1 + i].
    const void *const *slots = reinterpret_cast<const void *const *>(table);
    for (int i = 0; i < kSlots; ++i)
      EXPECT_EQ(slots[1 + i] != nullptr, i < kDrawing || table == &GL_BACKEND) << "slot " << i;
  }
  EXPECT_STREQ(SW_BACKEND.name, "software");
}

// A presenting slot gets its arguments unchanged; the answer of one that can
// fail passes through.
TEST(RendererForwarders, PresentingSlotsForwardTheirArguments) {
  static int s_args[6], s_answer;
  RendererBackend table = NULL_BACKEND;
  table.present_vram = [](int x, int y, int w, int h, int smooth, int force_4_3) {
    const int got[] = {x, y, w, h, smooth, force_4_3};
    std::memcpy(s_args, got, sizeof got);
  };
  table.present_wide = [](int x, int y, int h, int smooth) {
    // Padded to six values so that the copy overwrites all of s_args and nothing from the previous
    // call remains.
    const int got[] = {x, y, h, smooth, 0, 0};
    std::memcpy(s_args, got, sizeof got);
    return s_answer;
  };
  gr_use_table(&table);
  EXPECT_EQ(gr_presents(), 0) << "no CPU present: the front end's presenter shows CPU frames";
  // This slot returns nothing, so the 1 comes from the forwarder and says that the slot is filled.
  EXPECT_EQ(gr_present_vram(1, 2, 3, 4, 5, 6), 1);
  EXPECT_EQ(std::vector<int>(s_args, s_args + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A slot's non-zero answer is reduced to 1: 7 comes back as 1, and 0 stays 0.
  for (int answer : {0, 7}) {
    s_answer = answer;
    EXPECT_EQ(gr_present_wide(8, 9, 10, 1), answer != 0);
    EXPECT_EQ(std::vector<int>(s_args, s_args + 4), (std::vector<int>{8, 9, 10, 1}));
  }
  gr_use_table(nullptr);
}

// The window's slots: an empty one answers 0 (the probe's counts too) and
// does nothing, a filled one gets its arguments and its answer passes back.
TEST(RendererForwarders, WindowSlotsForwardOrAnswerZero) {
  static double s_got[4];
  RendererBackend table = NULL_BACKEND;
  gr_use_table(&table);
  // Preset to 9 so that a zero afterwards proves the forwarder wrote it.
  uint64_t skipped = 9, swaps = 9, marks = 9;
  int forced = 9;
  gr_present_probe_take(&skipped, &swaps, &marks, &forced);
  EXPECT_EQ(skipped + swaps + marks + uint64_t(forced), 0u);
  EXPECT_EQ(gr_prepare_window(), 0u);
  EXPECT_EQ(gr_attach_window(nullptr), 0);
  EXPECT_EQ(gr_present_rect_dirty(1, 2, 3, 4), 0);
  gr_set_display_aspect(16, 9);
  gr_detach_window();

  // The installed table is used in place, so slots filled now take effect without another
  // gr_use_table.
  table.prepare_window = [] { return 0x2u; };
  table.attach_window = [](SDL_Window *) { return 5; };
  table.set_display_aspect = [](int num, int den) { s_got[0] = num, s_got[1] = den; };
  table.set_interpolation = [](int mode, double hz, double fps) { s_got[0] = mode, s_got[1] = hz, s_got[2] = fps; };
  table.present_probe_take = [](uint64_t *a, uint64_t *b, uint64_t *c, int *d) { *a = 1, *b = 2, *c = 3, *d = 4; };
  EXPECT_EQ(gr_prepare_window(), 0x2u);
  // The slot's 5 arrives as 1, whereas the flags from prepare_window above come back unchanged.
  EXPECT_EQ(gr_attach_window(nullptr), 1);
  gr_set_display_aspect(16, 9);
  EXPECT_EQ(std::vector<double>(s_got, s_got + 2), (std::vector<double>{16, 9}));
  gr_set_interpolation(2, 144.0, 60.0);
  EXPECT_EQ(std::vector<double>(s_got, s_got + 3), (std::vector<double>{2, 144.0, 60.0}));
  gr_present_probe_take(&skipped, &swaps, &marks, &forced);
  EXPECT_EQ(std::vector<uint64_t>({skipped, swaps, marks, uint64_t(forced)}), (std::vector<uint64_t>{1, 2, 3, 4}));
  gr_use_table(nullptr);
}

// The text is "[]" plus its terminator. A two-byte buffer is refused and left as it was; the
// answer 2 is the length without the terminator.
TEST(VulkanPlaceholder, PerfJsonNeedsThreeBytes) {
  char small[2] = {'x', 'y'};
  EXPECT_EQ(vk_perf_json(small, sizeof small), 0);
  EXPECT_EQ(small[0], 'x');
  char buf[8];
  EXPECT_EQ(vk_perf_json(buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "[]");
  EXPECT_EQ(vk_backend_get(), nullptr);
}

TEST(VulkanPlaceholder, ThePresenterNeverStartsOrPresents) {
  EXPECT_EQ(vk_renderer_init_context(nullptr), 0) << "the caller stays on OpenGL";
  EXPECT_EQ(vk_renderer_present_vram(0, 0, 320, 240), 0);
  EXPECT_EQ(vk_renderer_present_wide(0, 0, 240, 1), 0);
}

// A peek at the back end's own VRAM answers what the table answers: nothing
// from a table that keeps none (the null one, or an empty slot), the filled
// slot's pixels and answer otherwise.
TEST(RendererForwarders, VramPeekAnswersThroughTheTable) {
  static int s_args[4];
  uint16_t px[2] = {0x1111, 0x2222};
  gr_use_table(&NULL_BACKEND);
  EXPECT_EQ(gr_peek_vram(0, 0, 2, 1, px), 0);
  EXPECT_EQ(px[0], 0x1111) << "a table without VRAM of its own writes nothing";
  gr_use_table(nullptr);
  EXPECT_EQ(gr_peek_vram(0, 0, 2, 1, px), 0) << "the software table has no such copy";
  RendererBackend table = NULL_BACKEND;
  table.peek_vram = [](int x, int y, int w, int h, uint16_t *out) {
    const int got[] = {x, y, w, h};
    std::memcpy(s_args, got, sizeof got);
    // Writes only the first pixel, enough to show that the caller's own buffer reaches the slot.
    out[0] = 0x7FFF;
    return 1;
  };
  gr_use_table(&table);
  EXPECT_EQ(gr_peek_vram(3, 4, 2, 1, px), 1);
  EXPECT_EQ(std::vector<int>(s_args, s_args + 4), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(px[0], 0x7FFF);
  gr_use_table(nullptr);
}

} // namespace
