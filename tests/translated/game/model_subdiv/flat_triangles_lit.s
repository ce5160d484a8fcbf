# The renderers of translated/game/model_subdiv/flat_triangles_lit.cpp as it reads them; linked at 0x80119F0C.
        .set noreorder
        .set noat
        .text
first:
L80119F0C:
    addiu $sp, $sp, -120
    sw $s3, 92($sp)
    lw $s3, 148($sp)
    sw $s7, 108($sp)
    addu $s7, $a0, $zero
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s6, 104($sp)
    addu $s6, $a3, $zero
    sw $ra, 116($sp)
    sw $s5, 100($sp)
    sw $s4, 96($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a2, 72($sp)
    addiu $s4, $s3, 24
    addiu $s2, $s3, 48
    addiu $s1, $s3, 72
    addiu $t0, $s3, 96
    sw $s4, 168($s3)
    sw $s2, 172($s3)
    sw $s1, 176($s3)
    sw $t0, 76($sp)
    lw $t0, 136($sp)
    nop
    beq $t0, $zero, L8011A10C
    addu $s5, $zero, $zero
L80119F7C:
    addiu $s0, $a0, 3
L80119F80:
    lhu $v0, 7($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a0, 7($s4)
    swr $a0, 4($s4)
    lhu $v0, 9($s0)
    addu $a0, $s4, $zero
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
    lhu $v0, 11($s0)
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
    lw $t0, 72($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $t0
    sw $a3, 16($sp)
    lhu $v1, 5($s0)
    addiu $v0, $s7, 4
    sw $v0, 24($sp)
    addiu $v0, $s4, 16
    sw $v0, 28($sp)
    addiu $v0, $s2, 16
    sw $v0, 32($sp)
    addiu $v0, $s1, 16
    sw $v0, 36($sp)
    addiu $v0, $s3, 16
    sw $v0, 40($sp)
    addiu $v0, $s3, 60
    sw $v0, 44($sp)
    addiu $v0, $s3, 84
    sw $v0, 48($sp)
    addiu $v0, $sp, 64
    sw $v0, 52($sp)
    addiu $v0, $sp, 68
    sw $v0, 56($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $t0
    jal 0x8011A14C
    sw $v1, 20($sp)
L8011A084:
    blez $v0, L8011A0F4
    addiu $a0, $s4, 20
L8011A08C:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011A098:
    addu $a0, $s6, $zero
    addu $a1, $s3, $zero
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
    sw $v1, 20($s3)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010DB54
    sb $v1, 19($s3)
L8011A0F0:
    addu $s6, $v0, $zero
L8011A0F4:
    addiu $s0, $s0, 16
    lw $t0, 136($sp)
    addiu $s5, $s5, 1
    sltu $v0, $s5, $t0
    bne $v0, $zero, L80119F80
    addiu $s7, $s7, 16
L8011A10C:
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
    .org 0x310
L8011A21C:
    addiu $sp, $sp, -120
    sw $s3, 92($sp)
    lw $s3, 148($sp)
    sw $s7, 108($sp)
    addu $s7, $a0, $zero
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s6, 104($sp)
    addu $s6, $a3, $zero
    sw $ra, 116($sp)
    sw $s5, 100($sp)
    sw $s4, 96($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a2, 72($sp)
    addiu $s4, $s3, 24
    addiu $s2, $s3, 48
    addiu $s1, $s3, 72
    addiu $t0, $s3, 96
    sw $s4, 168($s3)
    sw $s2, 172($s3)
    sw $s1, 176($s3)
    sw $t0, 76($sp)
    lw $t0, 136($sp)
    nop
    beq $t0, $zero, L8011A41C
    addu $s5, $zero, $zero
L8011A28C:
    addiu $s0, $a0, 3
L8011A290:
    lhu $v0, 7($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a0, 7($s4)
    swr $a0, 4($s4)
    lhu $v0, 9($s0)
    addu $a0, $s4, $zero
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
    lhu $v0, 11($s0)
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
    lw $t0, 72($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $t0
    sw $a3, 16($sp)
    lhu $v1, 5($s0)
    addiu $v0, $s7, 4
    sw $v0, 24($sp)
    addiu $v0, $s4, 16
    sw $v0, 28($sp)
    addiu $v0, $s2, 16
    sw $v0, 32($sp)
    addiu $v0, $s1, 16
    sw $v0, 36($sp)
    addiu $v0, $s3, 16
    sw $v0, 40($sp)
    addiu $v0, $s3, 60
    sw $v0, 44($sp)
    addiu $v0, $s3, 84
    sw $v0, 48($sp)
    addiu $v0, $sp, 64
    sw $v0, 52($sp)
    addiu $v0, $sp, 68
    sw $v0, 56($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $t0
    jal 0x8011A45C
    sw $v1, 20($sp)
L8011A394:
    blez $v0, L8011A404
    addiu $a0, $s4, 20
L8011A39C:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011A3A8:
    addu $a0, $s6, $zero
    addu $a1, $s3, $zero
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
    sw $v1, 20($s3)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010DB54
    sb $v1, 19($s3)
L8011A400:
    addu $s6, $v0, $zero
L8011A404:
    addiu $s0, $s0, 16
    lw $t0, 136($sp)
    addiu $s5, $s5, 1
    sltu $v0, $s5, $t0
    bne $v0, $zero, L8011A290
    addiu $s7, $s7, 16
L8011A41C:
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
