# The second model drawing dispatcher, 0x8011F11C-0x8011F9AB, as translated/game/model_subdiv/model_subdiv_dispatcher.cpp reads it; linked at 0x8011F11C.
        .set noreorder
        .set noat
        .text
first:
L8011F11C:
    addiu $sp, $sp, -88
    sw $s4, 64($sp)
    addu $s4, $a1, $zero
    sw $s5, 68($sp)
    addu $s5, $a2, $zero
    sw $ra, 84($sp)
    sw $fp, 80($sp)
    sw $s7, 76($sp)
    sw $s6, 72($sp)
    sw $s3, 60($sp)
    sw $s2, 56($sp)
    sw $s1, 52($sp)
    sw $s0, 48($sp)
    lw $v1, 0($a0)
    addu $s3, $a3, $zero
    bltz $v1, L8011F97C
    nop
L8011F160:
    andi $v0, $v1, 7
    lui $at, 32795
    sw $v0, -12876($at)
    lw $v1, 0($a0)
    lui $at, 32795
    srl $v0, $v1, 3
    andi $v0, $v0, 3
    sw $v0, -12896($at)
    lw $v1, 0($a0)
    lui $at, 32795
    srl $v0, $v1, 5
    andi $v0, $v0, 1
    sw $v0, -12892($at)
    lw $v1, 0($a0)
    lui $at, 32795
    srl $v0, $v1, 6
    andi $v0, $v0, 1
    sw $v0, -12900($at)
    lw $v1, 0($a0)
    lui $at, 32795
    srl $v0, $v1, 9
    andi $a1, $v0, 7
    sw $a1, -12864($at)
    lw $v1, 0($a0)
    lui $at, 32795
    srl $v0, $v1, 30
    andi $v0, $v0, 1
    addiu $a2, $zero, 1
    beq $a1, $zero, L8011F1F8
    sw $v0, -12868($at)
L8011F1D8:
    lui $at, 32795
    lw $v0, -13136($at)
    lui $at, 32795
    lw $v1, -13132($at)
    sw $a1, 0($s3)
    sw $v0, 4($s3)
    j L8011F1FC
    sw $v1, 8($s3)
L8011F1F8:
    addu $a2, $zero, $zero
L8011F1FC:
    lui $at, 32795
    lw $v0, -12900($at)
    addiu $a1, $zero, 1
    beq $v0, $a1, L8011F260
    addiu $v1, $zero, 2
L8011F210:
    lui $at, 32795
    lw $v0, -12892($at)
    nop
    bne $v0, $zero, L8011F23C
    nop
L8011F224:
    lui $at, 32795
    lw $v0, -13124($at)
    nop
    andi $v0, $v0, 1
    j L8011F25C
    nop
L8011F23C:
    bne $v0, $a1, L8011F260
    addu $v1, $zero, $zero
L8011F244:
    lui $at, 32795
    lw $v0, -12896($at)
    nop
    andi $v0, $v0, 1
    j L8011F25C
    nop
L8011F25C:
    addu $v1, $v0, $zero
L8011F260:
    lw $v0, 8($a0)
    nop
    lw $s0, 16($v0)
    lw $s1, 20($v0)
    lw $s2, 0($v0)
    lw $s6, 8($v0)
    beq $s1, $zero, L8011F97C
    sll $s7, $v1, 2
L8011F280:
    lui $t0, 32795
    addiu $t0, $t0, -12600
    addu $t0, $t0, $s7
    sw $t0, 32($sp)
    sll $v0, $a2, 1
    addu $v0, $v0, $a2
    sll $v0, $v0, 2
    sw $v0, 36($sp)
    lui $v1, 32795
    addiu $v1, $v1, -12856
    addu $v1, $v1, $v0
    addu $v1, $v1, $s7
    sw $v1, 40($sp)
    addiu $a0, $t0, 12
    sw $a0, 44($sp)
    sll $fp, $a2, 2
L8011F2C0:
    lbu $v0, 3($s0)
    addu $a2, $s0, $zero
    andi $a1, $v0, 253
    addiu $v1, $a1, -32
    sltiu $at, $v1, 30
    beq $at, $zero, L8011F964
    sll $v0, $v1, 2
L8011F2DC:
    lui $at, 32782
    addu $at, $at, $v0
    lw $v0, 11144($at)
    nop
    jr $v0
    nop
L8011F2F4:
    lhu $v0, 2($s0)
    lhu $a3, 0($s0)
    andi $v0, $v0, 4
    beq $v0, $zero, L8011F338
    addu $a0, $s0, $zero
