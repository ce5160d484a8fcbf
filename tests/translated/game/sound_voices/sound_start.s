        .set noreorder
        .set noat
        .text
# The start with voice allocation and its fragments, 0x80101D3C-0x80102083,
# as translated/game/sound_voices/sound_start.cpp reads them; linked at
# 0x80101D3C. The division guards' trap words are nops here.
func_80101D3C:
        addiu $sp, $sp, -56
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $s7, 44($sp)
        sw $fp, 48($sp)
        sw $ra, 52($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addu $s3, $a3, $zero
        lhu $s4, 72($sp)
        lw $s5, 76($sp)
        lw $s6, 80($sp)
        lui $fp, 0x801B
        lw $v1, -0x6BC4($fp)
        addiu $v0, $zero, 1
        sll $a0, $s0, 16
        bne $v1, $v0, L_80101DA4
        sll $a1, $s1, 16
        j func_80102054
        addiu $v0, $zero, -1
L_80101DA4:
        sw $v0, -0x6BC4($fp)
        sra $a0, $a0, 16
        sra $a1, $a1, 16
        sll $s5, $s5, 16
        sra $s5, $s5, 16
        jal 0x80104F9C
        sll $s6, $s6, 16
        bne $v0, $zero, L_80101F5C
        sra $s6, $s6, 16
        addiu $v0, $zero, 33
        lui $at, 0x801B
        sh $v0, -0x5B0C($at)
        lui $at, 0x801B
        sb $s3, -0x5B1E($at)
        lui $at, 0x801B
        sb $s4, -0x5B1D($at)
        lui $at, 0x801B
        sb $s2, -0x5B14($at)
        bne $s5, $s6, L_80101E04
        slt $a0, $s6, $s5
        addiu $v0, $zero, 64
        sb $s5, -0x5B1C($fp)
        j L_80101E84
        sb $v0, -0x5B1B($fp)
L_80101E04:
        sll $a1, $s6, 6
        beq $a0, $zero, L_80101E44
        sll $a2, $s5, 6
        div $zero, $a1, $s5
        bne $s5, $zero, L_80101E20
        sb $s5, -0x5B1C($fp)
        nop                     # break 7: only its step
L_80101E20:
        addiu $at, $zero, -1
        bne $s5, $at, L_80101E38
        lui $at, 0x8000
        bne $a1, $at, L_80101E38
        nop
        nop                     # break 6: only its step
L_80101E38:
        mflo $v0
        j L_80101E80
        nop
L_80101E44:
        sb $s6, -0x5B1C($fp)
        div $zero, $a2, $s6
        bne $s6, $zero, L_80101E58
        nop
        nop                     # break 7: only its step
L_80101E58:
        addiu $at, $zero, -1
        bne $s6, $at, L_80101E70
        lui $at, 0x8000
        bne $a2, $at, L_80101E70
        nop
        nop                     # break 6: only its step
L_80101E70:
        mflo $v1
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        andi $v0, $v0, 0xFF
L_80101E80:
        sb $v0, -0x5B1B($fp)
L_80101E84:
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
        nop
        sb $v0, -0x5B0E($fp)
        lh $v0, 22($a0)
        nop
        beq $v0, $zero, L_80101F5C
        nop
        jal 0x8010262C
        addu $a0, $v0, $zero
        lb $v1, -0x5B24($fp)
        andi $s7, $v0, 0xFF
        sll $a0, $s7, 3
        subu $a0, $a0, $s7
        bne $s7, $v1, L_80101F6C
        sll $a0, $a0, 2
L_80101F5C:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        j func_80102054
        addiu $v0, $zero, -1
L_80101F6C:
        subu $a0, $a0, $s7
        sll $a0, $a0, 1
        sh $s7, -0x5B08($fp)
        addiu $v0, $zero, 33
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6308($at)
        sll $v0, $s0, 16
        sra $v0, $v0, 16
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6300($at)
        sll $v0, $s1, 16
        sra $v0, $v0, 16
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6304($at)
        lb $v0, -0x5B19($fp)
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
        jal 0x801028BC
        addu $a0, $v0, $zero
        lh $v1, -0x5B0A($fp)
        addiu $v0, $zero, 255
        bne $v1, $v0, func_80102034
        andi $a0, $s3, 0xFFFF
func_80102024:
        jal 0x801039DC
        addu $a0, $s7, $zero
        j func_80102048
        nop
func_80102034:
        jal 0x80103850
        addu $a1, $s4, $zero
        andi $a1, $v0, 0xFFFF
        jal 0x801040BC
        addiu $a0, $zero, 1
func_80102048:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        addu $v0, $s7, $zero
func_80102054:
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 56
