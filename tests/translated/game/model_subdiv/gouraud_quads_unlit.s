# The renderers of translated/game/model_subdiv/gouraud_quads_unlit.cpp as it reads them; linked at 0x8011E12C.
        .set noreorder
        .set noat
        .text
first:
L8011E12C:
    addiu $sp, $sp, -104
    sw $s5, 84($sp)
    lw $s5, 132($sp)
    sw $s6, 88($sp)
    addu $s6, $a1, $zero
    sw $fp, 96($sp)
    addu $fp, $a3, $zero
    sw $ra, 100($sp)
    sw $s7, 92($sp)
    sw $s4, 80($sp)
    sw $s3, 76($sp)
    sw $s2, 72($sp)
    sw $s1, 68($sp)
    sw $s0, 64($sp)
    addiu $s4, $s5, 24
    addiu $s3, $s5, 48
    addiu $s2, $s5, 72
    addiu $s1, $s5, 96
    sw $s4, 240($s5)
    sw $s3, 244($s5)
    sw $s2, 248($s5)
    sw $s1, 252($s5)
    addiu $t0, $s5, 120
    sw $t0, 60($sp)
    lw $v0, 120($sp)
    nop
    beq $v0, $zero, L8011E34C
    addu $s7, $zero, $zero
L8011E19C:
    addiu $s0, $a0, 4
L8011E1A0:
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
L8011E29C:
    blez $v0, L8011E338
    addiu $a0, $s4, 20
L8011E2A4:
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011E2B4:
    addu $a0, $fp, $zero
    addu $a1, $s5, $zero
    lw $t0, 128($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 124($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $t0, 128($sp)
    lw $a3, 60($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s5)
    lbu $v1, -1($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    sb $v1, 19($s5)
    lw $t1, 0($s0)
    nop
    sw $t1, 12($s4)
    lw $t1, 0($s0)
    lw $t2, 0($s0)
    sw $t1, 12($s3)
    lw $t1, 0($s0)
    sw $t2, 12($s2)
    sw $t1, 12($s1)
    jal 0x8010F514
    nop
L8011E334:
    addu $fp, $v0, $zero
L8011E338:
    lw $v1, 120($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011E1A0
    addiu $s0, $s0, 24
L8011E34C:
    addu $v0, $fp, $zero
    lw $ra, 100($sp)
    lw $fp, 96($sp)
    lw $s7, 92($sp)
    lw $s6, 88($sp)
    lw $s5, 84($sp)
    lw $s4, 80($sp)
    lw $s3, 76($sp)
    lw $s2, 72($sp)
    lw $s1, 68($sp)
    lw $s0, 64($sp)
    jr $ra
    addiu $sp, $sp, 104
    .org 0x260
L8011E38C:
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
    beq $v0, $zero, L8011E5B0
    addu $s7, $zero, $zero
L8011E400:
    addiu $s0, $a0, 16
L8011E404:
    lhu $v0, 4($s0)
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
    lhu $v0, 6($s0)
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
    lhu $v0, 8($s0)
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
    lhu $v0, 10($s0)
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
L8011E500:
    blez $v0, L8011E59C
    addiu $a0, $s4, 20
L8011E508:
    addiu $a1, $s3, 20
    addiu $a2, $s2, 20
    jal 0x8010D44C
    addiu $a3, $s1, 20
L8011E518:
    addu $a0, $fp, $zero
    addu $a1, $s5, $zero
    lw $t0, 132($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t2, 128($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t2
    lw $t0, 132($sp)
    lw $a3, 64($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s5)
    lbu $v1, -13($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    sb $v1, 19($s5)
    lw $t1, -12($s0)
    nop
    sw $t1, 12($s4)
    lw $t1, -8($s0)
    lw $t2, -4($s0)
    sw $t1, 12($s3)
    lw $t1, 0($s0)
    sw $t2, 12($s2)
    sw $t1, 12($s1)
    jal 0x8010F514
    nop
L8011E598:
    addu $fp, $v0, $zero
L8011E59C:
    lw $v1, 60($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011E404
    addiu $s0, $s0, 28
L8011E5B0:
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
