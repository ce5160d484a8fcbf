// Whole models through the dispatcher and the real plain renderers into a
// cleared ordering table: the walked packets are the model's polygons, and
// the software GPU puts their colours (and textures) where they belong.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/translated/game/model_dispatch/model_dispatch_fixture.h"
#include "tests/translated/game/model_dispatch/primitive_layout.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kDispatch = 0x8011652Cu, kPrint = 0x801282DCu;
constexpr u32 kInstance = 0x80100000u, kObject = 0x80100100u, kPrims = 0x80110000u;
constexpr u32 kVerts = 0x80120000u, kNormals = 0x80130000u, kHeader = 0x80140000u;
constexpr u32 kOt = 0x80160000u, kPackets = 0x80170000u, kWork = 0x1F800000u;
constexpr u32 kOtEntries = 256, kShift = 2;
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u;
constexpr u32 kLightingOff = 0x40u; // column 2: colours as stored
constexpr int kScreenW = 320, kScreenH = 240;

// The four members of one primitive kind, and the renderer-table row the
// fixture's case mapping gives that kind.
struct Members {
  u32 row, own, stored, nccs, ncds;
};
constexpr Members kMembers[] = {
    {0, 0x80116DBCu, 0x80116EF8u, 0x80117038u, 0x80117180u}, // flat triangles
    {1, 0x8011789Cu, 0x801179E4u, 0x80117B24u, 0x80117CB4u}, // gouraud triangles
    {2, 0x8011850Cu, 0x80118678u, 0x801187DCu, 0x8011894Cu}, // flat-textured triangles
    {3, 0x8011915Cu, 0x801192D4u, 0x80119430u, 0x801195E4u}, // gouraud-textured triangles
    {4, 0x801172CCu, 0x80117434u, 0x801175A0u, 0x80117718u}, // flat quads
    {5, 0x80117E4Cu, 0x80117FCCu, 0x80118140u, 0x80118320u}, // gouraud quads
    {6, 0x80118ABCu, 0x80118C5Cu, 0x80118DF8u, 0x80118FA4u}, // flat-textured quads
    {7, 0x8011979Cu, 0x80119958u, 0x80119AF0u, 0x80119CFCu}, // gouraud-textured quads
};

using model_layout::Layout;
using model_layout::layout_of;

// One run of one record: its kind code, the command its packet carries and
// its record colours (untextured ones carry the command byte themselves).
struct ModelRun {
  u8 mode, op;
  std::array<u32, 4> colour;
};
constexpr ModelRun kPlainRuns[] = {
    {0x20, 0x20, {0x20D02010u}},
    {0x21, 0x20, {0x2018C040u}},
    {0x28, 0x28, {0x282040E0u}},
    {0x29, 0x28, {0x28E0E020u}},
    {0x30, 0x30, {0x3060A0F0u}},
    {0x31, 0x30, {0x30F80808u, 0x0008F808u, 0x000808F8u}},
    {0x38, 0x38, {0x38B060C0u}},
    {0x39, 0x38, {0x38F0F010u, 0x0010F0F0u, 0x00F010F0u, 0x00404040u}},
};
// Textured runs: the own-colour members modulate by the record colours
// (their command's raw bit cleared), the stored ones by the neutral colour,
// and the gouraud-textured stored ones send a raw, unshaded packet.
constexpr ModelRun kTexturedRuns[] = {
    {0x24, 0x24, {}},
    {0x25, 0x24, {0x004080C0u}},
    {0x2C, 0x2C, {}},
    {0x2D, 0x2C, {0x00C06030u}},
    {0x34, 0x25, {}},
    {0x35, 0x34, {0x00FF4020u, 0x0020FF40u, 0x004020FFu}},
    {0x3C, 0x2D, {}},
    {0x3D, 0x3C, {0x00C0C0C0u, 0x00FFFF80u, 0x0080FFFFu, 0x00606060u}},
};

