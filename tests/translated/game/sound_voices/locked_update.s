        .set noreorder
        .set noat
        .text
# The locked voice update, 0x80101CFC-0x80101D37, as
# translated/game/sound_voices/locked_update.cpp reads it; linked at 0x80101CFC.
func_80101CFC:
        addiu $sp, $sp, -24
        lui $v1, 0x801B
        lw $v1, -0x6BC4($v1)
        addiu $v0, $zero, 1
        beq $v1, $v0, L_80101D28
        sw $ra, 16($sp)
        lui $at, 0x801B
        jal 0x80102A9C
        sw $v0, -0x6BC4($at)
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
L_80101D28:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
