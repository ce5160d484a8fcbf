        .set noreorder
        .set noat
        .text
# Texture-window primitive.
        .org 0x0
func_801230B4:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        move $s0, $a0
        sw $ra, 20($sp)
        li $v0, 2
        sb $v0, 3($a0)
        jal 0x80123824
        move $a0, $a1
L_801230D4:
        sw $v0, 4($s0)
        sw $zero, 8($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Drawing-area primitive: both corners.
        .org 0x38
func_801230EC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a0
        sw $s1, 20($sp)
        move $s1, $a1
        sw $ra, 24($sp)
        li $v0, 2
        sb $v0, 3($a0)
        lh $a0, 0($s1)
        lh $a1, 2($s1)
        jal 0x801236D8
        nop
L_8012311C:
        sw $v0, 4($s0)
        lhu $v0, 0($s1)
        lhu $v1, 4($s1)
        lhu $a1, 2($s1)
        addu $a0, $v0, $v1
        addiu $a0, $a0, -1
        sll $a0, $a0, 16
        lhu $v0, 6($s1)
        sra $a0, $a0, 16
        addu $a1, $a1, $v0
        addiu $a1, $a1, -1
        sll $a1, $a1, 16
        jal 0x80123770
        sra $a1, $a1, 16
L_80123154:
        sw $v0, 8($s0)
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Drawing-offset primitive.
        .org 0xb8
func_8012316C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        move $s0, $a0
        sw $ra, 20($sp)
        li $v0, 2
        sb $v0, 3($a0)
        lh $a0, 0($a1)
        lh $a1, 2($a1)
        jal 0x80123808
        nop
L_80123194:
        sw $v0, 4($s0)
        sw $zero, 8($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Mask-bit primitive: test (bit 1) and force (bit 0).
        .org 0xf8
func_801231AC:
        li $v0, 2
        sb $v0, 3($a0)
        beq $a1, $zero, L_801231C0
        lui $v0, 0xe600
L_801231BC:
        ori $v0, $v0, 2
L_801231C0:
        sltu $t0, $zero, $a2
        or $v0, $v0, $t0
        sw $v0, 4($a0)
        jr $ra
        sw $zero, 8($a0)
# Mask-bit primitive with the force bit only.
        .org 0x120
func_801231D4:
        li $v0, 2
        beq $a1, $zero, L_801231EC
        sb $v0, 3($a0)
L_801231E0:
        lui $v0, 0xe600
        b L_801231F0
        ori $v0, $v0, 1
L_801231EC:
        lui $v0, 0xe600
L_801231F0:
        sw $v0, 4($a0)
        jr $ra
        sw $zero, 8($a0)
# Draw-mode primitive, with the texture window behind it.
        .org 0x148
func_801231FC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a0
        sw $s1, 20($sp)
        lw $s1, 48($sp)
        sw $ra, 24($sp)
        li $v0, 2
        sb $v0, 3($a0)
        move $a0, $a1
        move $a1, $a2
        jal 0x801236B8
        andi $a2, $a3, 0xffff
L_8012322C:
        sw $v0, 4($s0)
        jal 0x80123824
        move $a0, $s1
L_80123238:
        sw $v0, 8($s0)
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
