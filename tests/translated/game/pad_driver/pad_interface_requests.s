        .set noreorder
        .set noat
        .text
# The driver interface's requests and the port-enable mask,
# 0x80129A3C-0x80129C23, as translated/game/pad_driver/
# pad_interface_requests.cpp and pad_port_enable.cpp read them; linked at
# 0x80129A3C.
func_80129A3C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $v0, 0x8014
        lw $v0, -0x48D8($v0)
        sw $ra, 20($sp)
        jalr $ra, $v0
        move $s0, $a1
        move $a0, $v0
        jal 0x8012AE20
        move $a1, $s0
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
func_80129A74:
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
        andi $a1, $s0, 0xFF
        jal 0x8012AF6C
        andi $a2, $s1, 0xFF
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_80129ABC:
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
        move $a1, $s0
        jal 0x8012A80C
        move $a2, $s1
        nop
        nop
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# The port-enable mask.
func_80129B0C:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        move $s1, $a0
        sw $ra, 28($sp)
        sw $s2, 24($sp)
        sw $s0, 16($sp)
        lui $v0, 0x8014
        lw $v0, -0x489C($v0)
        nop
        sltiu $v0, $v0, 1
        lui $v1, 0x8014
        lw $v1, -0x4898($v1)
        nop
        sll $v1, $v1, 1
        or $s2, $v0, $v1
        beq $s1, $s2, 9f
        lui $s0, 0x801B
        lui $at, 0x8014
        sw $zero, -0x48B4($at)
        andi $v0, $s1, 1
        beq $v0, $zero, 2f
        nop
        lw $v0, 0x2DE8($s0)
        lui $at, 0x8014
        sw $zero, -0x489C($at)
        slti $v0, $v0, 150
        bne $v0, $zero, 1f
        nop
        lui $v0, 0x8014
        lw $v0, -0x48E8($v0)
        lui $a0, 0x8014
        lw $a0, -0x48B8($a0)
        jalr $ra, $v0
        nop
1:      j 3f
        sw $zero, 0x2DE8($s0)
2:      li $v0, 1
        lui $at, 0x8014
        sw $v0, -0x489C($at)
3:      andi $v0, $s1, 2
        beq $v0, $zero, 5f
        nop
        lw $v0, 0x2DEC($s0)
        li $v1, 1
        lui $at, 0x8014
        sw $v1, -0x4898($at)
        slti $v0, $v0, 150
        bne $v0, $zero, 4f
        nop
        lui $v0, 0x8014
        lw $v0, -0x48E8($v0)
        lui $a0, 0x8014
        lw $a0, -0x48B8($a0)
        nop
        jalr $ra, $v0
        addiu $a0, $a0, 240
4:      j 6f
        sw $zero, 0x2DEC($s0)
5:      lui $at, 0x8014
        sw $zero, -0x4898($at)
6:      li $v0, 1
        lui $at, 0x8014
        sw $v0, -0x48B4($at)
9:      move $v0, $s2
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