bool is_quad(u8 mode) { return mode & 0x08u; }
bool is_textured(u8 mode) { return mode & 0x04u; }
u32 corners(u8 mode) { return is_quad(mode) ? 4u : 3u; }

// A 16 x 16 4-bit texture at VRAM (640, 0) over a CLUT at (0, 480): four
// bands of four rows, each with one index left of u = 8 and another right.
constexpr u32 kTexX = 640, kClutY = 480;
constexpr u32 kTpage = kTexX / 64, kClut = kClutY << 6;
u32 texel_index(u32 u, u32 v) { return 1 + 2 * (v / 4) + (u >= 8 ? 1 : 0); }
u16 clut_colour(u32 i) { return (u16)((3 + 2 * i) | (20 - i) << 5 | (4 + 3 * (i % 5)) << 10); }

// A polygon's cell on the screen and its depth: corners TL, TR, BL (, BR).
constexpr int kCellW = 60, kCellH = 44;
int cell_x(u32 i) { return 8 + 78 * (int)(i % 4); }
int cell_y(u32 i) { return 6 + 58 * (int)(i / 4); }
s16 cell_z(u32 i) { return (s16)(1000 + 48 * i); }
int corner_x(u32 i, u32 k) { return cell_x(i) + (k & 1 ? kCellW : 0); }
int corner_y(u32 i, u32 k) { return cell_y(i) + (k & 2 ? kCellH : 0); }
// Neighbouring cells and rows take different bands.
u32 band_of(u32 i) { return (i + i / 4) % 4; }
u32 corner_u(u32 k) { return k & 1 ? 15u : 0u; }
u32 corner_v(u32 band, u32 k) { return 4 * band + (k & 2 ? 2u : 1u); }

std::string kind_name(u32 v) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[v >> 4 & 15] + digits[v & 15];
}

// Texture modulation: the 5-bit texel channel times the 8-bit colour over
// 128, saturated.
int modulate(int t5, int c8) { return std::min(255, t5 * 8 * c8 / 128) / 8; }

