        .set noreorder
        .set noat
        .text
# The whole-file, image-pack and model-block loads, 0x800F733C-0x800F75E3;
# linked at 0x800F733C.
func_800F733C:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        sw $s0, 16($sp)
        sll $v0, $a0, 2
        lui $at, 0x8018
        addu $at, $at, $v0
        lw $a0, 0x4858($at)
        sll $v0, $s1, 2
        lui $at, 0x8018
        addu $at, $at, $v0
        lw $v1, 0x4890($at)
        sw $ra, 24($sp)
        addiu $v0, $v1, 2047
        bgez $v0, L_800F7384
        sra $s0, $v0, 11
        addiu $v0, $v1, 4094
        sra $s0, $v0, 11
L_800F7384:
        addu $a1, $s0, $zero
        lui $a2, 0x800D
        addiu $a2, $a2, -0x1FF0
        jal 0x800F70AC
        nop
L_800F7398:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F73B8
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7398
        nop
L_800F73B8:
        bne $s1, $zero, L_800F73C8
        nop
        jal 0x800F53D8
        nop
L_800F73C8:
        addu $v0, $s0, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_800F73E0:
        addiu $sp, $sp, -40
        sw $s4, 32($sp)
        addiu $s4, $zero, 7
        sw $s3, 28($sp)
        addu $s3, $zero, $zero
        sw $s2, 24($sp)
        addu $s2, $zero, $zero
        sw $s1, 20($sp)
        lui $s1, 0x8013
        addiu $s1, $s1, 0x0C2C
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $ra, 36($sp)
L_800F7414:
        lui $v0, 0x8018
        lw $v0, 0x4860($v0)
        lhu $a0, 0($s1)
        lhu $a1, 2($s1)
        addu $a2, $s0, $zero
        addu $a0, $v0, $a0
        jal 0x800F70AC
        nop
L_800F7434:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F7454
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7434
        nop
L_800F7454:
        addu $a0, $s0, $zero
        jal 0x800E3E08
        nop
        lw $v1, 4($s1)
        nop
        slt $v0, $v1, $s3
        bne $v0, $zero, L_800F7478
        addiu $s2, $s2, 1
        addu $s3, $v1, $zero
L_800F7478:
        slt $v0, $s2, $s4
        bne $v0, $zero, L_800F7414
        addiu $s1, $s1, 8
        addu $v0, $s3, $zero
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
func_800F74A8:
        addiu $sp, $sp, -56
        sw $a0, 56($sp)
        sw $a1, 60($sp)
        sw $fp, 48($sp)
        addu $fp, $a2, $zero
        sw $s7, 44($sp)
        sw $s6, 40($sp)
        sw $s5, 36($sp)
        sw $s4, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        sw $ra, 52($sp)
        addu $s0, $zero, $zero
        addu $s1, $zero, $zero
        lui $s3, 0x8013
        addiu $s3, $s3, 0x0C64
        addiu $s4, $zero, 7
L_800F74F4:
        lw $v0, 56($sp)
        nop
        addu $s5, $v0, $s0
        lui $v0, 0x8018
        lw $v0, 0x4860($v0)
        lhu $a0, 0($s3)
        lhu $a1, 2($s3)
        addu $a2, $s5, $zero
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F751C:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F753C
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F751C
        nop
L_800F753C:
        addiu $a0, $s5, 4
        jal 0x8011353C
        nop
        lw $s6, 8($s5)
        nop
        beq $s6, $zero, L_800F7594
        addu $s7, $zero, $zero
L_800F7558:
        slt $v0, $s1, $fp
        beq $v0, $zero, L_800F7594
        nop
        sll $v0, $s1, 4
        lw $a1, 60($sp)
        addiu $a0, $s5, 12
        addu $a1, $a1, $v0
        addu $a2, $s7, $zero
        jal 0x8011639C
        nop
        addiu $s1, $s1, 1
        addiu $s7, $s7, 1
        sltu $v0, $s7, $s6
        bne $v0, $zero, L_800F7558
        nop
L_800F7594:
        lw $v0, 4($s3)
        nop
        addu $s0, $s0, $v0
        addiu $s4, $s4, 1
        slti $v0, $s4, 15
        bne $v0, $zero, L_800F74F4
        addiu $s3, $s3, 8
        addu $v0, $s0, $zero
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
