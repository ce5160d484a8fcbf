# The renderers of translated/game/model_subdiv/gouraud_triangles_lit.cpp as it reads them; linked at 0x8011B52C.
        .set noreorder
        .set noat
        .text
first:
L8011B52C:
    addiu $sp, $sp, -120
    sw $s5, 100($sp)
    lw $s5, 148($sp)
    sw $s7, 108($sp)
    addu $s7, $a0, $zero
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s6, 104($sp)
    addu $s6, $a3, $zero
    sw $ra, 116($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a2, 72($sp)
    addiu $s3, $s5, 24
    addiu $s2, $s5, 48
    addiu $s1, $s5, 72
    addiu $t0, $s5, 96
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    sw $t0, 76($sp)
    lw $t0, 136($sp)
    nop
    beq $t0, $zero, L8011B738
    addu $s4, $zero, $zero
L8011B59C:
    addiu $s0, $a0, 3
L8011B5A0:
    lhu $v0, 7($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a0, 7($s3)
    swr $a0, 4($s3)
    lhu $v0, 11($s0)
    addu $a0, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a1, 7($v0)
    lwr $a1, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $a1, 7($s2)
    swr $a1, 4($s2)
    lhu $v0, 15($s0)
    addu $a1, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a2, 7($v0)
    lwr $a2, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $a2, 7($s1)
    swr $a2, 4($s1)
    addu $a2, $s1, $zero
    lhu $a3, 5($s0)
    lhu $v0, 9($s0)
    lw $t0, 72($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $t0
    sll $v0, $v0, 3
    addu $v0, $v0, $t0
    sw $v0, 16($sp)
    lhu $v1, 13($s0)
    addiu $v0, $s7, 4
    sw $v0, 24($sp)
    addiu $v0, $s3, 16
    sw $v0, 28($sp)
    addiu $v0, $s2, 16
    sw $v0, 32($sp)
    addiu $v0, $s1, 16
    sw $v0, 36($sp)
    addiu $v0, $s3, 12
    sw $v0, 40($sp)
    addiu $v0, $s2, 12
    sw $v0, 44($sp)
    addiu $v0, $s1, 12
    sw $v0, 48($sp)
    addiu $v0, $sp, 64
    sw $v0, 52($sp)
    addiu $v0, $sp, 68
    sw $v0, 56($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $t0
    jal 0x8011A14C
    sw $v1, 20($sp)
L8011B6B0:
    blez $v0, L8011B720
    addiu $a0, $s3, 20
L8011B6B8:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011B6C4:
    addu $a0, $s6, $zero
    addu $a1, $s5, $zero
    lw $t0, 144($sp)
    lhu $v0, 64($sp)
    lw $v1, 8($t0)
    lw $t0, 140($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 144($sp)
    lw $a3, 76($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s5)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010E2C4
    sb $v1, 19($s5)
L8011B71C:
    addu $s6, $v0, $zero
L8011B720:
    addiu $s0, $s0, 20
    lw $t0, 136($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $t0
    bne $v0, $zero, L8011B5A0
    addiu $s7, $s7, 20
L8011B738:
    addu $v0, $s6, $zero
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
L8011B76C:
    addiu $sp, $sp, -120
    sw $s5, 100($sp)
    lw $s5, 148($sp)
    sw $s7, 108($sp)
    addu $s7, $a0, $zero
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s6, 104($sp)
    addu $s6, $a3, $zero
    sw $ra, 116($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a2, 72($sp)
    addiu $s3, $s5, 24
    addiu $s2, $s5, 48
    addiu $s1, $s5, 72
    addiu $t0, $s5, 96
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    sw $t0, 76($sp)
    lw $t0, 136($sp)
    nop
    beq $t0, $zero, L8011B978
    addu $s4, $zero, $zero
L8011B7DC:
    addiu $s0, $a0, 3
L8011B7E0:
    lhu $v0, 7($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a0, 7($s3)
    swr $a0, 4($s3)
    lhu $v0, 11($s0)
    addu $a0, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a1, 7($v0)
    lwr $a1, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $a1, 7($s2)
    swr $a1, 4($s2)
    lhu $v0, 15($s0)
    addu $a1, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a2, 7($v0)
    lwr $a2, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $a2, 7($s1)
    swr $a2, 4($s1)
    addu $a2, $s1, $zero
    lhu $a3, 5($s0)
    lhu $v0, 9($s0)
    lw $t0, 72($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $t0
    sll $v0, $v0, 3
    addu $v0, $v0, $t0
    sw $v0, 16($sp)
    lhu $v1, 13($s0)
    addiu $v0, $s7, 4
    sw $v0, 24($sp)
    addiu $v0, $s3, 16
    sw $v0, 28($sp)
    addiu $v0, $s2, 16
    sw $v0, 32($sp)
    addiu $v0, $s1, 16
    sw $v0, 36($sp)
    addiu $v0, $s3, 12
    sw $v0, 40($sp)
    addiu $v0, $s2, 12
    sw $v0, 44($sp)
    addiu $v0, $s1, 12
    sw $v0, 48($sp)
    addiu $v0, $sp, 64
    sw $v0, 52($sp)
    addiu $v0, $sp, 68
    sw $v0, 56($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $t0
    jal 0x8011B9AC
    sw $v1, 20($sp)
L8011B8F0:
    blez $v0, L8011B960
    addiu $a0, $s3, 20
L8011B8F8:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011B904:
    addu $a0, $s6, $zero
    addu $a1, $s5, $zero
    lw $t0, 144($sp)
    lhu $v0, 64($sp)
    lw $v1, 8($t0)
    lw $t0, 140($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 144($sp)
    lw $a3, 76($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s5)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010E2C4
    sb $v1, 19($s5)
L8011B95C:
    addu $s6, $v0, $zero
L8011B960:
    addiu $s0, $s0, 20
    lw $t0, 136($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $t0
    bne $v0, $zero, L8011B7E0
    addiu $s7, $s7, 20
L8011B978:
    addu $v0, $s6, $zero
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
