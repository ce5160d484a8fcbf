// The load-retry bound as the word listing sees it: no guest instruction.
#pragma once

#define XL_LOAD_BEGIN() (void)0
#define XL_LOAD_BEGIN_FILE(rs) (void)0
#define XL_LOAD_FAIL_IF_ZERO(step, rs, name) (void)0
#define XL_LOAD_FAIL_IF_NONZERO(step, rs, name) (void)0
