        .set noreorder
        .set noat
        .text
# One input switch, 0x801005BC-0x8010067B, as
# translated/game/sound_driver/mixer_inputs.cpp reads it; linked at
# 0x801005BC. a0: source (0 CD, 1 external), a1: kind (0 output,
# 1 reverb), a2: on or off; low bytes, signed. A record at sp+16 of mask
# and one switch; any other source or kind returns without the setter.
func_801005BC:
        addiu $sp, $sp, -64
        sw $ra, 56($sp)
        sll $a0, $a0, 24
        sra $a0, $a0, 24
        sll $a1, $a1, 24
        bne $a0, $zero, L_SOURCE1
        sra $a1, $a1, 24
        bne $a1, $zero, L_CDREVERB
        nop
        addiu $v0, $zero, 0x200
        sw $v0, 16($sp)
        sll $v0, $a2, 24
        sra $v0, $v0, 24
        j L_CALL
        sw $v0, 40($sp)
L_CDREVERB:
        addiu $v0, $zero, 1
        bne $a1, $v0, L_RETURN
        nop
        addiu $v0, $zero, 0x100
        sw $v0, 16($sp)
        sll $v0, $a2, 24
        sra $v0, $v0, 24
        j L_CALL
        sw $v0, 36($sp)
L_SOURCE1:
        addiu $v0, $zero, 1
        bne $a0, $v0, L_RETURN
        nop
        bne $a1, $zero, L_EXTREVERB
        nop
        addiu $v0, $zero, 0x2000
        sw $v0, 16($sp)
        sll $v0, $a2, 24
        sra $v0, $v0, 24
        j L_CALL
        sw $v0, 52($sp)
L_EXTREVERB:
        bne $a1, $v0, L_RETURN
        nop
        addiu $v0, $zero, 0x1000
        sw $v0, 16($sp)
        sll $v0, $a2, 24
        sra $v0, $v0, 24
        sw $v0, 48($sp)
L_CALL:
        jal 0x8010067C
        addiu $a0, $sp, 16
L_RETURN:
        lw $ra, 56($sp)
        nop
        jr $ra
        addiu $sp, $sp, 64
