// Everything a translated source file needs: the declarations of its
// functions, their blocks, one form per guest instruction and the
// transfers. Include it after any other header: the forms are named by
// their mnemonics (ADDIU, LW, BEQ, JR, ...). docs/translated-code.md shows
// how a function is written with them.
#pragma once

#include "generated/kit/xl_decl.h"
#include "generated/kit/xl_flow.h"
#include "generated/kit/xl_guard.h"
