# The guest code of the card request stack, 0x8012770C-0x80127813,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_request_stack.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x8012770C
func_8012770C:
        addiu   $v0, $zero, -1
        lui     $at, 0x8014
        jr      $ra
        sw      $v0, -0x49E4($at)
        .org    0x10		# 0x8012771C
func_8012771C:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x8014
        lw      $v1, -0x49E4($v1)
        nop
        addiu   $v1, $v1, 1
        slti    $v0, $v1, 4
        bne     $v0, $zero, b_80127754
        nop
b_80127740:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3098
b_8012774C:
        j       b_80127788
        nop
b_80127754:
        lui     $at, 0x8014
        sw      $v1, -0x49E4($at)
        sll     $v0, $v1, 2
        lui     $at, 0x801B
        addu    $at, $at, $v0
        sw      $a0, 0x2D08($at)
        sll     $v0, $v1, 4
        lui     $at, 0x801B
        addu    $at, $at, $v0
        sw      $zero, 0x2CD4($at)
        sw      $zero, 0x2CD0($at)
        sw      $zero, 0x2CCC($at)
        sw      $zero, 0x2CC8($at)
b_80127788:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x8C		# 0x80127798
func_80127798:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x8014
        lw      $v1, -0x49E4($v1)
        nop
        bltz    $v1, b_801277F0
        sll     $v0, $v1, 2
b_801277B4:
        lui     $at, 0x801B
        addu    $at, $at, $v0
        lw      $v0, 0x2D08($at)
        sll     $a0, $v1, 4
        lui     $a1, 0x801B
        addiu   $a1, $a1, 0x2CC8
        jalr    $ra, $v0
        addu    $a0, $a0, $a1
b_801277D4:
        beq     $v0, $zero, b_801277F0
        nop
b_801277DC:
        lui     $v1, 0x8014
        lw      $v0, -0x49E4($v1)
        nop
        addiu   $v0, $v0, -1
        sw      $v0, -0x49E4($v1)
b_801277F0:
        lw      $ra, 16($sp)
        nop
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0xF8		# 0x80127804
func_80127804:
        lui     $v0, 0x8014
        lw      $v0, -0x49E4($v0)
        jr      $ra
        srl     $v0, $v0, 31
