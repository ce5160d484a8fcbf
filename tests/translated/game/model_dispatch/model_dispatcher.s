# The model drawing dispatcher, 0x8011652C-0x80116DBB, as
# translated/game/model_dispatch/model_dispatcher.cpp reads it; linked at 0x8011652C.
        .set noreorder
        .set noat
        .text
first:
L8011652C:
    addiu $sp, $sp, -88
    sw $s0, 48($sp)
    sw $s1, 52($sp)
    sw $s2, 56($sp)
    sw $s3, 60($sp)
    sw $s4, 64($sp)
    sw $s5, 68($sp)
    sw $s6, 72($sp)
    sw $s7, 76($sp)
    sw $fp, 80($sp)
    sw $ra, 84($sp)
    addu $s4, $a1, $zero
    addu $s5, $a2, $zero
    addu $s3, $a3, $zero
    lw $v0, 0($a0)
    nop
    bltz $v0, L80116D8C
    nop
L80116574:
    lw $v0, 0($a0)
    nop
    andi $v0, $v0, 7
    lui $at, 32795
    sw $v0, -12876($at)
    lw $v0, 0($a0)
    nop
    srl $v0, $v0, 3
    andi $v0, $v0, 3
    lui $at, 32795
    sw $v0, -12896($at)
    lw $v0, 0($a0)
    nop
    srl $v0, $v0, 5
    andi $v0, $v0, 1
    lui $at, 32795
    sw $v0, -12892($at)
    lw $v0, 0($a0)
    nop
    srl $v0, $v0, 6
    andi $v0, $v0, 1
    lui $at, 32795
    sw $v0, -12900($at)
    lw $v0, 0($a0)
    nop
    srl $v0, $v0, 9
    andi $t7, $v0, 7
    lui $at, 32795
    sw $t7, -12864($at)
    lw $v0, 0($a0)
    nop
    srl $v0, $v0, 30
    andi $v0, $v0, 1
    lui $at, 32795
    sw $v0, -12868($at)
    beq $t7, $zero, L80116628
    addu $t8, $zero, $zero
L80116608:
    lui $at, 32795
    lw $v1, -13136($at)
    lui $at, 32795
    lw $t0, -13132($at)
    sw $t7, 0($s3)
    sw $v1, 4($s3)
    sw $t0, 8($s3)
    addiu $t8, $zero, 1
L80116628:
    lui $at, 32795
    lw $v0, -12900($at)
    addiu $v1, $zero, 1
    beq $v0, $v1, L80116670
    addiu $t9, $zero, 2
L8011663C:
    lui $at, 32795
    lw $v0, -12892($at)
    nop
    bne $v0, $zero, L80116660
    nop
L80116650:
    lui $at, 32795
    lw $v0, -13124($at)
    j L8011666C
    nop
L80116660:
    lui $at, 32795
    lw $v0, -12896($at)
    nop
L8011666C:
    andi $t9, $v0, 1
L80116670:
    lw $t0, 8($a0)
    nop
    lw $s0, 16($t0)
    lw $s1, 20($t0)
    lw $s2, 0($t0)
    lw $s6, 8($t0)
    sll $s7, $t9, 2
    beq $s1, $zero, L80116D8C
    nop
L80116694:
    lui $v0, 32788
    addiu $v0, $v0, -26612
    addu $v1, $v0, $s7
    addiu $t0, $v1, 256
    sw $t0, 32($sp)
    sll $t1, $t8, 2
    sll $t2, $t8, 4
    subu $t2, $t2, $t1
    sw $t2, 36($sp)
    addu $t3, $v1, $t2
    sw $t3, 40($sp)
    addiu $t4, $v1, 268
    sw $t4, 44($sp)
    j L801166D0
    addu $fp, $t1, $zero
L801166D0:
    lbu $t0, 3($s0)
    addu $a2, $s0, $zero
    andi $a1, $t0, 253
    addiu $t0, $a1, -32
    sltiu $t1, $t0, 30
    beq $t1, $zero, L80116D74
    sll $t0, $t0, 2
L801166EC:
    lui $at, 32782
    addu $at, $at, $t0
    lw $t0, 10984($at)
    addu $a0, $s0, $zero
    jr $t0
    nop
L80116704:
    lhu $t0, 2($s0)
    lw $t1, 32($sp)
    lhu $v1, 0($s0)
    andi $t0, $t0, 4
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    beq $t0, $zero, L80116748
    lw $t1, 0($t1)
L8011673C:
    addu $a2, $s6, $zero
    jr $t1
    addiu $ra, $ra, 27552
L80116748:
    lw $t1, 40($sp)
    addu $a2, $s6, $zero
    lw $t1, 0($t1)
    nop
    nop
    nop
    nop
    nop
    nop
    nop
    jr $t1
    addiu $ra, $ra, 27468
L80116778:
    lw $t1, 40($sp)
    lhu $v1, 0($s0)
    lw $t1, 64($t1)
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a2, $s6, $zero
    nop
    nop
    nop
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27552
L801167BC:
    lhu $t0, 2($s0)
    lw $t1, 44($sp)
    lhu $v1, 0($s0)
    andi $t0, $t0, 4
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    beq $t0, $zero, L80116820
    lw $t1, 0($t1)
