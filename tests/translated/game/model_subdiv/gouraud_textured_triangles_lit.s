# The renderers of translated/game/model_subdiv/gouraud_textured_triangles_lit.cpp as it reads them; linked at 0x8011BEAC.
        .set noreorder
        .set noat
        .text
first:
L8011BEAC:
    addiu $sp, $sp, -120
    sw $s5, 100($sp)
    lw $s5, 148($sp)
    sw $s6, 104($sp)
    addu $s6, $a1, $zero
    sw $s7, 108($sp)
    addu $s7, $a2, $zero
    sw $fp, 112($sp)
    addu $fp, $a3, $zero
    sw $s4, 96($sp)
    addu $s4, $zero, $zero
    sw $ra, 116($sp)
    sw $s3, 92($sp)
    addiu $s3, $s5, 24
    sw $s2, 88($sp)
    addiu $s2, $s5, 48
    sw $s1, 84($sp)
    addiu $s1, $s5, 72
    sw $s0, 80($sp)
    lui $t0, 0x3480
    ori $t0, $t0, 0x8080
    sw $t0, 64($sp)
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    addiu $v0, $s5, 96
    lw $v1, 136($sp)
    nop
    beq $v1, $zero, L8011C0EC
    sw $v0, 76($sp)
L8011BF24:
    addiu $s0, $a0, 12
L8011BF28:
    lhu $v0, 6($s0)
    lhu $v1, 10($s0)
    lhu $t2, 14($s0)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $t2, $t2, 3
    addu $v0, $s6, $v0
    addu $v1, $s6, $v1
    addu $t2, $s6, $t2
    lwl $t0, 3($v0)
    lwr $t0, 0($v0)
    lwl $t1, 7($v0)
    lwr $t1, 4($v0)
    swl $t0, 3($s3)
    swr $t0, 0($s3)
    swl $t1, 7($s3)
    swr $t1, 4($s3)
    lwl $t0, 3($v1)
    lwr $t0, 0($v1)
    lwl $t1, 7($v1)
    lwr $t1, 4($v1)
    swl $t0, 3($s2)
    swr $t0, 0($s2)
    swl $t1, 7($s2)
    swr $t1, 4($s2)
    lwl $t0, 3($t2)
    lwr $t0, 0($t2)
    lwl $t1, 7($t2)
    lwr $t1, 4($t2)
    swl $t0, 3($s1)
    swr $t0, 0($s1)
    swl $t1, 7($s1)
    swr $t1, 4($s1)
    lhu $a3, 4($s0)
    lhu $t3, 8($s0)
    lhu $t4, 12($s0)
    nop
    sll $a3, $a3, 3
    sll $t3, $t3, 3
    sll $t4, $t4, 3
    addu $a3, $s7, $a3
    addu $t3, $s7, $t3
    addu $t4, $s7, $t4
    sw $t3, 16($sp)
    sw $t4, 20($sp)
    addiu $t0, $sp, 64
    sw $t0, 24($sp)
    addiu $t0, $s3, 16
    sw $t0, 28($sp)
    addiu $t0, $s2, 16
    sw $t0, 32($sp)
    addiu $t0, $s1, 16
    sw $t0, 36($sp)
    addiu $t0, $s3, 12
    sw $t0, 40($sp)
    addiu $t0, $s2, 12
    sw $t0, 44($sp)
    addiu $t0, $s1, 12
    sw $t0, 48($sp)
    addiu $t0, $sp, 68
    sw $t0, 52($sp)
    addiu $t0, $sp, 72
    sw $t0, 56($sp)
    addu $a0, $s3, $zero
    addu $a1, $s2, $zero
    jal 0x8011A14C
    addu $a2, $s1, $zero
L8011C034:
    blez $v0, L8011C0D8
    addiu $a0, $s3, 20
L8011C03C:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011C048:
    lw $t6, 144($sp)
    lw $t1, 140($sp)
    lhu $v0, 68($sp)
    lw $v1, 8($t6)
    lw $t0, 4($t6)
    nop
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t1
    sll $v0, $v0, 2
    addu $v0, $t0, $v0
    sw $v0, 20($s5)
    lui $t2, 0x801B
    lw $t2, -0x3244($t2)
    lbu $v1, -9($s0)
    sll $t2, $t2, 1
    or $v1, $v1, $t2
    sb $v1, 19($s5)
    lhu $t3, -6($s0)
    lhu $t4, -2($s0)
    nop
    sh $t3, 12($s5)
    sh $t4, 14($s5)
    lw $t3, -8($s0)
    lw $t4, -4($s0)
    lw $t5, 0($s0)
    sw $t3, 8($s3)
    sw $t4, 8($s2)
    sw $t5, 8($s1)
    addu $a0, $fp, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 76($sp)
    nop
    jal 0x8010E6D4
    nop
L8011C0D4:
    addu $fp, $v0, $zero
