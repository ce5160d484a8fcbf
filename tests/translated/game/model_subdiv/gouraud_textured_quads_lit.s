# The renderers of translated/game/model_subdiv/gouraud_textured_quads_lit.cpp as it reads them; linked at 0x8011E5EC.
        .set noreorder
        .set noat
        .text
first:
L8011E5EC:
    addiu $sp, $sp, -120
    sw $s6, 104($sp)
    addu $s6, $a1, $zero
    sw $s7, 108($sp)
    addu $s7, $a2, $zero
    sw $s5, 100($sp)
    lw $s5, 148($sp)
    sw $ra, 116($sp)
    sw $fp, 112($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a3, 64($sp)
    lui $t0, 0x3C80
    ori $t0, $t0, 0x8080
    sw $t0, 60($sp)
    addiu $s4, $s5, 24
    addiu $s3, $s5, 48
    addiu $s2, $s5, 72
    addiu $s1, $s5, 96
    sw $s4, 240($s5)
    sw $s3, 244($s5)
    sw $s2, 248($s5)
    sw $s1, 252($s5)
    addiu $t0, $s5, 120
    sw $t0, 68($sp)
    lw $v0, 136($sp)
    nop
    beq $v0, $zero, L8011E89C
    addu $fp, $zero, $zero
L8011E66C:
    addiu $t0, $sp, 60
    sw $t0, 72($sp)
    addiu $s0, $a0, 16
L8011E678:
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
L8011E774:
    blez $v0, L8011E888
    addiu $a0, $s4, 20
L8011E77C:
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011E78C:
    lhu $a0, 4($s0)
    lhu $a1, 8($s0)
    lhu $a2, 12($s0)
    lw $a3, 72($sp)
    addiu $v0, $s4, 12
    sw $v0, 16($sp)
    addiu $v0, $s3, 12
    sw $v0, 20($sp)
    addiu $v0, $s2, 12
    sw $v0, 24($sp)
    sll $a0, $a0, 3
    sll $a1, $a1, 3
    sll $a2, $a2, 3
    addu $a0, $a0, $s7
    addu $a1, $a1, $s7
    jal 0x8010BEF0
    addu $a2, $a2, $s7
L8011E7D0:
    lhu $a0, 16($s0)
    lw $a1, 72($sp)
    sll $a0, $a0, 3
    addu $a0, $a0, $s7
    jal 0x8010BED0
    addiu $a2, $s1, 12
L8011E7E8:
    lw $t0, 144($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 140($sp)
    lw $t0, 144($sp)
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
    andi $v1, $v1, 0xFE
    sb $v1, 19($s5)
    lhu $v0, -10($s0)
    lhu $v1, -6($s0)
    sh $v0, 12($s5)
    sh $v1, 14($s5)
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
    lw $a0, 64($sp)
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 68($sp)
    jal 0x8010FA64
    sw $t2, 8($s1)
L8011E884:
    sw $v0, 64($sp)
L8011E888:
    lw $v1, 136($sp)
    addiu $fp, $fp, 1
    sltu $v0, $fp, $v1
    bne $v0, $zero, L8011E678
    addiu $s0, $s0, 36
L8011E89C:
    lw $v0, 64($sp)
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
    .org 0x2F0
L8011E8DC:
    addiu $sp, $sp, -136
    sw $s6, 120($sp)
    addu $s6, $a1, $zero
    sw $s7, 124($sp)
    addu $s7, $a2, $zero
    sw $s5, 116($sp)
    lw $s5, 164($sp)
    sw $ra, 132($sp)
    sw $fp, 128($sp)
    sw $s4, 112($sp)
    sw $s3, 108($sp)
    sw $s2, 104($sp)
    sw $s1, 100($sp)
    sw $s0, 96($sp)
    sw $a3, 80($sp)
    lui $t0, 0x3C80
    ori $t0, $t0, 0x8080
    sw $t0, 64($sp)
    addiu $s4, $s5, 24
    addiu $s3, $s5, 48
    addiu $s2, $s5, 72
    addiu $s1, $s5, 96
    sw $s4, 240($s5)
    sw $s3, 244($s5)
    sw $s2, 248($s5)
    sw $s1, 252($s5)
    addiu $t0, $s5, 120
    sw $t0, 84($sp)
    lw $v0, 152($sp)
    nop
    beq $v0, $zero, L8011EBA4
    addu $fp, $zero, $zero
L8011E95C:
    addiu $t0, $sp, 64
    sw $t0, 92($sp)
    addiu $t1, $sp, 72
    sw $t1, 88($sp)
    addiu $s0, $a0, 16
L8011E970:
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
    lhu $a3, 4($s0)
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
    lhu $v0, 8($s0)
    lhu $v1, 12($s0)
    sll $a3, $a3, 3
    addu $a3, $a3, $s7
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    sw $v0, 16($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $s7
    sw $v1, 20($sp)
    lw $t0, 92($sp)
    nop
    sw $t0, 24($sp)
    addiu $v0, $s4, 16
    sw $v0, 28($sp)
    addiu $v0, $s3, 16
    sw $v0, 32($sp)
    addiu $v0, $s2, 16
    sw $v0, 36($sp)
    addiu $v0, $s4, 12
    sw $v0, 40($sp)
    addiu $v0, $s3, 12
    sw $v0, 44($sp)
    addiu $v0, $s2, 12
    sw $v0, 48($sp)
    addiu $v0, $sp, 68
    sw $v0, 52($sp)
    lw $t1, 88($sp)
    nop
    jal 0x8011B9AC
    sw $t1, 56($sp)
L8011EAAC:
    blez $v0, L8011EB90
    addu $a0, $s1, $zero
L8011EAB4:
    lw $a3, 88($sp)
    addiu $a1, $s1, 16
    jal 0x8010C1BC
    addiu $a2, $sp, 76
L8011EAC4:
    addiu $a0, $s4, 20
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011EAD8:
    lhu $a0, 16($s0)
    lw $a1, 92($sp)
    sll $a0, $a0, 3
    addu $a0, $a0, $s7
    lw $a2, 76($sp)
    jal 0x8010BE64
    addiu $a3, $s1, 12
L8011EAF4:
    lw $t0, 160($sp)
    lhu $v0, 68($sp)
    lw $v1, 8($t0)
    lw $t2, 156($sp)
    lw $t0, 160($sp)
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
    lw $a0, 80($sp)
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 84($sp)
    jal 0x8010FA64
    sw $t2, 8($s1)
L8011EB8C:
    sw $v0, 80($sp)
L8011EB90:
    lw $v1, 152($sp)
    addiu $fp, $fp, 1
    sltu $v0, $fp, $v1
    bne $v0, $zero, L8011E970
    addiu $s0, $s0, 36
L8011EBA4:
    lw $v0, 80($sp)
    lw $ra, 132($sp)
    lw $fp, 128($sp)
    lw $s7, 124($sp)
    lw $s6, 120($sp)
    lw $s5, 116($sp)
    lw $s4, 112($sp)
    lw $s3, 108($sp)
    lw $s2, 104($sp)
    lw $s1, 100($sp)
    lw $s0, 96($sp)
    jr $ra
    addiu $sp, $sp, 136
