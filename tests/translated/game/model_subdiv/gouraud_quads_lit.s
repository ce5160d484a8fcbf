# The renderers of translated/game/model_subdiv/gouraud_quads_lit.cpp as it reads them; linked at 0x8011DBBC.
        .set noreorder
        .set noat
        .text
first:
L8011DBBC:
    addiu $sp, $sp, -120
    sw $s6, 104($sp)
    lw $s6, 148($sp)
    sw $s7, 108($sp)
    addu $s7, $a1, $zero
    sw $fp, 112($sp)
    addu $fp, $a2, $zero
    sw $ra, 116($sp)
    sw $s5, 100($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s1, 84($sp)
    sw $s0, 80($sp)
    sw $a0, 60($sp)
    sw $a3, 64($sp)
    sw $zero, 68($sp)
    addiu $s5, $s6, 24
    addiu $s4, $s6, 48
    addiu $s3, $s6, 72
    addiu $s2, $s6, 96
    sw $s5, 240($s6)
    sw $s4, 244($s6)
    sw $s3, 248($s6)
    sw $s2, 252($s6)
    lw $v0, 136($sp)
    addiu $t0, $s6, 120
    beq $v0, $zero, L8011DE2C
    sw $t0, 72($sp)
L8011DC30:
    addiu $s1, $a0, 3
L8011DC34:
    lhu $v0, 7($s1)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 11($s1)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 15($s1)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 19($s1)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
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
L8011DD30:
    blez $v0, L8011DE04
    addiu $a0, $s5, 20
L8011DD38:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011DD48:
    lw $t0, 60($sp)
    addiu $v0, $s5, 12
    sw $v0, 16($sp)
    lhu $a0, 8($t0)
    lhu $a1, 12($t0)
    lhu $a2, 16($t0)
    addiu $v0, $s4, 12
    sw $v0, 20($sp)
    addiu $v0, $s3, 12
    sw $v0, 24($sp)
    sll $a0, $a0, 3
    sll $a1, $a1, 3
    sll $a2, $a2, 3
    addu $a0, $a0, $fp
    addu $a1, $a1, $fp
    addu $a2, $a2, $fp
    addiu $s0, $t0, 4
    jal 0x8010BEF0
    addu $a3, $s0, $zero
L8011DD94:
    lhu $a0, 16($s0)
    addu $a1, $s0, $zero
    sll $a0, $a0, 3
    addu $a0, $a0, $fp
    jal 0x8010BED0
    addiu $a2, $s2, 12
L8011DDAC:
    lw $a0, 64($sp)
    addu $a1, $s6, $zero
    lw $t0, 144($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 140($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $a3, 72($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s6)
    lbu $v1, 0($s1)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010F514
    sb $v1, 19($s6)
L8011DE00:
    sw $v0, 64($sp)
L8011DE04:
    lw $t0, 60($sp)
    lw $t1, 68($sp)
    lw $v1, 136($sp)
    addiu $t0, $t0, 24
    addiu $t1, $t1, 1
    sw $t0, 60($sp)
    sw $t1, 68($sp)
    sltu $v0, $t1, $v1
    bne $v0, $zero, L8011DC34
    addiu $s1, $s1, 24
L8011DE2C:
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
    .org 0x2B0
L8011DE6C:
    addiu $sp, $sp, -136
    sw $s6, 120($sp)
    lw $s6, 164($sp)
    sw $s7, 124($sp)
    addu $s7, $a1, $zero
    sw $fp, 128($sp)
    addu $fp, $a2, $zero
    sw $ra, 132($sp)
    sw $s5, 116($sp)
    sw $s4, 112($sp)
    sw $s3, 108($sp)
    sw $s2, 104($sp)
    sw $s1, 100($sp)
    sw $s0, 96($sp)
    sw $a0, 76($sp)
    sw $a3, 80($sp)
    sw $zero, 84($sp)
    addiu $s5, $s6, 24
    addiu $s4, $s6, 48
    addiu $s3, $s6, 72
    addiu $s2, $s6, 96
    sw $s5, 240($s6)
    sw $s4, 244($s6)
    sw $s3, 248($s6)
    sw $s2, 252($s6)
    lw $v0, 152($sp)
    addiu $t0, $s6, 120
    beq $v0, $zero, L8011E0F4
    sw $t0, 88($sp)
L8011DEE0:
    addiu $t0, $sp, 68
    sw $t0, 92($sp)
    addiu $s0, $a0, 3
L8011DEEC:
    lhu $v0, 7($s0)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 11($s0)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 15($s0)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 19($s0)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $t0, 7($s2)
    swr $t0, 4($s2)
    lw $t0, 76($sp)
    lw $t1, 92($sp)
    nop
    lhu $a3, 8($t0)
    lhu $v0, 12($t0)
    lhu $v1, 16($t0)
    sll $a3, $a3, 3
    addu $a3, $a3, $fp
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    sw $v0, 16($sp)
    sll $v1, $v1, 3
    addu $v1, $v1, $fp
    sw $v1, 20($sp)
    addiu $s1, $t0, 4
    sw $s1, 24($sp)
    addiu $v0, $s5, 16
    sw $v0, 28($sp)
    addiu $v0, $s4, 16
    sw $v0, 32($sp)
    addiu $v0, $s3, 16
    sw $v0, 36($sp)
    addiu $v0, $s5, 12
    sw $v0, 40($sp)
    addiu $v0, $s4, 12
    sw $v0, 44($sp)
    addiu $v0, $s3, 12
    sw $v0, 48($sp)
    addiu $v0, $sp, 64
    sw $v0, 52($sp)
    jal 0x8011B9AC
    sw $t1, 56($sp)
L8011E02C:
    blez $v0, L8011E0CC
    addu $a0, $s2, $zero
L8011E034:
    lw $a3, 92($sp)
    addiu $a1, $s2, 16
    jal 0x8010C1BC
    addiu $a2, $sp, 72
L8011E044:
    addiu $a0, $s5, 20
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011E058:
    lhu $a0, 17($s0)
    addu $a1, $s1, $zero
    sll $a0, $a0, 3
    addu $a0, $a0, $fp
    lw $a2, 72($sp)
    jal 0x8010BE64
    addiu $a3, $s2, 12
L8011E074:
    lw $a0, 80($sp)
    addu $a1, $s6, $zero
    lw $t0, 160($sp)
    lhu $v0, 64($sp)
    lw $v1, 8($t0)
    lw $t2, 156($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $a3, 88($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s6)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010F514
    sb $v1, 19($s6)
L8011E0C8:
    sw $v0, 80($sp)
L8011E0CC:
    lw $t0, 76($sp)
    lw $t1, 84($sp)
    lw $v1, 152($sp)
    addiu $t0, $t0, 24
    addiu $t1, $t1, 1
    sw $t0, 76($sp)
    sw $t1, 84($sp)
    sltu $v0, $t1, $v1
    bne $v0, $zero, L8011DEEC
    addiu $s0, $s0, 24
L8011E0F4:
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
