        .set noreorder
        .set noat
        .text
# The per-tick voice update, 0x80102A9C-0x80102F0B, as
# translated/game/sound_voices/voice_tick.cpp reads it; linked at 0x80102A9C.
func_80102A9C:
        addiu $sp, $sp, -120
        sw $s0, 80($sp)
        sw $s1, 84($sp)
        sw $s2, 88($sp)
        sw $s3, 92($sp)
        sw $s4, 96($sp)
        sw $s5, 100($sp)
        sw $s6, 104($sp)
        sw $s7, 108($sp)
        sw $ra, 112($sp)
        lui $v1, 0x801B
        lw $v0, -0x5C64($v1)
        lui $at, 0x801B
        addiu $v0, $v0, 1
        andi $v0, $v0, 15
        sw $v0, -0x5C64($v1)
        sll $v0, $v0, 2
        addu $at, $at, $v0
        sw $zero, -0x5C60($at)
        lui $s1, 0x801B
        addiu $s1, $s1, -0x6312
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        nop
        blez $v0, L_80102B7C
        addu $s0, $zero, $zero
L_80102B04:
        sll $v0, $s0, 3
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $s2, $v0, 1
        addu $a1, $s1, $s2
        jal 0x8010340C
        addu $a0, $s0, $zero
        addu $v0, $s1, $s2
        lhu $v0, 0($v0)
        addiu $a1, $zero, 1
        sllv $a1, $a1, $s0
        bne $v0, $zero, L_80102B60
        nop
        lui $v1, 0x801B
        lw $v0, -0x5C64($v1)
        lui $at, 0x801B
        sll $v0, $v0, 2
        addu $at, $at, $v0
        lw $v1, -0x5C60($at)
        nop
        or $v1, $v1, $a1
        sw $v1, -0x5C60($at)
L_80102B60:
        addiu $s0, $s0, 1
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, L_80102B04
        nop
L_80102B7C:
        lui $v0, 0x801B
        lb $v0, -0x5AF0($v0)
        nop
        bne $v0, $zero, L_80102C44
        addiu $s3, $zero, -1
        addu $v1, $zero, $zero
        lui $a0, 0x801B
        addiu $a0, $a0, -0x5C60
L_80102B9C:
        lw $v0, 0($a0)
        addiu $v1, $v1, 1
        slti $a1, $v1, 15
        and $s3, $s3, $v0
        bne $a1, $zero, L_80102B9C
        addiu $a0, $a0, 4
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        nop
        blez $v0, L_80102C44
        addu $s0, $zero, $zero
L_80102BC8:
        srlv $v0, $s3, $s0
        andi $v0, $v0, 1
        beq $v0, $zero, L_80102C2C
        nop
        sll $v0, $s0, 3
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 1
        addu $s2, $s1, $v0
        lb $v0, 23($s2)
        addiu $v1, $zero, 2
        bne $v0, $v1, L_80102C28
        nop
        slti $v0, $s0, 16
        bne $v0, $zero, L_80102C0C
        addiu $a1, $zero, 1
L_80102C0C:
        sllv $a1, $a1, $s0
        addu $a0, $zero, $zero
        nop
        nop
        nop
        jal 0x80102F2C
        nop
L_80102C28:
        sb $zero, 23($s2)
L_80102C2C:
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        addiu $s0, $s0, 1
        slt $v0, $s0, $v0
        bne $v0, $zero, L_80102BC8
        nop
L_80102C44:
        lui $a0, 0x801B
        lhu $v0, -0x5C20($a0)
        lui $v1, 0x801B
        lhu $v1, -0x6328($v1)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        lui $at, 0x801B
        sh $v1, -0x6328($at)
        lui $v0, 0x801B
        lhu $v0, -0x5C1E($v0)
        lui $v1, 0x801B
        lhu $v1, -0x6326($v1)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        lui $at, 0x801B
        sh $v1, -0x6326($at)
        addu $s0, $zero, $zero
        addu $s2, $s1, $zero
L_80102C8C:
        lh $v0, 24($s2)
        nop
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        beq $v0, $zero, L_80102CB8
        nop
        lui $v0, 0x801B
        lw $v0, -0x5C68($v0)
        nop
        jalr $ra, $v0
        addu $a0, $s0, $zero
L_80102CB8:
        lh $v0, 36($s2)
        nop
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        beq $v0, $zero, L_80102CE4
        nop
        lui $v0, 0x801B
        lw $v0, -0x5DF0($v0)
        nop
        jalr $ra, $v0
        addu $a0, $s0, $zero
