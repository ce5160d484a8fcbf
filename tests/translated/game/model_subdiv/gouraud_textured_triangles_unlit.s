# The renderers of translated/game/model_subdiv/gouraud_textured_triangles_unlit.cpp as it reads them; linked at 0x8011C3AC.
        .set noreorder
        .set noat
        .text
first:
L8011C3AC:
    addiu $sp, $sp, -96
    sw $s5, 76($sp)
    lw $s5, 124($sp)
    sw $s6, 80($sp)
    addu $s6, $a3, $zero
    sw $s7, 84($sp)
    addu $s7, $a1, $zero
    sw $fp, 88($sp)
    lui $fp, 0x3480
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
    ori $fp, $fp, 0x8080
    sw $s3, 168($s5)
    sw $s2, 172($s5)
    sw $s1, 176($s5)
    addiu $v0, $s5, 96
    lw $v1, 112($sp)
    nop
    beq $v1, $zero, L8011C5A4
    sw $v0, 52($sp)
L8011C41C:
    addiu $s0, $a0, 12
L8011C420:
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
L8011C4E0:
    blez $v0, L8011C590
    addiu $a0, $s3, 20
L8011C4E8:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011C4F4:
    lw $t6, 120($sp)
    lw $t1, 116($sp)
    lhu $v0, 44($sp)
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
    sw $fp, 12($s3)
    sw $fp, 12($s2)
    sw $fp, 12($s1)
    lw $t3, -8($s0)
    lw $t4, -4($s0)
    lw $t5, 0($s0)
    sw $t3, 8($s3)
    sw $t4, 8($s2)
    sw $t5, 8($s1)
    addu $a0, $s6, $zero
    addu $a1, $s5, $zero
    addu $a2, $zero, $zero
    lw $a3, 52($sp)
    nop
    jal 0x8010E6D4
    nop
L8011C58C:
    addu $s6, $v0, $zero
L8011C590:
    lw $v1, 112($sp)
    addiu $s4, $s4, 1
    sltu $v0, $s4, $v1
    bne $v0, $zero, L8011C420
    addiu $s0, $s0, 28
L8011C5A4:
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
    .org 0x230
L8011C5DC:
    addiu $sp, $sp, -96
    sw $s5, 76($sp)
    addu $s5, $zero, $zero
    sw $s6, 80($sp)
    addu $s6, $a1, $zero
    sw $s7, 84($sp)
    addu $s7, $a2, $zero
    sw $fp, 88($sp)
    addu $fp, $a3, $zero
    sw $s4, 72($sp)
    lw $s4, 120($sp)
    sw $ra, 92($sp)
    sw $s3, 68($sp)
    addiu $s3, $s4, 24
    sw $s2, 64($sp)
    addiu $s2, $s4, 48
    sw $s1, 60($sp)
    addiu $s1, $s4, 72
    sw $s0, 56($sp)
    sw $s3, 168($s4)
    sw $s2, 172($s4)
    sw $s1, 176($s4)
    addiu $v0, $s4, 96
    beq $a3, $zero, L8011C7E0
    sw $v0, 52($sp)
L8011C640:
    addiu $s0, $a0, 12
L8011C644:
    lhu $v0, 16($s0)
    lhu $v1, 18($s0)
    lhu $t2, 20($s0)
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
L8011C704:
    blez $v0, L8011C7D0
    addiu $a0, $s3, 20
L8011C70C:
    addiu $a1, $s2, 20
    jal 0x8010CCFC
    addiu $a2, $s1, 20
L8011C718:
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
    sw $v0, 20($s4)
    lui $t2, 0x801B
    lw $t2, -0x3244($t2)
    lbu $v1, -9($s0)
    nop
    andi $v1, $v1, 0xFE
    sll $t2, $t2, 1
    or $v1, $v1, $t2
    sb $v1, 19($s4)
    lhu $t3, -6($s0)
    lhu $t4, -2($s0)
    nop
    sh $t3, 12($s4)
    sh $t4, 14($s4)
    lw $t3, 4($s0)
    lw $t4, 8($s0)
    lw $t5, 12($s0)
    nop
    sw $t3, 12($s3)
    sw $t4, 12($s2)
    sw $t5, 12($s1)
    lw $t3, -8($s0)
    lw $t4, -4($s0)
    lw $t5, 0($s0)
    nop
    sw $t3, 8($s3)
    sw $t4, 8($s2)
    sw $t5, 8($s1)
    addu $a0, $s7, $zero
    addu $a1, $s4, $zero
    addu $a2, $zero, $zero
    lw $a3, 52($sp)
    nop
    jal 0x8010E6D4
    nop
L8011C7CC:
    addu $s7, $v0, $zero
L8011C7D0:
    addiu $s5, $s5, 1
    sltu $v0, $s5, $fp
    bne $v0, $zero, L8011C644
    addiu $s0, $s0, 36
L8011C7E0:
    addu $v0, $s7, $zero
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
