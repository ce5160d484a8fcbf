# The guest code of the horizontal reach test, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/reach_test.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F07E8
func_800F07E8:
        addiu $sp, $sp, -64
        sw $v1, 0($sp)
        lw $v0, 1984($a0)
        nop
        sw $v0, 4($sp)
        lw $v0, 1988($a0)
        nop
        sw $v0, 8($sp)
        lw $v0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 8($a1)
        sw $v0, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        addu $t0, $t0, $a2
        subu $v1, $v1, $v0
        bgez $v1, b_800F0834
        sw $v1, 32($sp)
b_800F0830:
        subu $v1, $zero, $v1
b_800F0834:
        slt $v0, $t0, $v1
        bne $v0, $zero, b_800F08D8
        nop
b_800F0840:
        lw $t1, 8($sp)
        lw $t2, 24($sp)
        nop
        subu $t1, $t1, $t2
        sw $zero, 36($sp)
        bgez $t1, b_800F0860
        sw $t1, 40($sp)
b_800F085C:
        subu $t1, $zero, $t1
b_800F0860:
        slt $v0, $t0, $t1
        bne $v0, $zero, b_800F08D8
        nop
b_800F086C:
        lw $t4, 32($sp)
        lw $t5, 36($sp)
        lw $t6, 40($sp)
        mult $t0, $t0
        mtc2 $t4, $9
        mtc2 $t5, $10
        mtc2 $t6, $11
        nop
        nop
        cop2 0xA00428
        swc2 $25, 48($sp)
        swc2 $26, 52($sp)
        swc2 $27, 56($sp)
        beq $a3, $zero, b_800F08BC
        lw $t4, 48($sp)
b_800F08A8:
        lw $t5, 52($sp)
        lw $t6, 56($sp)
        sw $t4, 0($a3)
        sw $t5, 4($a3)
        sw $t6, 8($a3)
b_800F08BC:
        lw $t6, 56($sp)
        nop
        addu $t4, $t4, $t6
        mflo $t5
        slt $v0, $t4, $t5
        j b_800F08DC
        nop
b_800F08D8:
        addu $v0, $zero, $zero
b_800F08DC:
        jr $ra
        addiu $sp, $sp, 64
