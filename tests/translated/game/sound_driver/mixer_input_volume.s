        .set noreorder
        .set noat
        .text
# The CD or external input volume, 0x80100F3C-0x8010103F, as
# translated/game/sound_driver/mixer_inputs.cpp reads it; linked at
# 0x80100F3C. a0: input (low byte 0 CD, signed 1 external), a1, a2: left
# and right, 16-bit signed, 127 at most, times 258. Any other input
# returns without the setter.
func_80100F3C:
        addiu $sp, $sp, -64
        sw $ra, 56($sp)
        sll $a0, $a0, 24
        sra $a0, $a0, 24
        bne $a0, $zero, L_EXTERNAL
        addiu $v0, $zero, 0xC0
        sll $v1, $a1, 16
        sra $v1, $v1, 16
        slti $v1, $v1, 128
        bne $v1, $zero, L_CDLEFT
        sw $v0, 16($sp)
        addiu $a1, $zero, 127
L_CDLEFT:
        sll $v0, $a1, 16
        sra $v0, $v0, 16
        sll $v1, $v0, 7
        addu $v1, $v1, $v0
        sll $v1, $v1, 1
        sh $v1, 32($sp)
        sll $v1, $a2, 16
        sra $v1, $v1, 16
        slti $v1, $v1, 128
        bne $v1, $zero, L_CDRIGHT
        nop
        addiu $a2, $zero, 127
L_CDRIGHT:
        sll $v0, $a2, 16
        sra $v0, $v0, 16
        sll $v1, $v0, 7
        addu $v1, $v1, $v0
        sll $v1, $v1, 1
        j L_CALL
        sh $v1, 34($sp)
L_EXTERNAL:
        addiu $v0, $zero, 1
        bne $a0, $v0, L_RETURN
        addiu $v0, $zero, 0xC00
        sw $v0, 16($sp)
        sll $v1, $a1, 16
        sra $v1, $v1, 16
        slti $v1, $v1, 128
        bne $v1, $zero, L_EXTLEFT
        nop
        addiu $a1, $zero, 127
L_EXTLEFT:
        sll $v0, $a1, 16
        sra $v0, $v0, 16
        sll $v1, $v0, 7
        addu $v1, $v1, $v0
        sll $v1, $v1, 1
        sh $v1, 44($sp)
        sll $v1, $a2, 16
        sra $v1, $v1, 16
        slti $v1, $v1, 128
        bne $v1, $zero, L_EXTRIGHT
        nop
        addiu $a2, $zero, 127
L_EXTRIGHT:
        sll $v0, $a2, 16
        sra $v0, $v0, 16
        sll $v1, $v0, 7
        addu $v1, $v1, $v0
        sll $v1, $v1, 1
        sh $v1, 46($sp)
L_CALL:
        jal 0x8010067C
        addiu $a0, $sp, 16
L_RETURN:
        lw $ra, 56($sp)
        nop
        jr $ra
        addiu $sp, $sp, 64