L8011C0D8:
    lw $v1, 136($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $v1
    bne $v0, $zero, L8011BF28
    addiu $s0, $s0, 28
L8011C0EC:
    addu $v0, $fp, $zero
    lw $ra, 116($sp)
    lw $fp, 112($sp)
    lw $s7, 108($sp)
    lw $s6, 104($sp)
    lw $s5, 100($sp)
    lw $s4, 96($sp)
    lw $s3, 92($sp)
    lw $s2, 88($sp)
    lw $s1, 84($sp)
    lw $s0, 80($sp)
    jr $ra
    addiu $sp, $sp, 120
    .org 0x280
L8011C12C:
    addiu $sp, $sp, -120
    sw $s5, 100($sp)
    lw $s5, 148($sp)
    sw $s6, 104($sp)
    addu $s6, $a1, $zero
    sw $s7, 108($sp)
    addu $s7, $a2, $zero
    sw $fp, 112($sp)
    addu $fp, $a3, $zero
    sw $s4, 96($sp)
    addu $s4, $zero, $zero
    sw $ra, 116($sp)
    sw $s3, 92($sp)
    addiu $s3, $s5, 24
    sw $s2, 88($sp)
    addiu $s2, $s5, 48
    sw $s1, 84($sp)
    addiu $s1, $s5, 72
    sw $s0, 80($sp)
    lui $t0, 0x3480
    ori $t0, $t0, 0x8080
    sw $t0, 64($sp)
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    addiu $v0, $s5, 96
    lw $v1, 136($sp)
    nop
    beq $v1, $zero, L8011C36C
    sw $v0, 76($sp)
L8011C1A4:
    addiu $s0, $a0, 12
L8011C1A8:
    lhu $v0, 6($s0)
    lhu $v1, 10($s0)
    lhu $t2, 14($s0)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $t2, $t2, 3
    addu $v0, $s6, $v0
    addu $v1, $s6, $v1
    addu $t2, $s6, $t2
    lwl $t0, 3($v0)
    lwr $t0, 0($v0)
    lwl $t1, 7($v0)
    lwr $t1, 4($v0)
    swl $t0, 3($s3)
    swr $t0, 0($s3)
    swl $t1, 7($s3)
    swr $t1, 4($s3)
    lwl $t0, 3($v1)
    lwr $t0, 0($v1)
    lwl $t1, 7($v1)
    lwr $t1, 4($v1)
    swl $t0, 3($s2)
    swr $t0, 0($s2)
    swl $t1, 7($s2)
    swr $t1, 4($s2)
    lwl $t0, 3($t2)
    lwr $t0, 0($t2)
    lwl $t1, 7($t2)
    lwr $t1, 4($t2)
    swl $t0, 3($s1)
    swr $t0, 0($s1)
    swl $t1, 7($s1)
    swr $t1, 4($s1)
    lhu $a3, 4($s0)
    lhu $t3, 8($s0)
    lhu $t4, 12($s0)
    nop
    sll $a3, $a3, 3
    sll $t3, $t3, 3
    sll $t4, $t4, 3
    addu $a3, $s7, $a3
    addu $t3, $s7, $t3
    addu $t4, $s7, $t4
    sw $t3, 16($sp)
    sw $t4, 20($sp)
    addiu $t0, $sp, 64
    sw $t0, 24($sp)
    addiu $t0, $s3, 16
    sw $t0, 28($sp)
    addiu $t0, $s2, 16
    sw $t0, 32($sp)
    addiu $t0, $s1, 16
    sw $t0, 36($sp)
    addiu $t0, $s3, 12
    sw $t0, 40($sp)
    addiu $t0, $s2, 12
    sw $t0, 44($sp)
    addiu $t0, $s1, 12
    sw $t0, 48($sp)
    addiu $t0, $sp, 68
    sw $t0, 52($sp)
    addiu $t0, $sp, 72
    sw $t0, 56($sp)
    addu $a0, $s3, $zero
    addu $a1, $s2, $zero
    jal 0x8011B9AC
    addu $a2, $s1, $zero
L8011C2B4:
    blez $v0, L8011C358
    addiu $a0, $s3, 20
L8011C2BC:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011C2C8:
    lw $t6, 144($sp)
    lw $t1, 140($sp)
    lhu $v0, 68($sp)
    lw $v1, 8($t6)
    lw $t0, 4($t6)
    nop
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t1
    sll $v0, $v0, 2
    addu $v0, $t0, $v0
    sw $v0, 20($s5)
    lui $t2, 0x801B
    lw $t2, -0x3244($t2)
    lbu $v1, -9($s0)
    sll $t2, $t2, 1
    or $v1, $v1, $t2
    sb $v1, 19($s5)
    lhu $t3, -6($s0)
    lhu $t4, -2($s0)
    nop
    sh $t3, 12($s5)
    sh $t4, 14($s5)
    lw $t3, -8($s0)
    lw $t4, -4($s0)
    lw $t5, 0($s0)
    sw $t3, 8($s3)
    sw $t4, 8($s2)
    sw $t5, 8($s1)
    addu $a0, $fp, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 76($sp)
    nop
    jal 0x8010E6D4
    nop
L8011C354:
    addu $fp, $v0, $zero
L8011C358:
    lw $v1, 136($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $v1
    bne $v0, $zero, L8011C1A8
    addiu $s0, $s0, 28
L8011C36C:
    addu $v0, $fp, $zero
    lw $ra, 116($sp)
    lw $fp, 112($sp)
    lw $s7, 108($sp)
    lw $s6, 104($sp)
    lw $s5, 100($sp)
    lw $s4, 96($sp)
    lw $s3, 92($sp)
    lw $s2, 88($sp)
    lw $s1, 84($sp)
    lw $s0, 80($sp)
    jr $ra
    addiu $sp, $sp, 120
