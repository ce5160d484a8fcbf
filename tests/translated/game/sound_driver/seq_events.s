        .set noreorder
        .set noat
        .text
# The event reader and the delta time, 0x800FEA8C-0x800FEEDF, as
# translated/game/sound_driver/seq_events.cpp reads them; linked at 0x800FEA8C.
func_800FEA8C:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $ra, 40($sp)
        sll $s2, $a0, 16
        sra $s2, $s2, 16
        sll $s3, $a1, 16
        sra $s3, $s3, 16
        sll $v0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        sll $s1, $s3, 1
        addu $s1, $s1, $s3
        sll $s1, $s1, 2
        subu $s1, $s1, $s3
        sll $s1, $s1, 4
        addu $s0, $v0, $s1
        lw $v1, 0($s0)
        nop
        lbu $s5, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($s0)
        lw $v0, 152($s0)
        li $a0, 0x401
        andi $v0, $v0, 0x401
        bne $v0, $a0, L_800FEB4C
        nop
        sll $v0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        nop
        addu $v0, $v0, $s1
        lw $v0, 16($v0)
        nop
        addiu $v0, $v0, 1
        bne $v0, $v1, L_800FEB4C
        nop
        move $a0, $s2
        jal 0x800FE848
        move $a1, $s3
        j L_800FEE14
        li $v0, -1
L_800FEB4C:
        andi $v0, $s5, 0x80
        beq $v0, $zero, L_800FEBEC
        andi $v0, $s5, 0xF0
        andi $v1, $s5, 0xF
        sb $v1, 23($s0)
        li $v1, 0x90
        beq $v0, $v1, L_800FEB94
        li $v1, 0xC0
        beq $v0, $v1, L_800FEC48
        li $v1, 0xB0
        beq $v0, $v1, L_800FEC9C
        li $v1, 0xE0
        beq $v0, $v1, L_800FED54
        li $v1, 0xF0
        bne $v0, $v1, L_800FEE10
        li $v1, 0xFF
        j L_800FEDBC
        nop
L_800FEB94:
        sb $v0, 22($s0)
        lw $v1, 0($s0)
        nop
        lbu $s5, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($s0)
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        lw $v1, 0($a0)
        nop
        lbu $s4, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a0)
        move $a0, $s2
        jal 0x800FEE3C
        move $a1, $s3
        j L_800FED2C
        sw $v0, 144($s0)
L_800FEBEC:
        sll $v0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        nop
        addu $v0, $v0, $s1
        lbu $v0, 22($v0)
        li $v1, 0x90
        beq $v0, $v1, L_800FECF0
        nop
        li $v1, 0xC0
        beq $v0, $v1, L_800FEC90
        nop
        li $v1, 0xB0
        beq $v0, $v1, L_800FECE4
        nop
        li $v1, 0xE0
        beq $v0, $v1, L_800FED98
        li $v1, 0xFF
        beq $v0, $v1, L_800FEDD4
        nop
        j L_800FEE10
        nop
L_800FEC48:
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        sb $v0, 22($a0)
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        lw $v1, 0($a0)
        nop
        lbu $s5, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a0)
L_800FEC90:
        lui $v0, 0x801B
        j L_800FEDF8
        lw $v0, -0x6C54($v0)
L_800FEC9C:
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        sb $v0, 22($a0)
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        lw $v1, 0($a0)
        nop
        lbu $s5, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a0)
L_800FECE4:
        lui $v0, 0x801B
        j L_800FEDF8
        lw $v0, -0x6C48($v0)
L_800FECF0:
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        lw $v1, 0($a0)
        nop
        lbu $s4, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a0)
        move $a0, $s2
        jal 0x800FEE3C
        move $a1, $s3
        sw $v0, 144($s0)
L_800FED2C:
        lui $v0, 0x801B
        lw $v0, -0x6C58($v0)
        move $a0, $s2
        move $a1, $s3
        move $a2, $s5
        nop
        jalr $ra, $v0
        move $a3, $s4
        j L_800FEE10
        nop
L_800FED54:
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        sb $v0, 22($a0)
        sll $a0, $s2, 2
        lui $at, 0x801B
        addu $at, $at, $a0
        lw $a0, -0x6BB8($at)
        nop
        addu $a0, $a0, $s1
        lw $v1, 0($a0)
        nop
        addiu $v1, $v1, 1
        sw $v1, 0($a0)
L_800FED98:
        move $a0, $s2
        move $a1, $s3
        lui $v0, 0x801B
        lw $v0, -0x6C50($v0)
        nop
        jalr $ra, $v0
        nop
        j L_800FEE10
        nop
L_800FEDBC:
        sb $v1, 22($s0)
        lw $v1, 0($s0)
        nop
        lbu $s5, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($s0)
L_800FEDD4:
        li $v0, 0x2F
        bne $s5, $v0, L_800FEDF0
        move $a0, $s2
        jal 0x800FE848
        move $a1, $s3
        j L_800FEE14
        li $v0, 1
L_800FEDF0:
        lui $v0, 0x801B
        lw $v0, -0x6C4C($v0)
L_800FEDF8:
        move $a0, $s2
        move $a1, $s3
        move $a2, $s5
        nop
        jalr $ra, $v0
        nop
L_800FEE10:
        move $v0, $zero
L_800FEE14:
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org 0x3B0
func_800FEE3C:
        sll $a0, $a0, 16
        sra $a0, $a0, 14
        lui $t0, 0x801B
        addu $t0, $t0, $a0
        lw $v0, -0x6BB8($t0)
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $t1, $a1, 1
        addu $t1, $t1, $a1
        sll $t1, $t1, 2
        subu $t1, $t1, $a1
        sll $t1, $t1, 4
        addu $a2, $v0, $t1
        lw $v1, 0($a2)
        nop
        lb $a3, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a2)
        beq $a3, $zero, L_800FEED8
        move $v0, $zero
        bgez $a3, L_800FEEB8
        andi $v0, $a3, 0x7F
L_800FEE94:
        lw $v1, 0($a2)
        sll $v0, $v0, 7
        lb $a3, 0($v1)
        addiu $v1, $v1, 1
        sw $v1, 0($a2)
        andi $t2, $a3, 0x7F
        addu $v0, $v0, $t2
        bltz $a3, L_800FEE94
        nop
L_800FEEB8:
        sll $v1, $v0, 2
        addu $v1, $v1, $v0
        lw $v0, 136($a2)
        sll $v1, $v1, 1
        addu $v0, $v0, $v1
        sw $v0, 136($a2)
        jr $ra
        move $v0, $v1
L_800FEED8:
        jr $ra
        nop
