// The frame the subdivision-capable renderers share, one description per
// guest function: where its arguments arrive, its stack frame, its blocks
// and return keys, the record it walks and what it fills in the work area
// (SUBDIV_*) before it enters the level chain of its kind. The triangle
// kinds are here; a quad kind is one more row of the same shape (four
// corners, the level at +120, seven outgoing transform words).
//
// Every renderer: frame, level-0 corner words, record cursor, then per
// record the corner copy, the transform (or a light-and-transform helper),
// the facing test (0 or less skips everything but the copy), the depths,
// ot_entry = base + ((depth - depth_offset) >> (shift & 31)) * 4 unbounded,
// the command byte (record code, masked, OR semi-transparency << 1), the
// kind's fields in fill order and the chain call with the packet pointer.
#pragma once

#include "core/types/types.h"

#include <array>

namespace subdiv_frame {

// Where a renderer's colour words come from.
enum class Colours : u8 {
  lit,       // the light helper writes them (sp + material holds the word it lights)
  template_, // one fixed word into every corner
  record,    // one record word per corner (colour[k])
  one_word,  // the record's one word (colour[0]) into every corner
};

// The work-area stores after the slot and the command byte, in guest order.
enum class Fill : u8 { none, clut, texture_page, colours, uv, colour_word /* one record word at +16 */ };

struct Renderer {
  u32 entry;
  char variant;   // A lit, B lit and depth-cued, C unlit, D record colours without normals
  u32 corners;    // 3 triangles, 4 quads
  u32 frame;      // bytes sp is lowered by
  // Arguments: the packet pointer's register (6 a2, 7 a3) and the caller's
  // stack words as the renderer reads them (sp offsets inside its frame;
  // count 0 when it arrives in a3).
  u32 packets_reg, count_arg, shift_arg, header_arg, work_arg;
  // Frame words: the average depth the helper writes, the flag word, the
  // saved first-level address, the material colour word (0 when none).
  u32 depth_word, flag_word, level_word, material_word;
  // Blocks: cursor set-up, loop head, the three return keys, loop tail, exit.
  u32 cursor_block, loop_head, transform_return, depth_return, chain_return, loop_tail, exit_block;
  u32 transform, depth_store, chain; // guest callees
  // Records: the cursor's bias past a record start, stride, and byte offsets
  // from the record start (0 where a field does not exist).
  u32 bias, stride;
  std::array<u32, 4> vertex, normal, colour, uv;
  u32 clut, texture_page;
  Colours colours;
  u32 template_word;
  u8 code_mask; // 0xFE where bit 0 of the record code is cleared
  std::array<Fill, 4> fill;
  // Kinds whose colour is lit by a routine of its own after the depth store:
  // the routine, its return key and the frame word it gets as a value (0
  // when none).
  u32 light = 0, light_return = 0, light_value_word = 0;
  // A second light call for corner 3 alone, and corner 3's own transform
  // (before the depth store) where the first helper does corners 0-2 only.
  u32 corner3_light = 0, corner3_light_return = 0, corner3_transform = 0, corner3_transform_return = 0;
  // Loop state kept in the frame instead of fp, s7 and a register (0: in
  // the register): the packet pointer, the records done, the record start.
  u32 packets_word = 0, done_word = 0, record_word = 0;
  // Frame words that hold the flag word's and the material word's
  // addresses, stored once per call past the count test (0 when none).
  u32 flag_pointer_word = 0, material_pointer_word = 0;
};

constexpr u32 kTransform = 0x8010CD1Cu, kDepthStore = 0x8010CCFCu;
constexpr u32 kGouraudChain = 0x8010E2C4u, kGouraudTexturedChain = 0x8010E6D4u;
constexpr u32 kLitHelper = 0x8011A14Cu, kDepthCuedHelper = 0x8011B9ACu;
constexpr u32 kTexturedTemplate = 0x34808080u;
constexpr u32 kQuadTransform = 0x8010D46Cu, kQuadDepthStore = 0x8010D44Cu, kFlatQuadChain = 0x8010EB74u;
constexpr u32 kFlatTexturedQuadChain = 0x8010EFF4u, kFlatTexturedQuadTemplate = 0x2C808080u;
constexpr u32 kLightNormal = 0x8010BED0u, kLightNormalCued = 0x8010BE64u, kLightThreeNormals = 0x8010BEF0u;
constexpr u32 kCornerTransform = 0x8010C1BCu, kGouraudQuadChain = 0x8010F514u;
constexpr u32 kGouraudTexturedQuadChain = 0x8010FA64u, kGouraudTexturedQuadTemplate = 0x3C808080u;

constexpr std::array<Fill, 4> kColoursOnly = {Fill::colours, Fill::none, Fill::none, Fill::none};
constexpr std::array<Fill, 4> kTextured = {Fill::clut, Fill::texture_page, Fill::colours, Fill::uv};

// Gouraud triangles: C with a normal per corner never read, D without.
constexpr Renderer kGouraudTriangleC = {
    0x8011BAACu, 'C', 3, 96, 7, 112, 116, 120, 124, 44, 48, 52, 0,
    0x8011BB14u, 0x8011BB18u, 0x8011BBD8u, 0x8011BBECu, 0x8011BC54u, 0x8011BC58u, 0x8011BC6Cu,
    kTransform, kDepthStore, kGouraudChain, 4, 20,
    {10, 14, 18, 0}, {8, 12, 16, 0}, {4, 4, 4, 0}, {}, 0, 0, Colours::one_word, 0, 0xFF, kColoursOnly};
constexpr Renderer kGouraudTriangleD = {
    0x8011BCACu, 'D', 3, 96, 6, 0, 112, 116, 120, 44, 48, 52, 0,
    0x8011BD10u, 0x8011BD14u, 0x8011BDD4u, 0x8011BDE8u, 0x8011BE5Cu, 0x8011BE60u, 0x8011BE70u,
    kTransform, kDepthStore, kGouraudChain, 12, 24,
    {16, 18, 20, 0}, {}, {4, 8, 12, 0}, {}, 0, 0, Colours::record, 0, 0xFF, kColoursOnly};

// Gouraud textured triangles: A and B light through a helper in place of
// the transform, in a 120-byte frame.
constexpr Renderer kGouraudTexturedTriangleA = {
    0x8011BEACu, 'A', 3, 120, 7, 136, 140, 144, 148, 68, 72, 76, 64,
    0x8011BF24u, 0x8011BF28u, 0x8011C034u, 0x8011C048u, 0x8011C0D4u, 0x8011C0D8u, 0x8011C0ECu,
    kLitHelper, kDepthStore, kGouraudTexturedChain, 12, 28,
    {18, 22, 26, 0}, {16, 20, 24, 0}, {}, {4, 8, 12, 0}, 6, 10, Colours::lit, kTexturedTemplate, 0xFF, kTextured};
constexpr Renderer kGouraudTexturedTriangleB = {
    0x8011C12Cu, 'B', 3, 120, 7, 136, 140, 144, 148, 68, 72, 76, 64,
    0x8011C1A4u, 0x8011C1A8u, 0x8011C2B4u, 0x8011C2C8u, 0x8011C354u, 0x8011C358u, 0x8011C36Cu,
    kDepthCuedHelper, kDepthStore, kGouraudTexturedChain, 12, 28,
    {18, 22, 26, 0}, {16, 20, 24, 0}, {}, {4, 8, 12, 0}, 6, 10, Colours::lit, kTexturedTemplate, 0xFF, kTextured};
constexpr Renderer kGouraudTexturedTriangleC = {
    0x8011C3ACu, 'C', 3, 96, 7, 112, 116, 120, 124, 44, 48, 52, 0,
    0x8011C41Cu, 0x8011C420u, 0x8011C4E0u, 0x8011C4F4u, 0x8011C58Cu, 0x8011C590u, 0x8011C5A4u,
    kTransform, kDepthStore, kGouraudTexturedChain, 12, 28,
    {18, 22, 26, 0}, {16, 20, 24, 0}, {}, {4, 8, 12, 0}, 6, 10, Colours::template_, kTexturedTemplate, 0xFF, kTextured};
constexpr Renderer kGouraudTexturedTriangleD = {
    0x8011C5DCu, 'D', 3, 96, 6, 0, 112, 116, 120, 44, 48, 52, 0,
    0x8011C640u, 0x8011C644u, 0x8011C704u, 0x8011C718u, 0x8011C7CCu, 0x8011C7D0u, 0x8011C7E0u,
    kTransform, kDepthStore, kGouraudTexturedChain, 12, 36,
    {28, 30, 32, 0}, {}, {16, 20, 24, 0}, {4, 8, 12, 0}, 6, 10, Colours::record, 0, 0xFE, kTextured};

constexpr std::array<Renderer, 6> kRenderers = {kGouraudTriangleC,         kGouraudTriangleD,
                                                kGouraudTexturedTriangleA, kGouraudTexturedTriangleB,
                                                kGouraudTexturedTriangleC, kGouraudTexturedTriangleD};

// Flat quads: one colour word at +16 for the whole quad, lit after the
// depth store (A; B cued by corner 3's factor at +48) or the record's word
// stored after the slot (C; D without normals).
constexpr std::array<Fill, 4> kColourWord = {Fill::colour_word, Fill::none, Fill::none, Fill::none};
constexpr Renderer kFlatQuadA = {
    0x8011C81Cu, 'A', 4, 112, 7, 128, 132, 136, 140, 52, 56, 68, 0,
    0x8011C894u, 0x8011C898u, 0x8011C994u, 0x8011C9ACu, 0x8011CA24u, 0x8011CA28u, 0x8011CA4Cu,
    kQuadTransform, kQuadDepthStore, kFlatQuadChain, 3, 20,
    {10, 12, 14, 16}, {8, 0, 0, 0}, {4, 0, 0, 0}, {}, 0, 0, Colours::lit, 0, 0xFF, {},
    kLightNormal, 0x8011C9CCu, 0, 0, 0, 0, 0, 0, 0, 60};
constexpr Renderer kFlatQuadB = {
    0x8011CA8Cu, 'B', 4, 112, 7, 128, 132, 136, 140, 52, 56, 68, 0,
    0x8011CB04u, 0x8011CB08u, 0x8011CC04u, 0x8011CC1Cu, 0x8011CC98u, 0x8011CC9Cu, 0x8011CCC0u,
    kQuadTransform, kQuadDepthStore, kFlatQuadChain, 3, 20,
    {10, 12, 14, 16}, {8, 0, 0, 0}, {4, 0, 0, 0}, {}, 0, 0, Colours::lit, 0, 0xFF, {},
    kLightNormalCued, 0x8011CC40u, 48, 0, 0, 0, 0, 0, 0, 60};
constexpr Renderer kFlatQuadC = {
    0x8011CCFCu, 'C', 4, 104, 7, 120, 124, 128, 132, 52, 56, 60, 0,
    0x8011CD6Cu, 0x8011CD70u, 0x8011CE6Cu, 0x8011CE84u, 0x8011CEE4u, 0x8011CEE8u, 0x8011CEFCu,
    kQuadTransform, kQuadDepthStore, kFlatQuadChain, 3, 20,
    {10, 12, 14, 16}, {8, 0, 0, 0}, {4, 0, 0, 0}, {}, 0, 0, Colours::one_word, 0, 0xFF, kColourWord};
constexpr Renderer kFlatQuadD = {
    0x8011CF3Cu, 'D', 4, 112, 6, 60, 128, 132, 136, 52, 56, 64, 0,
    0x8011CFB0u, 0x8011CFB4u, 0x8011D0B0u, 0x8011D0C8u, 0x8011D128u, 0x8011D12Cu, 0x8011D140u,
    kQuadTransform, kQuadDepthStore, kFlatQuadChain, 3, 16,
    {8, 10, 12, 14}, {}, {4, 0, 0, 0}, {}, 0, 0, Colours::one_word, 0, 0xFF, kColourWord};

// Flat textured quads: 32-byte records walked from record + 16; the
// template 0x2C808080 at +60 lit (A, B) or copied before the slot (C); D
// takes the record's word at +20 after it and clears the code's bit 0.
constexpr std::array<Fill, 4> kQuadTexture = {Fill::clut, Fill::texture_page, Fill::uv, Fill::none};
constexpr std::array<Fill, 4> kQuadColourTexture = {Fill::colour_word, Fill::clut, Fill::texture_page, Fill::uv};
constexpr Renderer kFlatTexturedQuadA = {
    0x8011D17Cu, 'A', 4, 112, 7, 128, 132, 136, 140, 52, 56, 68, 60,
    0x8011D1FCu, 0x8011D200u, 0x8011D2FCu, 0x8011D314u, 0x8011D3C8u, 0x8011D3CCu, 0x8011D3E0u,
    kQuadTransform, kQuadDepthStore, kFlatTexturedQuadChain, 16, 32,
    {22, 24, 26, 28}, {20, 0, 0, 0}, {}, {4, 8, 12, 16}, 6, 10, Colours::lit, kFlatTexturedQuadTemplate, 0xFF, kQuadTexture,
    kLightNormal, 0x8011D330u, 0};
constexpr Renderer kFlatTexturedQuadB = {
    0x8011D41Cu, 'B', 4, 112, 7, 128, 132, 136, 140, 52, 56, 68, 60,
    0x8011D49Cu, 0x8011D4A0u, 0x8011D59Cu, 0x8011D5B4u, 0x8011D66Cu, 0x8011D670u, 0x8011D684u,
    kQuadTransform, kQuadDepthStore, kFlatTexturedQuadChain, 16, 32,
    {22, 24, 26, 28}, {20, 0, 0, 0}, {}, {4, 8, 12, 16}, 6, 10, Colours::lit, kFlatTexturedQuadTemplate, 0xFF, kQuadTexture,
    kLightNormalCued, 0x8011D5D4u, 48};
constexpr Renderer kFlatTexturedQuadC = {
    0x8011D6BCu, 'C', 4, 112, 7, 128, 132, 136, 140, 52, 56, 64, 60,
    0x8011D738u, 0x8011D73Cu, 0x8011D838u, 0x8011D850u, 0x8011D8ECu, 0x8011D8F0u, 0x8011D904u,
    kQuadTransform, kQuadDepthStore, kFlatTexturedQuadChain, 16, 32,
    {22, 24, 26, 28}, {20, 0, 0, 0}, {}, {4, 8, 12, 16}, 6, 10, Colours::template_, kFlatTexturedQuadTemplate, 0xFF, kQuadTexture};
constexpr Renderer kFlatTexturedQuadD = {
    0x8011D93Cu, 'D', 4, 112, 6, 60, 128, 132, 136, 52, 56, 64, 0,
    0x8011D9B0u, 0x8011D9B4u, 0x8011DAB0u, 0x8011DAC8u, 0x8011DB70u, 0x8011DB74u, 0x8011DB88u,
    kQuadTransform, kQuadDepthStore, kFlatTexturedQuadChain, 16, 32,
    {24, 26, 28, 30}, {}, {20, 0, 0, 0}, {4, 8, 12, 16}, 6, 10, Colours::one_word, 0, 0xFE, kQuadColourTexture};

// Gouraud quads: a colour per corner. A lights corners 0-2 in one call and
// corner 3 in another; B has corners 0-2 transformed, tested and lit by the
// per-vertex cued helper (depth of three corners at +64), then corner 3
// transformed, depth-stored with the rest and lit with its own factor (+72).
// Both keep the packet pointer, the records done and the record start in
// the frame.
constexpr Renderer kGouraudQuadA = {
    0x8011DBBCu, 'A', 4, 120, 7, 136, 140, 144, 148, 52, 56, 72, 0,
    0x8011DC30u, 0x8011DC34u, 0x8011DD30u, 0x8011DD48u, 0x8011DE00u, 0x8011DE04u, 0x8011DE2Cu,
    kQuadTransform, kQuadDepthStore, kGouraudQuadChain, 3, 24,
    {10, 14, 18, 22}, {8, 12, 16, 20}, {4, 4, 4, 4}, {}, 0, 0, Colours::lit, 0, 0xFF, kColoursOnly,
    kLightThreeNormals, 0x8011DD94u, 0, kLightNormal, 0x8011DDACu, 0, 0, 64, 68, 60};
constexpr Renderer kGouraudQuadB = {
    0x8011DE6Cu, 'B', 4, 136, 7, 152, 156, 160, 164, 64, 68, 88, 0,
    0x8011DEE0u, 0x8011DEECu, 0x8011E02Cu, 0x8011E058u, 0x8011E0C8u, 0x8011E0CCu, 0x8011E0F4u,
    kDepthCuedHelper, kQuadDepthStore, kGouraudQuadChain, 3, 24,
    {10, 14, 18, 22}, {8, 12, 16, 20}, {4, 4, 4, 4}, {}, 0, 0, Colours::lit, 0, 0xFF, kColoursOnly,
    kLightNormalCued, 0x8011E074u, 72, 0, 0, kCornerTransform, 0x8011E044u, 80, 84, 76, 92};
constexpr Renderer kGouraudQuadC = {
    0x8011E12Cu, 'C', 4, 104, 7, 120, 124, 128, 132, 52, 56, 60, 0,
    0x8011E19Cu, 0x8011E1A0u, 0x8011E29Cu, 0x8011E2B4u, 0x8011E334u, 0x8011E338u, 0x8011E34Cu,
    kQuadTransform, kQuadDepthStore, kGouraudQuadChain, 4, 24,
    {10, 14, 18, 22}, {8, 12, 16, 20}, {4, 4, 4, 4}, {}, 0, 0, Colours::one_word, 0, 0xFF, kColoursOnly};
constexpr Renderer kGouraudQuadD = {
    0x8011E38Cu, 'D', 4, 112, 6, 60, 128, 132, 136, 52, 56, 64, 0,
    0x8011E400u, 0x8011E404u, 0x8011E500u, 0x8011E518u, 0x8011E598u, 0x8011E59Cu, 0x8011E5B0u,
    kQuadTransform, kQuadDepthStore, kGouraudQuadChain, 16, 28,
    {20, 22, 24, 26}, {}, {4, 8, 12, 16}, {}, 0, 0, Colours::record, 0, 0xFF, kColoursOnly};

// Gouraud textured quads: 36-byte records walked from record + 16 (D: 44
// bytes with four colour words). A and B light the template 0x3C808080 kept
// in the frame as A and B of the gouraud quads do the record's word; C
// keeps it in s7 and copies it into every corner. A and D clear the code's
// bit 0, B and C pass it.
constexpr Renderer kGouraudTexturedQuadA = {
    0x8011E5ECu, 'A', 4, 120, 7, 136, 140, 144, 148, 52, 56, 68, 60,
    0x8011E66Cu, 0x8011E678u, 0x8011E774u, 0x8011E78Cu, 0x8011E884u, 0x8011E888u, 0x8011E89Cu,
    kQuadTransform, kQuadDepthStore, kGouraudTexturedQuadChain, 16, 36,
    {22, 26, 30, 34}, {20, 24, 28, 32}, {}, {4, 8, 12, 16}, 6, 10, Colours::lit, kGouraudTexturedQuadTemplate, 0xFE, kQuadTexture,
    kLightThreeNormals, 0x8011E7D0u, 0, kLightNormal, 0x8011E7E8u, 0, 0, 64, 0, 0, 0, 72};
constexpr Renderer kGouraudTexturedQuadB = {
    0x8011E8DCu, 'B', 4, 136, 7, 152, 156, 160, 164, 68, 72, 84, 64,
    0x8011E95Cu, 0x8011E970u, 0x8011EAACu, 0x8011EAD8u, 0x8011EB8Cu, 0x8011EB90u, 0x8011EBA4u,
    kDepthCuedHelper, kQuadDepthStore, kGouraudTexturedQuadChain, 16, 36,
    {22, 26, 30, 34}, {20, 24, 28, 32}, {}, {4, 8, 12, 16}, 6, 10, Colours::lit, kGouraudTexturedQuadTemplate, 0xFF, kQuadTexture,
    kLightNormalCued, 0x8011EAF4u, 76, 0, 0, kCornerTransform, 0x8011EAC4u, 80, 0, 0, 88, 92};
constexpr Renderer kGouraudTexturedQuadC = {
    0x8011EBDCu, 'C', 4, 112, 7, 128, 132, 136, 140, 52, 56, 64, 0,
    0x8011EC54u, 0x8011EC58u, 0x8011ED54u, 0x8011ED6Cu, 0x8011EE14u, 0x8011EE18u, 0x8011EE2Cu,
    kQuadTransform, kQuadDepthStore, kGouraudTexturedQuadChain, 16, 36,
    {22, 26, 30, 34}, {20, 24, 28, 32}, {}, {4, 8, 12, 16}, 6, 10, Colours::template_, kGouraudTexturedQuadTemplate, 0xFF, kTextured,
    0, 0, 0, 0, 0, 0, 0, 60};
constexpr Renderer kGouraudTexturedQuadD = {
    0x8011EE6Cu, 'D', 4, 112, 6, 60, 128, 132, 136, 52, 56, 64, 0,
    0x8011EEE0u, 0x8011EEE4u, 0x8011EFE0u, 0x8011EFF8u, 0x8011F0C4u, 0x8011F0C8u, 0x8011F0DCu,
    kQuadTransform, kQuadDepthStore, kGouraudTexturedQuadChain, 16, 44,
    {36, 38, 40, 42}, {}, {20, 24, 28, 32}, {4, 8, 12, 16}, 6, 10, Colours::record, 0, 0xFE, kTextured};

constexpr std::array<Renderer, 16> kQuadRenderers = {
    kFlatQuadA,         kFlatQuadB,         kFlatQuadC,         kFlatQuadD,    kFlatTexturedQuadA,    kFlatTexturedQuadB,
    kFlatTexturedQuadC, kFlatTexturedQuadD, kGouraudQuadA,      kGouraudQuadB, kGouraudQuadC,         kGouraudQuadD,
    kGouraudTexturedQuadA, kGouraudTexturedQuadB, kGouraudTexturedQuadC, kGouraudTexturedQuadD};

} // namespace subdiv_frame
