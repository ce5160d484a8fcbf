# The renderers of translated/game/model_subdiv/flat_textured_quads_unlit.cpp as it reads them; linked at 0x8011D6BC.
        .set noreorder
        .set noat
        .text
first:
L8011D6BC:
    addiu $sp, $sp, -112
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a3, $zero
    sw $s1, 76($sp)
    lw $s1, 140($sp)
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s5, 92($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s0, 72($sp)
    lui $t0, 0x2C80
    ori $t0, $t0, 0x8080
    sw $t0, 60($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 64($sp)
    lw $v0, 128($sp)
    nop
    beq $v0, $zero, L8011D904
    addu $s7, $zero, $zero
L8011D738:
    addiu $s0, $a0, 16
L8011D73C:
    lhu $v0, 6($s0)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 8($s0)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 10($s0)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 12($s0)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $t0, 7($s2)
    swr $t0, 4($s2)
    addiu $v0, $s5, 16
    sw $v0, 16($sp)
    addiu $v0, $s4, 16
    sw $v0, 20($sp)
    addiu $v0, $s3, 16
    sw $v0, 24($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011D838:
    blez $v0, L8011D8F0
    addiu $a0, $s5, 20
L8011D840:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011D850:
    lw $t2, 60($sp)
    lw $t0, 136($sp)
    sw $t2, 16($s1)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t3, 132($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t3
    lui $t1, 0x801B
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lbu $t1, -0x3244($t1)
    sw $v1, 20($s1)
    lbu $v1, -13($s0)
    sll $t1, $t1, 1
    or $v1, $v1, $t1
    sb $v1, 19($s1)
    lhu $v0, -10($s0)
    lhu $v1, -6($s0)
    sh $v0, 12($s1)
    sh $v1, 14($s1)
    lw $v0, -12($s0)
    nop
    sw $v0, 8($s5)
    lw $v0, -8($s0)
    nop
    sw $v0, 8($s4)
    lw $v0, -4($s0)
    nop
    sw $v0, 8($s3)
    lw $v0, 0($s0)
    nop
    sw $v0, 8($s2)
    lw $a3, 64($sp)
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    jal 0x8010EFF4
    addu $a2, $zero, $zero
L8011D8EC:
    addu $fp, $v0, $zero
L8011D8F0:
    lw $v1, 128($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011D73C
    addiu $s0, $s0, 32
L8011D904:
    addu $v0, $fp, $zero
    lw $ra, 108($sp)
    lw $fp, 104($sp)
    lw $s7, 100($sp)
    lw $s6, 96($sp)
    lw $s5, 92($sp)
    lw $s4, 88($sp)
    lw $s3, 84($sp)
    lw $s2, 80($sp)
    lw $s1, 76($sp)
    lw $s0, 72($sp)
    jr $ra
    addiu $sp, $sp, 112
    .org 0x280
L8011D93C:
    addiu $sp, $sp, -112
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a2, $zero
    sw $s1, 76($sp)
    lw $s1, 136($sp)
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s5, 92($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s0, 72($sp)
    sw $a3, 60($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 64($sp)
    lw $v0, 60($sp)
    nop
    beq $v0, $zero, L8011DB88
    addu $s7, $zero, $zero
L8011D9B0:
    addiu $s0, $a0, 16
L8011D9B4:
    lhu $v0, 8($s0)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 10($s0)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 12($s0)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 14($s0)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $t0, 7($s2)
    swr $t0, 4($s2)
    addiu $v0, $s5, 16
    sw $v0, 16($sp)
    addiu $v0, $s4, 16
    sw $v0, 20($sp)
    addiu $v0, $s3, 16
    sw $v0, 24($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011DAB0:
    blez $v0, L8011DB74
    addiu $a0, $s5, 20
L8011DAB8:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011DAC8:
    lw $t0, 132($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t3, 128($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t3
    lw $t0, 132($sp)
    lui $t1, 0x801B
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lbu $t1, -0x3244($t1)
    sw $v1, 20($s1)
    lw $t2, 4($s0)
    nop
    sw $t2, 16($s1)
    lbu $v1, -13($s0)
    sll $t1, $t1, 1
    andi $v1, $v1, 0xFE
    or $v1, $v1, $t1
    sb $v1, 19($s1)
    lhu $v0, -10($s0)
    lhu $v1, -6($s0)
    sh $v0, 12($s1)
    sh $v1, 14($s1)
    lw $v0, -12($s0)
    nop
    sw $v0, 8($s5)
    lw $v0, -8($s0)
    nop
    sw $v0, 8($s4)
    lw $v0, -4($s0)
    nop
    sw $v0, 8($s3)
    lw $v0, 0($s0)
    nop
    sw $v0, 8($s2)
    lw $a3, 64($sp)
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    jal 0x8010EFF4
    addu $a2, $zero, $zero
L8011DB70:
    addu $fp, $v0, $zero
L8011DB74:
    lw $v1, 60($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011D9B4
    addiu $s0, $s0, 32
L8011DB88:
    addu $v0, $fp, $zero
    lw $ra, 108($sp)
    lw $fp, 104($sp)
    lw $s7, 100($sp)
    lw $s6, 96($sp)
    lw $s5, 92($sp)
    lw $s4, 88($sp)
    lw $s3, 84($sp)
    lw $s2, 80($sp)
    lw $s1, 76($sp)
    lw $s0, 72($sp)
    jr $ra
    addiu $sp, $sp, 112
