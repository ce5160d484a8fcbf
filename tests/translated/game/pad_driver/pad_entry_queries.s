        .set noreorder
        .set noat
        .text
# The driver interface's entry queries, 0x801298C0-0x80129A3B, as
# translated/game/pad_driver/pad_entry_queries.cpp reads them; linked at
# 0x801298C0.
func_801298C0:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a1
        sw $s1, 20($sp)
        lui $v0, 0x8014
        lw $v0, -0x48D8($v0)
        sw $ra, 24($sp)
        jalr $ra, $v0
        move $s1, $a2
        lbu $v1, 233($v0)
        lw $a3, 4($v0)
        nop
        bltz $s0, 9f
        move $v0, $v1
        slt $a1, $s0, $v1
        beq $a1, $zero, 1f
        addiu $a2, $s1, -1
        beq $a3, $zero, 1f
        sltiu $a1, $a2, 5
        beq $a1, $zero, 1f
        sll $v1, $s0, 2
        addu $v1, $v1, $s0
        addu $v1, $a3, $v1
        sll $a2, $a2, 2
        lui $at, 0x800E
        addu $at, $at, $a2
        lw $v0, 0x3198($at)
        nop
        jr $v0
        nop
1:      j 9f
        move $v0, $zero
# The cases.
        lbu $v0, 0($v1)
        j 9f
        nop
        lbu $v0, 1($v1)
        j 9f
        nop
        lbu $v0, 2($v1)
        j 9f
        nop
        lbu $v0, 3($v1)
        j 9f
        nop
        lbu $v0, 4($v1)
        nop
        nop
        nop
9:      lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# The list query.
func_80129994:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a1
        sw $s1, 20($sp)
        lui $v0, 0x8014
        lw $v0, -0x48D8($v0)
        sw $ra, 24($sp)
        jalr $ra, $v0
        move $s1, $a2
        bgez $s0, 1f
        nop
        lbu $v0, 234($v0)
        j 9f
        nop
1:      lbu $v1, 234($v0)
        nop
        slt $v1, $s0, $v1
        beq $v1, $zero, 8f
        nop
        lw $v1, 8($v0)
        nop
        beq $v1, $zero, 8f
        sll $v0, $s0, 3
        addu $v1, $v1, $v0
        lbu $v0, 0($v1)
        bltz $s1, 9f
        nop
        slt $v0, $s1, $v0
        beq $v0, $zero, 8f
        nop
        lw $v0, 4($v1)
        nop
        addu $v0, $v0, $s1
        lbu $v0, 0($v0)
        j 9f
        nop
8:      move $v0, $zero
9:      lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
