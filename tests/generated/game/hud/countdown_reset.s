# The guest code of generated/game/hud/countdown_reset.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F3F98
func_800F3F98:
b_800F3F98:
        lui $v0, 0x8014
        addiu $v0, $v0, -0x4780                 # the countdowns
        sll $a1, $a0, 2
        addu $v0, $a1, $v0
        lw $v1, 0x0264($gp)                     # the start value
        nop
        sw $v1, 0($v0)
        lui $v0, 0x8014
        addiu $v0, $v0, -0x46A8                 # the run flags
        addu $a1, $a1, $v0
        sw $zero, 0($a1)
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6                         # player * 2752
        lui $at, 0x8018
        addu $at, $at, $v0
        sh $zero, 0x0202($at)                   # the tick count
        jr $ra
        nop
