        .set noreorder
        .set noat
        .text
# The start on a given voice, 0x801021DC-0x80102523, as
# translated/game/sound_voices/sound_start_voice.cpp reads it; linked at
# 0x801021DC. The division guards' trap words are nops here.
func_801021DC:
        addiu $sp, $sp, -64
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $s7, 52($sp)
        sw $fp, 56($sp)
        sw $ra, 60($sp)
        addu $s0, $a0, $zero
        sh $a1, 16($sp)
        addu $s1, $a2, $zero
        addu $s2, $a3, $zero
        lhu $s3, 80($sp)
        lhu $s4, 84($sp)
        lw $s5, 88($sp)
        lw $s6, 92($sp)
        lui $fp, 0x801B
        lw $v1, -0x6BC4($fp)
        addiu $v0, $zero, 1
        andi $s7, $s0, 0xFFFF
        bne $v1, $v0, L_80102248
        sll $s5, $s5, 16
        j L_801024F4
        addiu $v0, $zero, -1
L_80102248:
        sw $v0, -0x6BC4($fp)
        sra $s5, $s5, 16
        sltiu $v0, $s7, 24
        sll $s6, $s6, 16
        beq $v0, $zero, L_801023E8
        sra $s6, $s6, 16
        lh $a0, 16($sp)
        sll $a1, $s1, 16
        jal 0x80104F9C
        sra $a1, $a1, 16
        bne $v0, $zero, L_801023E8
        nop
        addiu $v0, $zero, 33
        lui $at, 0x801B
        sh $v0, -0x5B0C($at)
        lui $at, 0x801B
        sb $s3, -0x5B1E($at)
        lui $at, 0x801B
        sb $s4, -0x5B1D($at)
        lui $at, 0x801B
        sb $s2, -0x5B14($at)
        bne $s5, $s6, L_801022B4
        slt $a0, $s6, $s5
        addiu $v0, $zero, 64
        sb $s5, -0x5B1C($fp)
        j L_80102334
        sb $v0, -0x5B1B($fp)
L_801022B4:
        sll $a1, $s6, 6
        beq $a0, $zero, L_801022F4
        sll $a2, $s5, 6
        div $zero, $a1, $s5
        bne $s5, $zero, L_801022D0
        sb $s5, -0x5B1C($fp)
        nop                     # break 7: only its step
L_801022D0:
        addiu $at, $zero, -1
        bne $s5, $at, L_801022E8
        lui $at, 0x8000
        bne $a1, $at, L_801022E8
        nop
        nop                     # break 6: only its step
L_801022E8:
        mflo $v0
        j L_80102330
        nop
L_801022F4:
        sb $s6, -0x5B1C($fp)
        div $zero, $a2, $s6
        bne $s6, $zero, L_80102308
        nop
        nop                     # break 7: only its step
L_80102308:
        addiu $at, $zero, -1
        bne $s6, $at, L_80102320
        lui $at, 0x8000
        bne $a2, $at, L_80102320
        nop
        nop                     # break 6: only its step
L_80102320:
        mflo $v1
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        andi $v0, $v0, 0xFF
L_80102330:
        sb $v0, -0x5B1B($fp)
L_80102334:
        lw $v0, -0x5B34($fp)
        sll $v1, $s1, 16
        sra $v1, $v1, 16
        sll $v1, $v1, 4
        addu $v1, $v0, $v1
        lbu $v0, 1($v1)
        nop
        sb $v0, -0x5B16($fp)
        lbu $v0, 4($v1)
        nop
        sb $v0, -0x5B15($fp)
        lbu $v0, 0($v1)
        nop
        sb $v0, -0x5B20($fp)
        lb $v0, -0x5B19($fp)
        lb $v1, -0x5B14($fp)
        sll $v0, $v0, 4
        addu $v0, $v0, $v1
        lw $v1, -0x5B28($fp)
        sll $v0, $v0, 5
        addu $a0, $v1, $v0
        lbu $v0, 0($a0)
        nop
        sb $v0, -0x5B11($fp)
        lhu $v0, 22($a0)
        nop
        sh $v0, -0x5B0A($fp)
        lbu $v0, 2($a0)
        nop
        sb $v0, -0x5B13($fp)
        lbu $v0, 3($a0)
        nop
        sb $v0, -0x5B12($fp)
        lbu $v0, 4($a0)
        nop
        sb $v0, -0x5B10($fp)
        lbu $v0, 5($a0)
        nop
        sb $v0, -0x5B0F($fp)
        lbu $v0, 1($a0)
        lh $v1, 22($a0)
        nop
        sb $v0, -0x5B0E($fp)
        bne $v1, $zero, L_801023F8
        nop
L_801023E8:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        j L_801024F4
        addiu $v0, $zero, -1
L_801023F8:
        sll $a0, $s7, 3
        subu $a0, $a0, $s7
        sll $a0, $a0, 2
        subu $a0, $a0, $s7
        sll $a0, $a0, 1
        sh $s7, -0x5B08($fp)
        addiu $v0, $zero, 33
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6308($at)
        lh $v0, 16($sp)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6300($at)
        sll $v0, $s1, 16
        sra $v0, $v0, 16
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6304($at)
        lb $v0, -0x5B19($fp)
        nop
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6306($at)
        lhu $v0, -0x5B0A($fp)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6318($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $s3, -0x630A($at)
        addiu $v0, $zero, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        sb $v0, -0x62FB($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x6316($at)
        sll $v0, $s2, 24
        sra $v0, $v0, 24
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6302($at)
        andi $s0, $s7, 0xFF
        jal 0x801028BC
        addu $a0, $v0, $zero
        lh $v1, -0x5B0A($fp)
        addiu $v0, $zero, 255
        bne $v1, $v0, L_801024D0
        addu $a1, $s4, $zero
        jal 0x801039DC
        addu $a0, $s0, $zero
        j L_801024E4
        nop
L_801024D0:
        jal 0x80103850
        addu $a0, $s3, $zero
        andi $a1, $v0, 0xFFFF
        jal 0x801040BC
        addiu $a0, $zero, 1
L_801024E4:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        sll $v0, $s7, 16
        sra $v0, $v0, 16
L_801024F4:
        lw $ra, 60($sp)
        lw $fp, 56($sp)
        lw $s7, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 64