class ModelPictures : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("model_dispatcher.s"), kDispatch);
    for (const auto &[name, at] : {std::pair{"flat_triangles.s", 0x80116DBCu}, {"flat_quads.s", 0x801172CCu},
                                   {"gouraud_triangles.s", 0x8011789Cu}, {"gouraud_quads.s", 0x80117E4Cu},
                                   {"flat_textured_triangles.s", 0x8011850Cu}, {"flat_textured_quads.s", 0x80118ABCu},
                                   {"gouraud_textured_triangles.s", 0x8011915Cu},
                                   {"gouraud_textured_quads.s", 0x8011979Cu}})
      load_listing(psx_test::source_dir(__FILE__) / "../model_plain" / name, at);
    for (u32 i = 0; i < MODEL_CASE_WORDS; ++i) put_word(guest_draw_case_table + 4 * i, model_dispatch_test::kDrawReport);
    for (const auto &c : model_dispatch_test::kDrawCases) put_word(guest_draw_case_table + 4 * (c.mode - 0x20u), c.entry);
    // Half 0 only: a call into a subdivided slot reaches address 0 and fails.
    for (u32 i = 0; i < RENDTAB_BYTES / 4; ++i) put_word(guest_model_renderer_table + 4 * i, 0);
    for (const Members &m : kMembers) {
      const u32 row = guest_model_renderer_table + RENDROW(m.row);
      put_word(row + RENDROW_NORMAL(0, 0), m.nccs);
      put_word(row + RENDROW_NORMAL(0, 1), m.ncds);
      put_word(row + RENDROW_NORMAL(0, 2), m.stored);
      put_word(row + RENDROW_FOUR(0), m.own);
    }
    stub(kPrint, 0);
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    // Cleared back to front: each entry links to the one before it.
    put_word(kOt, 0x00FFFFFFu);
    for (u32 k = 1; k < kOtEntries; ++k) put_word(kOt + 4 * k, (kOt + 4 * (k - 1)) & 0x00FFFFFFu);
    psx_test::put_model_entry(&cpu, kNormals, 0, 0, 0, 4096);
    put_word(guest_semitransparency, 0);
    put_word(draw_mode, 0);
    put_word(kInstance + MODINST_ATTRIBUTE, kLightingOff);
    put_word(kInstance + MODINST_MODEL, kObject);
    put_word(kObject + MODENTRY_VERTICES, kVerts);
    put_word(kObject + MODENTRY_NORMALS, kNormals);
    put_word(kObject + MODENTRY_PRIMITIVES, kPrims);
  }
  void TearDown() override {
    gr_use_table(nullptr);
    GuestHarness::TearDown();
  }

  // One record per run, polygon i in cell i at depth cell_z(i).
  void lay(const std::vector<ModelRun> &runs) {
    u32 at = kPrims;
    for (u32 i = 0; i < runs.size(); ++i) {
      const ModelRun &r = runs[i];
      const Layout l = layout_of(r.mode);
      for (u32 b = 0; b < l.size; b += 4) put_word(at + b, 0);
      put_word(at, 1u | (u32)r.mode << 24);
      for (u32 k = 0; k < corners(r.mode); ++k) {
        const u16 v = (u16)(4 * i + k);
        psx_test::put_screen_vertex(&cpu, kVerts, v, corner_x(i, k), corner_y(i, k), cell_z(i));
        put_half(at + l.vertex + l.vertex_step * k, v);
        if (l.texture >= 0) {
          const u32 high = k == 0 ? kClut : k == 1 ? kTpage : 0u;
          put_word(at + (u32)l.texture + 4 * k, high << 16 | corner_v(band_of(i), k) << 8 | corner_u(k));
        }
      }
      for (u32 c = 0; c < l.colours; ++c) put_word(at + (u32)l.colour + 4 * c, r.colour[c]);
      at += l.size;
    }
    put_word(kObject + MODENTRY_PRIMITIVE_COUNT, (u32)runs.size());
    put_word(guest_next_primitive, kPackets);
  }

  // The polygon run i should give, its corners projected by a copy of the GTE.
  psx_test::GpuPacket expected(const ModelRun &r, u32 i) {
    CPUState g = cpu;
    for (u32 k = 0; k < 3; ++k) psx_test::gte_load_model_entry(&g, 2 * k, kVerts, (u16)(4 * i + k));
    gte_execute(&g, kRTPT);
    std::vector<u32> sxy{gte_read_data(&g, 12), gte_read_data(&g, 13), gte_read_data(&g, 14)};
    if (is_quad(r.mode)) {
      psx_test::gte_load_model_entry(&g, 0, kVerts, (u16)(4 * i + 3));
      gte_execute(&g, kRTPS);
      sxy.push_back(gte_read_data(&g, 14));
    }
    psx_test::GpuPacket p;
    p.op = r.op;
    p.textured = is_textured(r.mode);
    p.raw = r.op & 1u;
    p.shaded = (r.op >> 4) & 1u;
    if (p.textured) p.clut = kClut, p.tpage = kTpage;
    const Layout l = layout_of(r.mode);
    for (u32 k = 0; k < sxy.size(); ++k) {
      u32 colour = 0x808080u; // neutral and raw
      if (l.colours) colour = r.colour[l.colours > 1 ? k : 0] & 0xFFFFFFu;
      psx_test::GpuVertex v{(s16)(sxy[k] & 0xFFFFu), (s16)(sxy[k] >> 16), colour, 0, 0};
      if (p.textured) v.u = corner_u(k), v.v = corner_v(band_of(i), k);
      p.vertices.push_back(v);
    }
    return p;
  }

  void draw() { call(kDispatch, {kInstance, kHeader, kShift, kWork}); }

  // The table as the GPU would take it, far entries first.
  psx_test::OtWalk walk() { return psx_test::ot_walk(kOt + 4 * (kOtEntries - 1)); }

  static void upload(u32 x, u32 y, u32 w, const std::vector<u16> &px) {
    gpu_write_gp0(0xA0000000u);
    gpu_write_gp0(y << 16 | x);
    gpu_write_gp0((u32)(px.size() / w) << 16 | w);
    for (size_t k = 0; k < px.size(); k += 2) gpu_write_gp0(px[k] | (u32)px[k + 1] << 16);
  }
  // A fresh GPU with the test texture and CLUT, a black screen, then the table.
  static void show(const psx_test::OtWalk &w) {
    gr_use_table(&SW_BACKEND);
    gpu_init();
    std::vector<u16> texture(4 * 16);
    for (u32 v = 0; v < 16; ++v)
      for (u32 u = 0; u < 16; ++u) texture[v * 4 + u / 4] |= (u16)(texel_index(u, v) << (4 * (u % 4)));
    upload(kTexX, 0, 4, texture);
    std::vector<u16> clut(16);
    for (u32 k = 1; k < 16; ++k) clut[k] = clut_colour(k);
    upload(0, kClutY, 16, clut);
    for (u32 word : {0xE1000000u | kTpage, 0xE3000000u, 0xE4000000u | (u32)(kScreenH - 1) << 10 | (kScreenW - 1),
                     0xE5000000u, 0x02000000u, 0u, (u32)kScreenH << 16 | kScreenW})
      gpu_write_gp0(word);
    for (const psx_test::OtNode &n : w.nodes)
      for (u32 word : n.words) gpu_write_gp0(word);
  }
  static void keep_picture_if_failed(const std::string &tag) {
    std::vector<uint32_t> px(size_t(kScreenW) * kScreenH);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        const u16 c = gpu_vram_peek((u32)x, (u32)y);
        const u32 r = (c & 31u) << 3, g = (c >> 5 & 31u) << 3, b = (c >> 10 & 31u) << 3;
        px[size_t(y) * kScreenW + x] = 0xFF000000u | r << 16 | g << 8 | b;
      }
    psx_test::write_png_if_failed(tag, px.data(), kScreenW, kScreenH, kScreenW);
  }

  // The colour the GPU should leave at (x, y) inside polygon p: its corner
  // colours interpolated over the half (0-1-2 or 1-2-3) holding the point,
  // times the texel under it where textured, as 5-bit channels.
  static std::array<int, 3> colour_at(const psx_test::GpuPacket &p, double x, double y) {
    std::array<u32, 3> tri{0, 1, 2};
    const auto &q = p.vertices;
    if (q.size() == 4 && (x - q[0].x) / (q[1].x - q[0].x) + (y - q[0].y) / (q[2].y - q[0].y) > 1) tri = {1, 2, 3};
    const auto &a = q[tri[0]], &b = q[tri[1]], &c = q[tri[2]];
    const double area = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
    const double wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
    const double wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
    const double wa = 1 - wb - wc;
    auto mix = [&](auto field) { return wa * field(a) + wb * field(b) + wc * field(c); };
    std::array<int, 3> out{};
    const u32 u = (u32)mix([](const psx_test::GpuVertex &v) { return double(v.u); });
    const u32 v = (u32)mix([](const psx_test::GpuVertex &t) { return double(t.v); });
    const u16 texel = clut_colour(texel_index(u, v));
    for (u32 ch = 0; ch < 3; ++ch) {
      const auto channel = [ch](const psx_test::GpuVertex &t) { return double(t.color >> (8 * ch) & 0xFFu); };
      const int c8 = p.shaded ? (int)mix(channel) : (int)channel(a);
      const int t5 = texel >> (5 * ch) & 31;
      out[ch] = !p.textured ? c8 >> 3 : p.raw ? t5 : modulate(t5, c8);
    }
    return out;
  }

  // Draws runs, checks the walked packets and then the pixels: two samples
  // on either side of the texture's u = 8 split, and one in a quad's second
  // half, each well inside the polygon.
  void check_model(const std::vector<ModelRun> &runs, const std::string &tag) {
    lay(runs);
    in_all_modes([&](RunMode mode) {
      const std::string in = std::string(" in ") + psx_test::run_mode_name(mode);
      draw();
      EXPECT_TRUE(stub_calls(kPrint).empty()) << in;
      const psx_test::OtWalk w = walk();
      ASSERT_TRUE(w.ended) << w.error << in;
      const std::vector<psx_test::GpuPacket> got = psx_test::gpu_decode_ot(w);
      ASSERT_EQ(got.size(), runs.size()) << in;
      u32 bytes = 0;
      for (const psx_test::OtNode &n : w.nodes)
        if (!n.words.empty()) bytes += 4 * (1 + (u32)n.words.size());
      EXPECT_EQ(word(guest_next_primitive), kPackets + bytes) << in;
      std::vector<psx_test::GpuPacket> want;
      for (u32 i = (u32)runs.size(); i-- > 0;) want.push_back(expected(runs[i], i)); // nearest last
      for (u32 n = 0; n < want.size(); ++n) {
        const psx_test::GpuPacket &e = want[n], &g = got[n];
        const std::string what = "packet " + std::to_string(n) + " of kind " + kind_name(runs[runs.size() - 1 - n].mode) + in;
        EXPECT_EQ(g.kind, psx_test::GpuKind::polygon) << what;
        EXPECT_EQ(g.op, e.op) << what;
        if (g.textured) { EXPECT_EQ(g.clut, e.clut) << what; }
        if (g.textured) { EXPECT_EQ(g.tpage & 0x1FFu, e.tpage) << what; }
        ASSERT_EQ(g.vertices.size(), e.vertices.size()) << what;
        for (u32 k = 0; k < e.vertices.size(); ++k) {
          const psx_test::GpuVertex &a = g.vertices[k], &b = e.vertices[k];
          EXPECT_EQ(a.x, b.x) << what << " corner " << k;
          EXPECT_EQ(a.y, b.y) << what << " corner " << k;
          EXPECT_EQ(a.color, b.color) << what << " corner " << k;
          EXPECT_EQ(a.u, b.u) << what << " corner " << k;
          EXPECT_EQ(a.v, b.v) << what << " corner " << k;
        }
      }
      show(w);
      for (u32 i = 0; i < runs.size(); ++i) {
        const psx_test::GpuPacket e = expected(runs[i], i);
        std::vector<std::pair<double, double>> at{{0.25, 0.2}, {0.65, 0.2}};
        if (is_quad(runs[i].mode)) at.push_back({0.75, 0.8});
        for (const auto &[fx, fy] : at) {
          const int x = cell_x(i) + (int)(fx * kCellW), y = cell_y(i) + (int)(fy * kCellH);
          const std::array<int, 3> want_px = colour_at(e, x, y);
          const u16 px = gpu_vram_peek((u32)x, (u32)y);
          const int tolerance = e.shaded ? 1 : 0;
          for (u32 ch = 0; ch < 3; ++ch)
            EXPECT_LE(std::abs((px >> (5 * ch) & 31) - want_px[ch]), tolerance)
                << "kind " << kind_name(runs[i].mode) << " at " << x << "," << y << " channel " << ch << " pixel " << std::hex
                << px << in;
        }
      }
      keep_picture_if_failed(tag + "-" + in);
    });
  }
};

// One run of each flat and gouraud kind, in both call forms.
TEST_F(ModelPictures, FlatAndGouraudKinds) {
  check_model({std::begin(kPlainRuns), std::end(kPlainRuns)}, "plain");
}

// The same model with one run of each textured kind added.
TEST_F(ModelPictures, TexturedKindsJoinTheModel) {
  std::vector<ModelRun> runs{std::begin(kPlainRuns), std::end(kPlainRuns)};
  runs.insert(runs.end(), std::begin(kTexturedRuns), std::end(kTexturedRuns));
  check_model(runs, "textured");
}

} // namespace
