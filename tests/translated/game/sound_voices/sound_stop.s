        .set noreorder
        .set noat
        .text
# The stop and the bend entry, 0x80102524-0x8010262B, as
# translated/game/sound_voices/sound_stop.cpp reads them; linked at
# 0x80102524.
func_80102524:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x801B
        lw $v1, -0x6BC4($v1)
        addiu $v0, $zero, 1
        bne $v1, $v0, L_80102548
        andi $a0, $a0, 0xFFFF
        j L_80102588
        addiu $v0, $zero, -1
L_80102548:
        lui $at, 0x801B
        sw $v0, -0x6BC4($at)
        sltiu $v0, $a0, 24
        nop
        bne $v0, $zero, L_8010256C
        nop
        sw $zero, -0x6BC4($at)
        j L_80102588
        addiu $v0, $zero, -1
L_8010256C:
        lui $at, 0x801B
        sh $a0, -0x5B08($at)
        jal 0x80103FEC
        addu $a0, $zero, $zero
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        addu $v0, $zero, $zero
L_80102588:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .word 0                 # the word between the routines
func_8010259C:
        addiu $sp, $sp, -48
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $ra, 40($sp)
        sll $s0, $a0, 16
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        lhu $s3, 64($sp)
        sll $a0, $a1, 16
        sra $a0, $a0, 16
        sll $a1, $a2, 16
        jal 0x80104F9C
        sra $a1, $a1, 16
        addiu $a1, $zero, 33
        lui $at, 0x801B
        sh $a1, -0x5B0C($at)
        sw $s3, 16($sp)
        sra $a0, $s0, 16
        sll $a2, $s1, 16
        sra $a2, $a2, 16
        sll $a3, $s2, 16
        jal 0x8010458C
        sra $a3, $a3, 16
        andi $v0, $v0, 0xFFFF
        bne $v0, $zero, L_80102610
        addu $v0, $zero, $zero
        addiu $v0, $zero, -1
L_80102610:
        lw $ra, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
