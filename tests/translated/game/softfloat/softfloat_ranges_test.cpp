// Every routine of the double library covers its whole guest range, so its
// code check and its cycles are those of the game's text.
#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

struct Range {
  u32 entry, end;
};

// Some end a word or two before the next entry: alignment filler no
// routine owns.
constexpr Range kRanges[] = {
    {kAdd, 0x800FCC30u},      {kPairAdd, 0x800FCCE8u},  {kShiftA, 0x800FCDA8u},  {kDiv, 0x800FD08Cu},
    {kPairCmp, 0x800FD0DCu},  {kShiftL, 0x800FD198u},   {kToInt, 0x800FD298u},   {kToDouble, 0x800FD39Cu},
    {kLess2, 0x800FD478u},    {kPairNeg, 0x800FD4ECu},  {kMul, 0x800FD800u},     {kProduct, 0x800FD8ECu},
    {kNeg, 0x800FD924u},      {kKernel, 0x800FDB24u},   {kTan, 0x800FDBACu},     {kSin, 0x800FDC88u},
    {kCos, 0x800FDDBCu},      {kLess, 0x800FDE98u},     {kNotEq, 0x800FDEE4u},   {kSub, 0x800FDF68u},
    {kSqrt, 0x800FE0A0u},     {kGreater, 0x800FE180u},  {kReport, 0x800FE1F0u}};

TEST(SoftFloatRanges, EachTranslationCoversItsRoutine) {
  for (const Range &r : kRanges) psx_test::expect_guest_range(r.entry, r.end);
}

} // namespace
} // namespace softfloat_test
