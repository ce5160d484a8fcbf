        .set noreorder
        .set noat
        .text
# The master volume from two plain levels, 0x801009FC-0x80100A4B, as
# translated/game/sound_driver/mixer_settings.cpp reads it; linked at
# 0x801009FC. The record at sp+16: mask 3, each level times 129.
func_801009FC:
        addiu $sp, $sp, -64
        sw $ra, 56($sp)
        sll $v0, $a0, 16
        sra $a0, $v0, 16
        sll $v1, $a1, 16
        sra $a1, $v1, 16
        sll $v0, $a0, 7
        addu $v0, $a0, $v0
        sll $v1, $a1, 7
        addu $v1, $a1, $v1
        addiu $a2, $zero, 3
        sw $a2, 16($sp)
        sh $v0, 20($sp)
        sh $v1, 22($sp)
        jal 0x8010067C
        addiu $a0, $sp, 16
L_80100A3C:
        lw $ra, 56($sp)
        nop
        jr $ra
        addiu $sp, $sp, 64
