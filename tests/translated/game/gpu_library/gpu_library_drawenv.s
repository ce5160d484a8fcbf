        .set noreorder
        .set noat
        .text
# Applies a drawing environment on its own: its packet ends the list.
        .org 0x0
func_8012298C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a0
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        sw $s1, 20($sp)
        lui $s1, 0x8014
        sw $ra, 24($sp)
        sltiu $v0, $v0, 2
        addiu $s1, $s1, -23252
        bne $v0, $zero, L_801229D8
        nop
L_801229BC:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11836
        move $a1, $s0
        jalr $v0
        nop
L_801229D8:
        addiu $a0, $s0, 28
        move $a1, $s0
        jal 0x80123448
        nop
L_801229E8:
        lw $v0, 28($s0)
        lui $v1, 0xff
        ori $v1, $v1, 0xffff
        or $v0, $v0, $v1
        sw $v0, 28($s0)
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        addiu $a1, $s0, 28
        lw $a0, 24($v0)
        lw $v1, 8($v0)
        li $a2, 64
        move $a3, $zero
        jalr $v1
        nop
L_80122A20:
        move $a0, $s1
        move $a1, $s0
        jal 0x8012829C
        li $a2, 92
L_80122A30:
        move $v0, $s0
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
# Draws an ordering table under an environment: the environment's packet
# leads into the table, so one list transfer sends both.
        .org 0xc0
func_80122A4C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a0
        sw $s1, 20($sp)
        move $s1, $a1
        sw $s2, 24($sp)
        lui $s2, 0x8014
        sw $ra, 28($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        addiu $s2, $s2, -23252
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122AA4
        nop
L_80122A84:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11860
        move $a1, $s0
        move $a2, $s1
        jalr $v0
        nop
L_80122AA4:
        addiu $a0, $s1, 28
        move $a1, $s1
        jal 0x80123448
        nop
L_80122AB4:
        lw $v0, 28($s1)
        lui $v1, 0xff00
        and $v0, $v0, $v1
        lui $v1, 0xff
        ori $v1, $v1, 0xffff
        and $v1, $s0, $v1
        or $v0, $v0, $v1
        sw $v0, 28($s1)
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        addiu $a1, $s1, 28
        lw $a0, 24($v0)
        lw $v1, 8($v0)
        li $a2, 64
        move $a3, $zero
        jalr $v1
        nop
L_80122AF8:
        move $a0, $s2
        move $a1, $s1
        jal 0x8012829C
        li $a2, 92
L_80122B08:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
# The last environment applied, copied out.
        .org 0x198
func_80122B24:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        move $s0, $a0
        sw $ra, 20($sp)
        lui $a1, 0x8014
        addiu $a1, $a1, -23252
        jal 0x8012829C
        li $a2, 92
L_80122B44:
        move $v0, $s0
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
