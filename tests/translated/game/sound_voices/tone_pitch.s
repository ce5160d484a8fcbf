        .set noreorder
        .set noat
        .text
# The note-start pitch, 0x8010381C-0x801039DB, as
# translated/game/sound_voices/tone_pitch.cpp reads them; linked at 0x8010381C.
func_8010381C:
        addiu $sp, $sp, -24
        lui $v0, 0x801B
        lb $a0, -0x5B1E($v0)
        lbu $a2, -0x5B10($v0)
        lbu $a3, -0x5B0F($v0)
        sw $ra, 16($sp)
        addu $a1, $zero, $zero
        jal L_801038B8
        nop
        lw $ra, 16($sp)
        andi $v0, $v0, 0xFFFF
        jr $ra
        addiu $sp, $sp, 24
        addiu $sp, $sp, -24
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $v0, 0x801B
        lb $v0, -0x5B19($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B14($v1)
        sll $v0, $v0, 4
        addu $v0, $v0, $v1
        sll $v0, $v0, 16
        sra $v0, $v0, 11
        lui $v1, 0x801B
        lw $v1, -0x5B28($v1)
        sw $ra, 16($sp)
        addu $v0, $v1, $v0
        lbu $a2, 4($v0)
        lbu $a3, 5($v0)
        nop
        jal L_801038B8
        nop
        lw $ra, 16($sp)
        andi $v0, $v0, 0xFFFF
        jr $ra
        addiu $sp, $sp, 24
L_801038B8:
        andi $a3, $a3, 0xFF
        addu $a3, $a3, $a1
        sll $a3, $a3, 16
        sra $v0, $a3, 16
        bgez $v0, L_801038D4
        sra $a1, $a3, 16
        addiu $v0, $v0, 127
L_801038D4:
        sra $v0, $v0, 7
        andi $a2, $a2, 0xFF
        addu $a0, $a0, $v0
        subu $a0, $a0, $a2
        sll $v1, $v0, 7
        subu $a1, $a1, $v1
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        bgez $a1, L_80103920
        nop
        addiu $a0, $a0, -1
        addiu $a1, $a1, 128
        addu $v0, $a1, $zero
        nop
        bgez $v0, L_80103918
        nop
        addiu $v0, $v0, 127
L_80103918:
        sra $v0, $v0, 7
        addu $a0, $a0, $v0
L_80103920:
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        addiu $v0, $zero, 12
        div $zero, $a0, $v0
        sll $a1, $a1, 1
        lui $t0, 0x8013
        addu $t0, $t0, $a1
        lhu $t0, 0x29D8($t0)
        mflo $v1
        sll $v0, $v1, 1
        addu $v0, $v0, $v1
        sll $v0, $v0, 2
        subu $v0, $a0, $v0
        sll $v0, $v0, 16
        sra $a2, $v0, 16
        bgez $a2, L_8010396C
        addiu $a3, $v1, -2
        addiu $a2, $a2, 12
        addiu $a3, $v1, -3
L_8010396C:
        sll $a2, $a2, 1
        lui $v0, 0x8013
        addu $v0, $v0, $a2
        lhu $v0, 0x29C0($v0)
        nop
        mult $v0, $t0
        sll $a3, $a3, 16
        sra $a3, $a3, 16
        nop
        nop
        mflo $v0
        nop
        nop
        sra $v0, $v0, 16
        slt $v1, $a3, $zero
        bne $v1, $zero, L_801039B8
        nop
        j L_801039D0
        ori $v0, $zero, 0x3FFF
L_801039B8:
        subu $a3, $zero, $a3
        addiu $v1, $a3, -1
        addiu $t1, $zero, 1
        sllv $t1, $t1, $v1
        addu $v0, $v0, $t1
        srlv $v0, $v0, $a3
L_801039D0:
        andi $v0, $v0, 0xFFFF
        jr $ra
        nop
