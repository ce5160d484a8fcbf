// Private to generated/kit.
// Preprocessor helpers of the kit: guest addresses are written as eight hex
// digits without a prefix (8010AEC8), so one token serves as a number, in a
// name and in a message.
#pragma once

#define XL_CAT(a, b) XL_CAT_(a, b)
#define XL_CAT_(a, b) a##b
// The number an address token stands for.
#define XL_HEX(a) 0x##a##u
// m applied to the contents of a parenthesised list: XL_APPLY(m, (1, 2)) is m(1, 2).
#define XL_APPLY(m, args) m args
#define XL_UNPAREN(...) __VA_ARGS__

#include "generated/kit/xl_dec.h"
#include "generated/kit/xl_each.h"
