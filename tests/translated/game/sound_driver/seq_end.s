        .set noreorder
        .set noat
        .text
# The end of data, 0x800FE848-0x800FEA8B, as
# translated/game/sound_driver/seq_end.cpp reads it; linked at 0x800FE848.
func_800FE848:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        sll $v0, $a1, 8
        or $v0, $v0, $a0
        sll $v0, $v0, 16
        sra $s2, $v0, 16
        sll $a0, $a0, 16
        sra $a0, $a0, 14
        lui $s0, 0x801B
        addu $s0, $s0, $a0
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $s1, $a1, 1
        addu $s1, $s1, $a1
        sll $s1, $s1, 2
        subu $s1, $s1, $a1
        sll $s1, $s1, 4
        lw $a2, -0x6BB8($s0)
        nop
        addu $a2, $a2, $s1
        lbu $v0, 33($a2)
        nop
        addiu $v0, $v0, 1
        sb $v0, 33($a2)
        sll $v1, $v0, 24
        sra $v1, $v1, 24
        lb $v0, 32($a2)
        nop
        bne $v0, $zero, L_800FE8F8
        slt $v1, $v1, $v0
        sw $zero, 136($a2)
        sb $zero, 28($a2)
        sw $zero, 144($a2)
        lw $v0, 152($a2)
        nop
        andi $v0, $v0, 0x400
        beq $v0, $zero, L_800FE8F0
        lw $v1, 4($a2)
        lw $v1, 12($a2)
L_800FE8F0:
        j L_800FE948
        sw $v1, 0($a2)
L_800FE8F8:
        beq $v1, $zero, L_800FE960
        nop
        sw $zero, 136($a2)
        sb $zero, 28($a2)
        sw $zero, 144($a2)
        lw $v0, 152($a2)
        nop
        andi $v0, $v0, 0x400
        beq $v0, $zero, L_800FE934
        nop
        lw $v0, 12($a2)
        nop
        sw $v0, 0($a2)
        j L_800FE948
        sw $v0, 8($a2)
L_800FE934:
        lw $v0, 4($a2)
        nop
        sw $v0, 0($a2)
        j L_800FE948
        sw $v0, 8($a2)
L_800FE948:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
L_800FE960:
        lw $v1, 152($a2)
        li $a0, -2
        and $v1, $v1, $a0
        sw $v1, 152($a2)
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        li $a0, -9
        and $v1, $v1, $a0
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        li $a0, -3
        and $v1, $v1, $a0
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        nop
        ori $v1, $v1, 0x200
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        nop
        ori $v1, $v1, 0x4
        sw $v1, 152($v0)
        lw $a2, -0x6BB8($s0)
        nop
        addu $a2, $a2, $s1
        sb $zero, 20($a2)
        lw $v0, 152($a2)
        nop
        andi $v0, $v0, 0x400
        beq $v0, $zero, L_800FEA10
        nop
        lw $v0, 12($a2)
        j L_800FEA1C
        sw $v0, 8($a2)
L_800FEA10:
        lw $v0, 4($a2)
        nop
        sw $v0, 8($a2)
L_800FEA1C:
        lb $v1, 34($a2)
        li $v0, -1
        beq $v1, $v0, L_800FEA54
        nop
        sb $zero, 20($a2)
        lb $a0, 34($a2)
        lb $a1, 35($a2)
        jal 0x800FEEEC
        nop
        sll $v0, $s2, 16
        sra $v0, $v0, 16
        move $a0, $v0
        jal 0x80104EE4
        nop
L_800FEA54:
        lw $v0, -0x6BB8($s0)
        sll $a0, $s2, 16
        addu $s0, $v0, $s1
        jal 0x80104EE4
        sra $a0, $a0, 16
        lh $v1, 84($s0)
        nop
        sw $v1, 144($s0)
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
