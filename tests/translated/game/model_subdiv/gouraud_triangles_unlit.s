# The renderers of translated/game/model_subdiv/gouraud_triangles_unlit.cpp as it reads them; linked at 0x8011BAAC.
        .set noreorder
        .set noat
        .text
first:
L8011BAAC:
    addiu $sp, $sp, -96
    sw $s5, 76($sp)
    lw $s5, 124($sp)
    sw $s6, 80($sp)
    addu $s6, $a3, $zero
    sw $s7, 84($sp)
    addu $s7, $a1, $zero
    sw $fp, 88($sp)
    lw $fp, 120($sp)
    sw $s4, 72($sp)
    addu $s4, $zero, $zero
    sw $ra, 92($sp)
    sw $s3, 68($sp)
    addiu $s3, $s5, 24
    sw $s2, 64($sp)
    addiu $s2, $s5, 48
    sw $s1, 60($sp)
    addiu $s1, $s5, 72
    sw $s0, 56($sp)
    lw $v1, 112($sp)
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    addiu $v0, $s5, 96
    beq $v1, $zero, L8011BC6C
    sw $v0, 52($sp)
L8011BB14:
    addiu $s0, $a0, 4
L8011BB18:
    lhu $v0, 6($s0)
    lhu $v1, 10($s0)
    lhu $t2, 14($s0)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $t2, $t2, 3
    addu $v0, $s7, $v0
    addu $v1, $s7, $v1
    addu $t2, $s7, $t2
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
    addiu $a3, $s3, 16
    addiu $t0, $s2, 16
    sw $t0, 16($sp)
    addiu $t0, $s1, 16
    sw $t0, 20($sp)
    addiu $t0, $sp, 40
    sw $t0, 24($sp)
    addiu $t0, $sp, 44
    sw $t0, 28($sp)
    addiu $t0, $sp, 48
    sw $t0, 32($sp)
    addu $a0, $s3, $zero
    addu $a1, $s2, $zero
    jal 0x8010CD1C
    addu $a2, $s1, $zero
L8011BBD8:
    blez $v0, L8011BC58
    addiu $a0, $s3, 20
L8011BBE0:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011BBEC:
    lw $t1, 116($sp)
    lhu $v0, 44($sp)
    lw $v1, 8($fp)
    lw $t0, 4($fp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t1
    sll $v0, $v0, 2
    addu $v0, $t0, $v0
    sw $v0, 20($s5)
    lui $t2, 0x801B
    lw $t2, -0x3244($t2)
    lbu $v1, -1($s0)
    sll $t2, $t2, 1
    or $v1, $v1, $t2
    sb $v1, 19($s5)
    lw $t3, 0($s0)
    lw $t4, 0($s0)
    sw $t3, 12($s3)
    lw $t5, 0($s0)
    sw $t4, 12($s2)
    addu $a0, $s6, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 52($sp)
    jal 0x8010E2C4
    sw $t5, 12($s1)
L8011BC54:
    addu $s6, $v0, $zero
L8011BC58:
    lw $v1, 112($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $v1
    bne $v0, $zero, L8011BB18
    addiu $s0, $s0, 20
L8011BC6C:
    addu $v0, $s6, $zero
    lw $ra, 92($sp)
    lw $fp, 88($sp)
    lw $s7, 84($sp)
    lw $s6, 80($sp)
    lw $s5, 76($sp)
    lw $s4, 72($sp)
    lw $s3, 68($sp)
    lw $s2, 64($sp)
    lw $s1, 60($sp)
    lw $s0, 56($sp)
    jr $ra
    addiu $sp, $sp, 96
    .org 0x200
L8011BCAC:
    addiu $sp, $sp, -96
    sw $s5, 76($sp)
    lw $s5, 120($sp)
    sw $s6, 80($sp)
    addu $s6, $a2, $zero
    sw $s7, 84($sp)
    addu $s7, $a1, $zero
    sw $fp, 88($sp)
    addu $fp, $a3, $zero
    sw $s4, 72($sp)
    addu $s4, $zero, $zero
    sw $ra, 92($sp)
    sw $s3, 68($sp)
    addiu $s3, $s5, 24
    sw $s2, 64($sp)
    addiu $s2, $s5, 48
    sw $s1, 60($sp)
    addiu $s1, $s5, 72
    sw $s0, 56($sp)
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    addiu $v0, $s5, 96
    beq $a3, $zero, L8011BE70
    sw $v0, 52($sp)
L8011BD10:
    addiu $s0, $a0, 12
L8011BD14:
    lhu $v0, 4($s0)
    lhu $v1, 6($s0)
    lhu $t2, 8($s0)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $t2, $t2, 3
    addu $v0, $s7, $v0
    addu $v1, $s7, $v1
    addu $t2, $s7, $t2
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
    addiu $a3, $s3, 16
    addiu $t0, $s2, 16
    sw $t0, 16($sp)
    addiu $t0, $s1, 16
    sw $t0, 20($sp)
    addiu $t0, $sp, 40
    sw $t0, 24($sp)
    addiu $t0, $sp, 44
    sw $t0, 28($sp)
    addiu $t0, $sp, 48
    sw $t0, 32($sp)
    addu $a0, $s3, $zero
    addu $a1, $s2, $zero
    jal 0x8010CD1C
    addu $a2, $s1, $zero
L8011BDD4:
    blez $v0, L8011BE60
    addiu $a0, $s3, 20
L8011BDDC:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011BDE8:
    lw $t6, 116($sp)
    lw $t1, 112($sp)
    lhu $v0, 44($sp)
    lw $v1, 8($t6)
    lw $t0, 4($t6)
    nop
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t1
    sll $v0, $v0, 2
    addu $v0, $t0, $v0
    nop
    sw $v0, 20($s5)
    lui $t2, 0x801B
    lw $t2, -0x3244($t2)
    lbu $v1, -9($s0)
    sll $t2, $t2, 1
    or $v1, $v1, $t2
    sb $v1, 19($s5)
    lw $t3, -8($s0)
    lw $t4, -4($s0)
    sw $t3, 12($s3)
    lw $t5, 0($s0)
    sw $t4, 12($s2)
    addu $a0, $s6, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 52($sp)
    jal 0x8010E2C4
    sw $t5, 12($s1)
L8011BE5C:
    addu $s6, $v0, $zero
L8011BE60:
    addiu $s4, $s4, 1
    sltu $v0, $s4, $fp
    bne $v0, $zero, L8011BD14
    addiu $s0, $s0, 24
L8011BE70:
    addu $v0, $s6, $zero
    lw $ra, 92($sp)
    lw $fp, 88($sp)
    lw $s7, 84($sp)
    lw $s6, 80($sp)
    lw $s5, 76($sp)
    lw $s4, 72($sp)
    lw $s3, 68($sp)
    lw $s2, 64($sp)
    lw $s1, 60($sp)
    lw $s0, 56($sp)
    jr $ra
    addiu $sp, $sp, 96