L8011F308:
    lw $t0, 32($sp)
    lui $v0, 32795
    lw $t0, 0($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    j L8011F788
    addu $a2, $s6, $zero
L8011F338:
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 0($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    j L8011F734
    addu $a2, $s6, $zero
L8011F368:
    addu $a0, $s0, $zero
    lhu $a3, 0($s0)
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 64($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    j L8011F788
    addu $a2, $s6, $zero
L8011F3AC:
    lhu $v0, 2($s0)
    lhu $a3, 0($s0)
    andi $v0, $v0, 4
    beq $v0, $zero, L8011F410
    addu $a0, $s0, $zero
L8011F3C0:
    lw $t0, 44($sp)
    lui $v0, 32795
    lw $t0, 0($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F3F4:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    j L8011F954
    subu $v0, $v0, $v1
L8011F410:
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 32($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    nop
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F454:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 2
    addu $v0, $v0, $v1
    j L8011F958
    sll $v0, $v0, 2
L8011F474:
    addu $a0, $s0, $zero
    lhu $a3, 0($s0)
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 96($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F4BC:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    j L8011F954
    subu $v0, $v0, $v1
L8011F4D8:
    lhu $v0, 2($s0)
    lhu $a3, 0($s0)
    andi $v0, $v0, 4
    beq $v0, $zero, L8011F520
    addu $a0, $s0, $zero
L8011F4EC:
    lw $t0, 32($sp)
    lui $v0, 32795
    lw $t0, 24($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    j L8011F8D8
    addu $a2, $s6, $zero
L8011F520:
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 128($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    nop
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F564:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 2
    addu $v0, $v0, $v1
    j L8011F958
    sll $v0, $v0, 2
L8011F584:
    addu $a0, $s0, $zero
    lhu $a3, 0($s0)
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 192($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    j L8011F8D8
    addu $a2, $s6, $zero
L8011F5C8:
    lhu $v0, 2($s0)
    lhu $a3, 0($s0)
    andi $v0, $v0, 4
    beq $v0, $zero, L8011F634
    addu $a0, $s0, $zero
L8011F5DC:
    lw $t0, 32($sp)
    lui $v0, 32795
    lw $t0, 36($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F614:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L8011F958
    sll $v0, $v0, 2
L8011F634:
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 160($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    nop
    j L8011F788
    addu $a2, $s6, $zero
L8011F674:
    addu $a0, $s0, $zero
    lhu $a3, 0($s0)
    lw $t0, 40($sp)
    lui $v0, 32795
    lw $t0, 224($t0)
    lw $v0, -12880($v0)
    sw $a3, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a3, $v0, $zero
    nop
    nop
    nop
    addu $a2, $s6, $zero
    jalr $ra, $t0
    nop
L8011F6BC:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L8011F958
    sll $v0, $v0, 2
L8011F6DC:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12832($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    j L8011F730
    addu $a0, $s0, $zero
L8011F708:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12704($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
L8011F730:
    addu $a1, $s2, $zero
L8011F734:
    jalr $ra, $t0
    nop
L8011F73C:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 4
    nop
    j L8011F958
    nop
L8011F75C:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12800($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
L8011F788:
    jalr $ra, $t0
    nop
L8011F790:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 1
    addu $v0, $v0, $v1
    sll $v0, $v0, 3
    nop
    j L8011F958
    nop
L8011F7B8:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12768($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
    jalr $ra, $t0
    nop
L8011F7EC:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    j L8011F954
    subu $v0, $v0, $v1
L8011F808:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12736($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
    jalr $ra, $t0
    nop
L8011F83C:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L8011F958
    sll $v0, $v0, 2
L8011F85C:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12672($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
    jalr $ra, $t0
    nop
L8011F890:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 3
    j L8011F954
    subu $v0, $v0, $v1
L8011F8AC:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12640($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
L8011F8D8:
    jalr $ra, $t0
    nop
L8011F8E0:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 5
    nop
    j L8011F958
    nop
L8011F900:
    lui $v0, 32795
    addu $t0, $v0, $fp
    lhu $a3, 0($s0)
    lw $t0, -12608($t0)
    lw $v0, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a2, $v0, $zero
    addu $a0, $s0, $zero
    addu $a1, $s2, $zero
    jalr $ra, $t0
    nop
L8011F934:
    lui $at, 32795
    sw $v0, -12880($at)
    lhu $v1, 0($s0)
    nop
    sll $v0, $v1, 1
    addu $v0, $v0, $v1
    sll $v0, $v0, 2
    subu $v0, $v0, $v1
L8011F954:
    sll $v0, $v0, 2
L8011F958:
    subu $s1, $s1, $v1
    j L8011F974
    addu $s0, $s0, $v0
L8011F964:
    addu $s1, $zero, $zero
    lui $a0, 32782
    jal 0x801282DC
    addiu $a0, $a0, 11112
L8011F974:
    bne $s1, $zero, L8011F2C0
    nop
L8011F97C:
    lw $ra, 84($sp)
    lw $fp, 80($sp)
    lw $s7, 76($sp)
    lw $s6, 72($sp)
    lw $s5, 68($sp)
    lw $s4, 64($sp)
    lw $s3, 60($sp)
    lw $s2, 56($sp)
    lw $s1, 52($sp)
    lw $s0, 48($sp)
    jr $ra
    addiu $sp, $sp, 88
