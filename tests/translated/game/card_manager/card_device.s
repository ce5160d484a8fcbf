# The guest code of the device path, card stubs and new-card acknowledgement, 0x80127630-0x801276FF,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_device.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127630
func_80127630:
        lui     $v0, 0x800E
        addiu   $v0, $v0, 0x3088
        lwl     $v1, 3($v0)
        lwr     $v1, 0($v0)
        lbu     $t0, 4($v0)
        lbu     $t1, 5($v0)
        nop
        swl     $v1, 3($a1)
        swr     $v1, 0($a1)
        sb      $t0, 4($a1)
        sb      $t1, 5($a1)
        bgez    $a0, b_80127668
        addu    $v0, $a0, $zero
b_80127664:
        addiu   $v0, $a0, 15
b_80127668:
        sra     $v0, $v0, 4
        sll     $v1, $v0, 4
        subu    $v1, $a0, $v1
        addiu   $v0, $v0, 0x30
        sb      $v0, 2($a1)
        addiu   $v1, $v1, 0x30
        sb      $v1, 3($a1)
        jr      $ra
        nop
        .org    0x5C		# 0x8012768C
func_8012768C:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0xAB
b_80127698:
        nop
        .org    0x6C		# 0x8012769C
func_8012769C:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0xAC
b_801276A8:
        nop
        .org    0x7C		# 0x801276AC
func_801276AC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x4E
b_801276B8:
        nop
        .org    0x8C		# 0x801276BC
func_801276BC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x50
b_801276C8:
        nop
        .org    0x9C		# 0x801276CC
func_801276CC:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        jal     0x801276BC
        addu    $s0, $a0, $zero
b_801276E0:
        addu    $a0, $s0, $zero
        addiu   $a1, $zero, 63
        jal     0x801276AC
        addu    $a2, $zero, $zero
b_801276F0:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
