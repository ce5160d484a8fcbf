        .set noreorder
        .set noat
        .text
# The image and image-pack uploads, 0x800E3D9C-0x800E3E97; linked at 0x800E3D9C.
first:
        .org 0x0
func_800E3D9C:
        addiu $sp, $sp, -24
        lw $v1, 0($a0)
        addiu $v0, $zero, 0x10
        sw $ra, 20($sp)
        bne $v1, $v0, L_800E3DF8
        sw $s0, 16($sp)
        lui $s0, 0x1F80
        addiu $a0, $a0, 4
        jal 0x8011402C
        addu $a1, $s0, $zero
        lui $a0, 0x1F80
        lw $a1, 12($s0)
        jal 0x801225D4
        ori $a0, $a0, 4
        lw $v0, 0($s0)
        nop
        andi $v0, $v0, 8
        beq $v0, $zero, L_800E3DF8
        nop
        lui $a0, 0x1F80
        lw $a1, 24($s0)
        jal 0x801225D4
        ori $a0, $a0, 16
L_800E3DF8:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x6C
func_800E3E08:
        addiu $sp, $sp, -40
        sw $s3, 28($sp)
        lw $s3, 0($a0)
        sw $s1, 20($sp)
        addiu $s1, $a0, 4
        sw $ra, 32($sp)
        sw $s2, 24($sp)
        blez $s3, L_800E3E40
        sw $s0, 16($sp)
        addu $v0, $zero, $zero
L_800E3E30:
        addiu $v0, $v0, 1
        slt $v1, $v0, $s3
        bne $v1, $zero, L_800E3E30
        addiu $s1, $s1, 4
L_800E3E40:
        blez $s3, L_800E3E7C
        nop
        sll $v0, $s3, 2
        subu $s2, $s1, $v0
        addu $s0, $zero, $zero
L_800E3E54:
        jal 0x800E3D9C
        addu $a0, $s1, $zero
        lw $v0, 0($s2)
        addiu $s0, $s0, 1
        srl $v0, $v0, 2
        sll $v0, $v0, 2
        addu $s1, $s1, $v0
        slt $v0, $s0, $s3
        bne $v0, $zero, L_800E3E54
        addiu $s2, $s2, 4
L_800E3E7C:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