L_80102CE4:
        addiu $s0, $s0, 1
        slti $v0, $s0, 24
        bne $v0, $zero, L_80102C8C
        addiu $s2, $s2, 54
        addu $s0, $zero, $zero
        lui $s2, 0x801B
        addiu $s2, $s2, -0x5DE8
        lui $s3, 0x801B
        addiu $s3, $s3, -0x5E08
        addiu $s4, $zero, 1
        lui $s5, 0x0006
        addiu $s6, $zero, 24
        addiu $s7, $sp, 16
        nop
        nop
L_80102D20:
        sllv $v0, $s4, $s0
        sw $zero, 4($s7)
        sw $v0, 0($s7)
        lbu $v0, 0($s3)
        nop
        andi $v0, $v0, 0x01
        addiu $v1, $zero, 3
        beq $v0, $zero, L_80102D60
        nop
        sw $v1, 4($s7)
        lhu $v0, 0($s2)
        nop
        sh $v0, 8($s7)
        lhu $v0, 2($s2)
        nop
        sh $v0, 10($s7)
L_80102D60:
        lbu $v0, 0($s3)
        nop
        andi $v0, $v0, 0x04
        beq $v0, $zero, L_80102D90
        nop
        lw $v0, 4($s7)
        nop
        ori $v0, $v0, 0x10
        sw $v0, 4($s7)
        lhu $v0, 4($s2)
        nop
        sh $v0, 20($s7)
L_80102D90:
        lbu $v0, 0($s3)
        nop
        andi $v0, $v0, 0x08
        beq $v0, $zero, L_80102DC4
        nop
        lw $v0, 4($s7)
        nop
        ori $v0, $v0, 0x80
        sw $v0, 4($s7)
        lhu $v0, 6($s2)
        nop
        sll $v0, $v0, 3
        sw $v0, 28($s7)
L_80102DC4:
        lbu $v0, 0($s3)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, L_80102E00
        nop
        lw $v0, 4($s7)
        nop
        or $v0, $v0, $s5
        sw $v0, 4($s7)
        lhu $v0, 8($s2)
        nop
        sh $v0, 58($s7)
        lhu $v0, 10($s2)
        nop
        sh $v0, 60($s7)
L_80102E00:
        lw $v0, 4($s7)
        nop
        beq $v0, $zero, L_80102E18
        nop
        jal 0x801014FC
        addu $a0, $s7, $zero
L_80102E18:
        sb $zero, 0($s3)
        addiu $s0, $s0, 1
        sll $s2, $s0, 4
        lui $v0, 0x801B
        addiu $v0, $v0, -0x5DE8
        addu $s2, $s2, $v0
        addu $s3, $s3, $s4
        nop
        slt $v0, $s0, $s6
        bne $v0, $zero, L_80102D20
        nop
        lui $v1, 0x801B
        lhu $v0, -0x5C1E($v1)
        lhu $a1, -0x5C20($v1)
        andi $v0, $v0, 0xFF
        sll $v0, $v0, 16
        or $a1, $v0, $a1
        jal 0x8010324C
        addu $a0, $zero, $zero
        lui $v1, 0x801B
        lhu $v0, -0x6326($v1)
        lhu $a1, -0x6328($v1)
        andi $v0, $v0, 0xFF
        sll $v0, $v0, 16
        or $a1, $v0, $a1
        jal 0x8010324C
        addiu $a0, $zero, 1
        lui $v1, 0x801B
        lhu $v0, -0x6322($v1)
        lhu $a1, -0x6324($v1)
        andi $v0, $v0, 0xFF
        sll $v0, $v0, 16
        or $a1, $v0, $a1
        jal 0x8010321C
        addiu $a0, $zero, 8
        lui $v1, 0x801B
        lhu $v0, -0x631E($v1)
        lhu $a1, -0x6320($v1)
        andi $v0, $v0, 0xFF
        sll $v0, $v0, 16
        or $a1, $v0, $a1
        jal 0x80102F2C
        addiu $a0, $zero, 8
        lui $v0, 0x801B
        sh $zero, -0x5C20($v0)
        sh $zero, -0x5C1E($v0)
        sh $zero, -0x6328($v0)
        sh $zero, -0x6326($v0)
        sh $zero, -0x6320($v0)
        sh $zero, -0x631E($v0)
        lw $ra, 112($sp)
        lw $s7, 108($sp)
        lw $s6, 104($sp)
        lw $s5, 100($sp)
        lw $s4, 96($sp)
        lw $s3, 92($sp)
        lw $s2, 88($sp)
        lw $s1, 84($sp)
        lw $s0, 80($sp)
        jr $ra
        addiu $sp, $sp, 120
