# The guest code of the routines copied into kernel RAM and the jump stub, 0x80127FDC-0x8012805B,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_kernel_routines.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127FDC
func_80127FDC:
        lhu     $t7, 10($v1)
        nop
        or      $t8, $t7, $v0
        ori     $t9, $t8, 0x12
        sh      $t9, 10($v1)
        addiu   $t0, $zero, 40
b_80127FF4:
        addiu   $t0, $t0, -1
        bne     $t0, $zero, b_80127FF4
        nop
b_80128000:
        jr      $ra
        nop
        .org    0x2C		# 0x80128008
func_80128008:
        lw      $v0, 0x1074($v1)
        nop
        andi    $v0, $v0, 0x80
        bne     $v0, $zero, b_80128024
        nop
b_8012801C:
        jr      $ra
        nop
b_80128024:
        lw      $v0, 0x1044($v1)
        nop
        andi    $v0, $v0, 0x80
        bne     $v0, $zero, b_80128024
        nop
b_80128038:
        lui     $v0, 1
        lw      $v0, -0x2004($v0)
        nop
        jr      $v0
        nop
        .org    0x70		# 0x8012804C
func_8012804C:
        lui     $v0, 0xA001
        addiu   $v0, $v0, -0x2054
        jr      $v0
        nop
