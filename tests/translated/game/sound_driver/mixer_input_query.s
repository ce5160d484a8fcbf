        .set noreorder
        .set noat
        .text
# The input volume query, 0x800FF0FC-0x800FF1CF, as
# translated/game/sound_driver/mixer_reader.cpp reads it; linked at
# 0x800FF0FC. a0: input (signed low byte: 0 CD, 1 external), a1: two
# half-words for left and right, each the raw volume / 258 by the
# reciprocal multiply; any other input writes nothing and returns 1.
func_800FF0FC:
        addiu $sp, $sp, -72
        sw $s0, 56($sp)
        addu $s0, $a0, $zero
        sw $s1, 60($sp)
        addu $s1, $a1, $zero
        sw $ra, 64($sp)
        jal 0x800FF1DC
        addiu $a0, $sp, 16
L_800FF11C:
        sll $v0, $s0, 24
        sra $v1, $v0, 24
        beq $v1, $zero, L_CD
        nop
        addiu $v0, $zero, 1
        bne $v1, $v0, L_RETURN
        nop
        lui $a2, 0x0FE0
        ori $a2, $a2, 0x3F81
        lh $a0, 44($sp)
        lh $a1, 46($sp)
        mult $a0, $a2
        sra $v1, $a0, 31
        mfhi $v0
        sra $v0, $v0, 4
        subu $v0, $v0, $v1
        sh $v0, 0($s1)
        mult $a1, $a2
        sra $v1, $a1, 31
        mfhi $v0
        sra $v0, $v0, 4
        subu $v0, $v0, $v1
        j L_RETURN
        sh $v0, 2($s1)
L_CD:
        lui $a2, 0x0FE0
        ori $a2, $a2, 0x3F81
        lh $a0, 32($sp)
        lh $a1, 34($sp)
        mult $a0, $a2
        sra $v1, $a0, 31
        mfhi $v0
        sra $v0, $v0, 4
        subu $v0, $v0, $v1
        sh $v0, 0($s1)
        mult $a1, $a2
        sra $v1, $a1, 31
        mfhi $v0
        sra $v0, $v0, 4
        subu $v0, $v0, $v1
        sh $v0, 2($s1)
L_RETURN:
        lw $ra, 64($sp)
        lw $s1, 60($sp)
        lw $s0, 56($sp)
        jr $ra
        addiu $sp, $sp, 72
