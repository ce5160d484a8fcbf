# The renderers of translated/game/model_subdiv/flat_triangles_unlit.cpp as it reads them; linked at 0x8011A52C.
        .set noreorder
        .set noat
        .text
first:
L8011A52C:
    addiu $sp, $sp, -96
    sw $s2, 64($sp)
    lw $s2, 124($sp)
    sw $s7, 84($sp)
    addu $s7, $a1, $zero
    sw $s6, 80($sp)
    addu $s6, $a3, $zero
    sw $s5, 76($sp)
    sw $ra, 92($sp)
    sw $fp, 88($sp)
    sw $s4, 72($sp)
    sw $s3, 68($sp)
    sw $s1, 60($sp)
    sw $s0, 56($sp)
    addiu $s4, $s2, 24
    addiu $s3, $s2, 48
    addiu $s1, $s2, 72
    addiu $t0, $s2, 96
    sw $s4, 168($s2)
    sw $s3, 172($s2)
    sw $s1, 176($s2)
    sw $t0, 52($sp)
    lw $t0, 112($sp)
    lw $fp, 120($sp)
    beq $t0, $zero, L8011A6DC
    addu $s5, $zero, $zero
L8011A594:
    addiu $s0, $a0, 3
L8011A598:
    addu $a0, $s4, $zero
    lhu $v0, 7($s0)
    addu $a1, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a2, 7($v0)
    lwr $a2, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a2, 7($s4)
    swr $a2, 4($s4)
    lhu $v0, 9($s0)
    addu $a2, $s1, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a3, 7($v0)
    lwr $a3, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a3, 7($s3)
    swr $a3, 4($s3)
    lhu $v0, 11($s0)
    addiu $a3, $s4, 16
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $t0, 7($s1)
    swr $t0, 4($s1)
    addiu $v0, $s3, 16
    sw $v0, 16($sp)
    addiu $v0, $s1, 16
    sw $v0, 20($sp)
    addiu $v0, $sp, 40
    sw $v0, 24($sp)
    addiu $v0, $sp, 44
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    jal 0x8010CD1C
    sw $v0, 32($sp)
L8011A658:
    blez $v0, L8011A6C8
    addiu $a0, $s4, 20
L8011A660:
    addiu $a1, $s3, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011A66C:
    addu $a0, $s6, $zero
    addu $a1, $s2, $zero
    lhu $v0, 44($sp)
    lw $v1, 8($fp)
    lw $t0, 116($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $v1, 4($fp)
    sll $v0, $v0, 2
    addu $v1, $v0, $v1
    sw $v1, 20($s2)
    lw $v0, 1($s0)
    lw $a3, 52($sp)
    addu $a2, $zero, $zero
    sw $v0, 16($s2)
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010DB54
    sb $v1, 19($s2)
L8011A6C4:
    addu $s6, $v0, $zero
L8011A6C8:
    lw $t0, 112($sp)
    addiu $s5, $s5, 1
    sltu $v0, $s5, $t0
    bne $v0, $zero, L8011A598
    addiu $s0, $s0, 16
L8011A6DC:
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
    .org 0x1F0
L8011A71C:
    addiu $sp, $sp, -96
    sw $s2, 64($sp)
    lw $s2, 120($sp)
    sw $s7, 84($sp)
    addu $s7, $a1, $zero
    sw $s6, 80($sp)
    addu $s6, $a2, $zero
    sw $fp, 88($sp)
    addu $fp, $a3, $zero
    sw $s5, 76($sp)
    addu $s5, $zero, $zero
    sw $ra, 92($sp)
    sw $s4, 72($sp)
    sw $s3, 68($sp)
    sw $s1, 60($sp)
    sw $s0, 56($sp)
    addiu $s4, $s2, 24
    addiu $s3, $s2, 48
    addiu $s1, $s2, 72
    addiu $t0, $s2, 96
    sw $s4, 168($s2)
    sw $s3, 172($s2)
    sw $s1, 176($s2)
    beq $fp, $zero, L8011A8CC
    sw $t0, 52($sp)
L8011A780:
    addiu $s0, $a0, 3
L8011A784:
    addu $a0, $s4, $zero
    lhu $v0, 5($s0)
    addu $a1, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a2, 7($v0)
    lwr $a2, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a2, 7($s4)
    swr $a2, 4($s4)
    lhu $v0, 7($s0)
    addu $a2, $s1, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a3, 7($v0)
    lwr $a3, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a3, 7($s3)
    swr $a3, 4($s3)
    lhu $v0, 9($s0)
    addiu $a3, $s4, 16
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s1)
    swr $v1, 0($s1)
    swl $t0, 7($s1)
    swr $t0, 4($s1)
    addiu $v0, $s3, 16
    sw $v0, 16($sp)
    addiu $v0, $s1, 16
    sw $v0, 20($sp)
    addiu $v0, $sp, 40
    sw $v0, 24($sp)
    addiu $v0, $sp, 44
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    jal 0x8010CD1C
    sw $v0, 32($sp)
L8011A844:
    blez $v0, L8011A8BC
    addiu $a0, $s4, 20
L8011A84C:
    addiu $a1, $s3, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011A858:
    addu $a0, $s6, $zero
    lw $t0, 116($sp)
    lhu $v0, 44($sp)
    lw $v1, 8($t0)
    lw $t0, 112($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 116($sp)
    addu $a1, $s2, $zero
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v0, $v1
    sw $v1, 20($s2)
    lw $v0, 1($s0)
    lw $a3, 52($sp)
    addu $a2, $zero, $zero
    sw $v0, 16($s2)
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010DB54
    sb $v1, 19($s2)
L8011A8B8:
    addu $s6, $v0, $zero
L8011A8BC:
    addiu $s5, $s5, 1
    sltu $v0, $s5, $fp
    bne $v0, $zero, L8011A784
    addiu $s0, $s0, 16
L8011A8CC:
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
