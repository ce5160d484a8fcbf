        .set noreorder
        .set noat
        .text
# Default drawing environment for a screen rectangle; drawing into the
# displayed area is allowed while the height fits the video mode.
        .org 0x0
func_8012143C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        move $s0, $a0
        sw $s1, 20($sp)
        move $s1, $a1
        sw $s2, 24($sp)
        move $s2, $a2
        sw $s3, 28($sp)
        move $s3, $a3
        sw $s4, 32($sp)
        sw $ra, 36($sp)
        jal 0x80106D90
        lw $s4, 56($sp)
L_80121470:
        sh $s1, 0($s0)
        sh $s2, 2($s0)
        sh $s3, 4($s0)
        sh $s4, 6($s0)
        sh $s1, 8($s0)
        sh $s2, 10($s0)
        li $v1, 10
        sh $v1, 20($s0)
        li $v1, 1
        sb $zero, 24($s0)
        sb $zero, 25($s0)
        sb $zero, 26($s0)
        beq $v0, $zero, L_801214B0
        sb $v1, 22($s0)
L_801214A8:
        b L_801214B4
        slti $v0, $s4, 289
L_801214B0:
        slti $v0, $s4, 257
L_801214B4:
        sb $v0, 23($s0)
        sb $zero, 27($s0)
        sh $zero, 12($s0)
        sh $zero, 14($s0)
        sh $zero, 16($s0)
        sh $zero, 18($s0)
        move $v0, $s0
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Default display environment: the display area, all else 0.
        .org 0xb4
func_801214F0:
        lw $v0, 16($sp)
        sh $a1, 0($a0)
        sh $a2, 2($a0)
        sh $a3, 4($a0)
        sh $v0, 6($a0)
        sh $zero, 8($a0)
        sh $zero, 10($a0)
        sh $zero, 12($a0)
        sh $zero, 14($a0)
        sb $zero, 16($a0)
        sb $zero, 17($a0)
        sb $zero, 18($a0)
        sb $zero, 19($a0)
        jr $ra
        move $v0, $a0
