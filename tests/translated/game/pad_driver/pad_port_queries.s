        .set noreorder
        .set noat
        .text
# The game's side of the controller driver, 0x8012965C-0x801298BF, as
# translated/game/pad_driver/pad_port_queries.cpp reads it; linked at
# 0x8012965C.
func_8012965C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80129E24
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
func_8012967C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80129E38
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
func_8012969C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80129F04
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Multi-port test.
func_801296BC:
        lui $v0, 0x8014
        lw $v0, -0x48A0($v0)
        nop
        bne $v0, $zero, 1f
        sra $a0, $a0, 4
        jr $ra
        move $v0, $zero
1:      lui $v1, 0x8014
        lw $v1, -0x48B8($v1)
        sll $v0, $a0, 4
        subu $v0, $v0, $a0
        sll $v0, $v0, 4
        addu $v0, $v1, $v0
        lbu $v0, 232($v0)
        li $v1, 8
        xor $v0, $v0, $v1
        sltiu $v0, $v0, 1
        jr $ra
        nop
# Port state.
func_80129708:
        addiu $sp, $sp, -24
        lui $v0, 0x8014
        lw $v0, -0x48D8($v0)
        sw $ra, 16($sp)
        jalr $ra, $v0
        nop
        lw $v1, 52($v0)
        nop
        srl $v1, $v1, 16
        bne $v1, $zero, 2f
        nop
        lw $v1, 16($v0)
        nop
        beq $v1, $v0, 1f
        nop
        lbu $v1, 56($v0)
        nop
        bne $v1, $zero, 2f
        nop
1:      lw $v1, 48($v0)
        nop
        lbu $v1, 0($v1)
        nop
        bne $v1, $zero, 2f
        nop
        lbu $v0, 73($v0)
        j 9f
        nop
2:      lbu $v0, 73($v0)
        li $v1, 3
        beq $v0, $v1, 4f
        slti $v1, $v0, 4
        beq $v1, $zero, 3f
        li $v1, 2
        beq $v0, $v1, 4f
        nop
        j 9f
        nop
3:      li $v1, 6
        bne $v0, $v1, 9f
        nop
        j 9f
        li $v0, 4
4:      li $v0, 1
9:      lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Information query.
func_801297C8:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a1
        sw $s1, 20($sp)
        lui $v0, 0x8014
        lw $v0, -0x48D8($v0)
        sw $ra, 24($sp)
        jalr $ra, $v0
        move $s1, $a2
        move $a0, $v0
        li $v0, 3
        beq $s0, $v0, 5f
        slti $v0, $s0, 4
        beq $v0, $zero, 1f
        li $v0, 1
        beq $s0, $v0, 6f
        li $v0, 2
        beq $s0, $v0, 7f
        nop
        j 8f
        nop
1:      li $v0, 4
        beq $s0, $v0, 2f
        li $v0, 100
        bne $s0, $v0, 8f
        nop
        lw $v0, 76($a0)
        j 9f
        nop
2:      bgez $s1, 3f
        nop
        lbu $v0, 227($a0)
        j 9f
        nop
3:      lbu $v0, 227($a0)
        nop
        slt $v0, $s1, $v0
        beq $v0, $zero, 8f
        nop
        lw $v1, 0($a0)
        nop
        beq $v1, $zero, 8f
        sll $v0, $s1, 1
        addu $v0, $v1, $v0
        lhu $v0, 0($v0)
        j 9f
        nop
5:      lbu $v0, 228($a0)
        j 9f
        nop
6:      lbu $v0, 232($a0)
        j 9f
        nop
7:      lhu $v0, 230($a0)
        j 9f
        nop
8:      move $v0, $zero
9:      lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