L801167F4:
    addu $a2, $s6, $zero
    nop
    jr $t1
    addiu $ra, $ra, 26628
L80116804:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    sll $v0, $v1, 3
    subu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116820:
    lw $t1, 40($sp)
    addu $a2, $s6, $zero
    lw $t1, 32($t1)
    nop
    nop
    nop
    nop
    nop
    jr $t1
    addiu $ra, $ra, 26724
L80116848:
    addiu $t0, $v1, -1
    sltu $t0, $t0, $s1
    subu $s1, $s1, $v1
    subu $t0, $zero, $t0
    and $s1, $s1, $t0
    j L80116D84
    addu $s0, $s0, $v0
L80116864:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    sll $v0, $v1, 2
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116884:
    lw $t1, 40($sp)
    lhu $v1, 0($s0)
    lw $t1, 96($t1)
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a2, $s6, $zero
    nop
    nop
    nop
    nop
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 26828
L801168CC:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    sll $v0, $v1, 3
    subu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L801168E8:
    lhu $t0, 2($s0)
    lw $t1, 32($sp)
    lhu $v1, 0($s0)
    andi $t0, $t0, 4
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    beq $t0, $zero, L80116944
    lw $t1, 24($t1)
L80116920:
    addu $a2, $s6, $zero
    nop
    nop
    nop
    nop
    nop
    nop
    jr $t1
    addiu $ra, $ra, 27888
L80116944:
    lw $t1, 40($sp)
    addu $a2, $s6, $zero
    lw $t1, 128($t1)
    nop
    nop
    nop
    nop
    nop
    nop
    nop
    jr $t1
    addiu $ra, $ra, 26996
L80116974:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    sll $v0, $v1, 2
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116994:
    lw $t1, 40($sp)
    lhu $v1, 0($s0)
    lw $t1, 192($t1)
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a2, $s6, $zero
    nop
    nop
    nop
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27888
L801169D8:
    lhu $t0, 2($s0)
    lw $t1, 32($sp)
    lhu $v1, 0($s0)
    andi $t0, $t0, 4
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    beq $t0, $zero, L80116A54
    lw $t1, 36($t1)
L80116A10:
    addu $a2, $s6, $zero
    nop
    nop
    jr $t1
    addiu $ra, $ra, 27172
L80116A24:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    nop
    nop
    nop
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116A54:
    lw $t1, 40($sp)
    addu $a2, $s6, $zero
    lw $t1, 160($t1)
    nop
    nop
    nop
    nop
    nop
    nop
    nop
    jr $t1
    addiu $ra, $ra, 27552
L80116A84:
    lw $t1, 40($sp)
    lhu $v1, 0($s0)
    lw $t1, 224($t1)
    lui $v0, 32795
    lw $a3, -12880($v0)
    sw $v1, 16($sp)
    sw $s5, 20($sp)
    sw $s4, 24($sp)
    sw $s3, 28($sp)
    addu $a1, $s2, $zero
    addu $a2, $s6, $zero
    nop
    nop
    nop
    nop
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27340
L80116ACC:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116AEC:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26588($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    j L80116B3C
    nop
L80116B18:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26460($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
L80116B3C:
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27468
L80116B4C:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    nop
    nop
    j L80116848
    sll $v0, $v1, 4
L80116B6C:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26556($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27552
L80116BA0:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    nop
    nop
    sll $v0, $v1, 1
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 3
L80116BC8:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26524($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27644
L80116BFC:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    sll $v0, $v1, 3
    subu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116C18:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26492($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27724
L80116C4C:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    sll $v0, $v1, 3
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116C6C:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26428($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27808
L80116CA0:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    sll $v0, $v1, 3
    subu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116CBC:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26396($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27888
L80116CF0:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    nop
    nop
    j L80116848
    sll $v0, $v1, 5
L80116D10:
    lui $t1, 32788
    addu $t1, $t1, $fp
    lw $t1, -26364($t1)
    lhu $a3, 0($s0)
    lui $v0, 32795
    lw $a2, -12880($v0)
    sw $s5, 16($sp)
    sw $s4, 20($sp)
    sw $s3, 24($sp)
    addu $a1, $s2, $zero
    lui $ra, 32785
    jr $t1
    addiu $ra, $ra, 27972
L80116D44:
    lhu $v1, 0($s0)
    lui $at, 32795
    sw $v0, -12880($at)
    nop
    nop
    nop
    sll $v0, $v1, 2
    addu $v0, $v0, $v1
    sll $v0, $v0, 1
    addu $v0, $v0, $v1
    j L80116848
    sll $v0, $v0, 2
L80116D74:
    addu $s1, $zero, $zero
    lui $a0, 32782
    jal 0x801282DC
    addiu $a0, $a0, 10952
L80116D84:
    bne $s1, $zero, L801166D0
    nop
L80116D8C:
    lw $s0, 48($sp)
    lw $s1, 52($sp)
    lw $s2, 56($sp)
    lw $s3, 60($sp)
    lw $s4, 64($sp)
    lw $s5, 68($sp)
    lw $s6, 72($sp)
    lw $s7, 76($sp)
    lw $fp, 80($sp)
    lw $ra, 84($sp)
    jr $ra
    addiu $sp, $sp, 88
