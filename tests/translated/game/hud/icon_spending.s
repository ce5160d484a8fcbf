# The guest code of translated/game/hud/icon_spending.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F30C0
func_800F30C0:
b_800F30C0:
        sll $v0, $a0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x44DC($at)                   # icons to remove
        sll $a0, $a0, 2
        addu $v1, $v1, $a1
        lui $at, 0x8014
        addu $at, $at, $v0
        sh $v1, -0x44DC($at)
        lui $at, 0x8014
        addu $at, $at, $a0
        jr $ra                                  # the gauge timer
        sw $zero, -0x4798($at)
func_800F30F4:
b_800F30F4:
        sll $v0, $a0, 3
        lui $v1, 0x8018
        addiu $v1, $v1, 0x4288
        addu $v0, $v0, $v1
        lh $v1, 2($v0)                          # landed count
        sll $v0, $a0, 1
        lui $a1, 0x8014
        addiu $a1, $a1, -0x44DC
        addu $v0, $v0, $a1
        lh $v0, 0($v0)                          # icons to remove
        sll $a1, $a0, 1
        addu $a1, $a1, $a0
        sll $a1, $a1, 2
        subu $a1, $a1, $a0
        sll $a1, $a1, 2
        subu $a1, $a1, $a0
        sll $a1, $a1, 6                         # player * 2752
        lui $at, 0x8018
        addu $at, $at, $a1
        lh $a1, 0x01E4($at)                     # icon target
        subu $v1, $v1, $v0
        slt $v1, $v1, $a1
        jr $ra
        xori $v0, $v1, 1
