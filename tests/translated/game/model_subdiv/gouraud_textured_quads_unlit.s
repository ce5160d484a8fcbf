# The renderers of translated/game/model_subdiv/gouraud_textured_quads_unlit.cpp as it reads them; linked at 0x8011EBDC.
        .set noreorder
        .set noat
        .text
first:
L8011EBDC:
    addiu $sp, $sp, -112
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $s7, 100($sp)
    lui $s7, 0x3C80
    ori $s7, $s7, 0x8080
    sw $s5, 92($sp)
    lw $s5, 140($sp)
    sw $ra, 108($sp)
    sw $fp, 104($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s1, 76($sp)
    sw $s0, 72($sp)
    sw $a3, 60($sp)
    addiu $s4, $s5, 24
    addiu $s3, $s5, 48
    addiu $s2, $s5, 72
    addiu $s1, $s5, 96
    sw $s4, 240($s5)
    sw $s3, 244($s5)
    sw $s2, 248($s5)
    sw $s1, 252($s5)
    addiu $t0, $s5, 120
    sw $t0, 64($sp)
    lw $v0, 128($sp)
    nop
    beq $v0, $zero, L8011EE2C
    addu $fp, $zero, $zero
L8011EC54:
    addiu $s0, $a0, 16
L8011EC58:
    lhu $v0, 6($s0)
    addu $a0, $s4, $zero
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
    addu $a1, $s3, $zero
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
    addu $a2, $s2, $zero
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
    lhu $v0, 18($s0)
    addu $a3, $s1, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $t0, 7($s1)
    swr $t0, 4($s1)
    addiu $v0, $s4, 16
    sw $v0, 16($sp)
    addiu $v0, $s3, 16
    sw $v0, 20($sp)
    addiu $v0, $s2, 16
    sw $v0, 24($sp)
    addiu $v0, $s1, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011ED54:
    blez $v0, L8011EE18
    addiu $a0, $s4, 20
L8011ED5C:
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011ED6C:
    lw $t0, 136($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 132($sp)
    lw $t0, 136($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    sw $v1, 20($s5)
    lbu $v1, -13($s0)
    lui $t1, 0x801B
    lbu $t1, -0x3244($t1)
    nop
    sll $t1, $t1, 1
    or $v1, $v1, $t1
    sb $v1, 19($s5)
    lhu $v0, -10($s0)
    lhu $v1, -6($s0)
    sh $v0, 12($s5)
    sh $v1, 14($s5)
    sw $s7, 12($s4)
    sw $s7, 12($s3)
    sw $s7, 12($s2)
    sw $s7, 12($s1)
    lw $v0, -12($s0)
    nop
    sw $v0, 8($s4)
    lw $v0, -8($s0)
    nop
    sw $v0, 8($s3)
    lw $v0, -4($s0)
    nop
    sw $v0, 8($s2)
    lw $t2, 0($s0)
    lw $a0, 60($sp)
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 64($sp)
    jal 0x8010FA64
    sw $t2, 8($s1)
L8011EE14:
    sw $v0, 60($sp)
L8011EE18:
    lw $v1, 128($sp)
    addiu $fp, $fp, 1
    sltu $v0, $fp, $v1
    bne $v0, $zero, L8011EC58
    addiu $s0, $s0, 36
L8011EE2C:
    lw $v0, 60($sp)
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
    .org 0x290
L8011EE6C:
    addiu $sp, $sp, -112
    sw $s5, 92($sp)
    lw $s5, 136($sp)
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a2, $zero
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s1, 76($sp)
    sw $s0, 72($sp)
    sw $a3, 60($sp)
    addiu $s4, $s5, 24
    addiu $s3, $s5, 48
    addiu $s2, $s5, 72
    addiu $s1, $s5, 96
    sw $s4, 240($s5)
    sw $s3, 244($s5)
    sw $s2, 248($s5)
    sw $s1, 252($s5)
    addiu $t0, $s5, 120
    sw $t0, 64($sp)
    lw $v0, 60($sp)
    nop
    beq $v0, $zero, L8011F0DC
    addu $s7, $zero, $zero
L8011EEE0:
    addiu $s0, $a0, 16
L8011EEE4:
    lhu $v0, 20($s0)
    addu $a0, $s4, $zero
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
    lhu $v0, 22($s0)
    addu $a1, $s3, $zero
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
    lhu $v0, 24($s0)
    addu $a2, $s2, $zero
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
    lhu $v0, 26($s0)
    addu $a3, $s1, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $t0, 7($s1)
    swr $t0, 4($s1)
    addiu $v0, $s4, 16
    sw $v0, 16($sp)
    addiu $v0, $s3, 16
    sw $v0, 20($sp)
    addiu $v0, $s2, 16
    sw $v0, 24($sp)
    addiu $v0, $s1, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011EFE0:
    blez $v0, L8011F0C8
    addiu $a0, $s4, 20
L8011EFE8:
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011EFF8:
    lw $t0, 132($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 128($sp)
    lw $t0, 132($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    sw $v1, 20($s5)
    lbu $v1, -13($s0)
    lui $t1, 0x801B
    lbu $t1, -0x3244($t1)
    nop
    sll $t1, $t1, 1
    andi $v1, $v1, 0xFE
    or $v1, $v1, $t1
    sb $v1, 19($s5)
    lhu $v0, -10($s0)
    lhu $v1, -6($s0)
    sh $v0, 12($s5)
    sh $v1, 14($s5)
    lw $t1, 4($s0)
    nop
    sw $t1, 12($s4)
    lw $t1, 8($s0)
    nop
    sw $t1, 12($s3)
    lw $t1, 12($s0)
    nop
    sw $t1, 12($s2)
    lw $t1, 16($s0)
    nop
    sw $t1, 12($s1)
    lw $v0, -12($s0)
    nop
    sw $v0, 8($s4)
    lw $v0, -8($s0)
    nop
    sw $v0, 8($s3)
    lw $v0, -4($s0)
    nop
    sw $v0, 8($s2)
    lw $t2, 0($s0)
    addu $a0, $fp, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 64($sp)
    jal 0x8010FA64
    sw $t2, 8($s1)
L8011F0C4:
    addu $fp, $v0, $zero
L8011F0C8:
    lw $v1, 60($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011EEE4
    addiu $s0, $s0, 44
L8011F0DC:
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
