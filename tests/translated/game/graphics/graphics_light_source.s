# The 3D library's light-source set-up, 0x801135DC-0x80113A93, as
# translated/game/graphics/graphics_light_source.cpp reads it; linked at
# 0x801135DC.
        .set noreorder
        .set noat
        .text
func_801135DC:
        addiu $sp, $sp, -144
        sw $s0, 120($sp)
        sw $s1, 124($sp)
        sw $s2, 128($sp)
        sw $s3, 132($sp)
        sw $s4, 136($sp)
        sw $ra, 140($sp)
        move $s0, $a0                   # the light's index
        move $s1, $a1                   # its LightSource
        lui $v0, 0x801B                 # light_matrix at -0x3338
        lw $t0, -13112($v0)
        lw $t1, -13108($v0)
        lw $t2, -13104($v0)
        lw $t3, -13100($v0)
        sw $t0, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        sw $t3, 28($sp)
        lw $t0, -13096($v0)
        lw $t1, -13092($v0)
        lw $t2, -13088($v0)
        lw $t3, -13084($v0)
        sw $t0, 32($sp)
        sw $t1, 36($sp)
        sw $t2, 40($sp)
        sw $t3, 44($sp)
        jal 0x80113AF8                  # the colours into the local copy
        addiu $a0, $sp, 48
        lw $s2, 0($s1)                  # the direction
        lw $s3, 4($s1)
        lw $s4, 8($s1)
        mult $s2, $s2
        mflo $a0
        nop
        nop
        mult $s3, $s3
        mflo $v0
        nop
        nop
        mult $s4, $s4
        addu $a0, $a0, $v0
        mflo $v0
        jal 0x8010B10C                  # its length
        addu $a0, $a0, $v0
        beq $v0, $zero, L80113A70
        nop
        li $at, 1
        beq $s0, $zero, L801136B8
        nop
        beq $s0, $at, L801137DC
        li $at, 2
        beq $s0, $at, L80113900
        nop
        b L80113A1C                     # any other index: no element changes
        nop
L801136B8:  subu $t0, $zero, $s2        # row 0 = -direction * 4096 / length
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L801136D0
        nop
        nop                             # break 7: only its step
L801136D0:  li $at, -1
        bne $v0, $at, L801136E8
        lui $at, 0x8000
        bne $t0, $at, L801136E8
        nop
        nop                             # break 6: only its step
L801136E8:  mflo $t0
        sh $t0, 16($sp)
        subu $t0, $zero, $s3
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113708
        nop
        nop                             # break 7: only its step
L80113708:  li $at, -1
        bne $v0, $at, L80113720
        lui $at, 0x8000
        bne $t0, $at, L80113720
        nop
        nop                             # break 6: only its step
L80113720:  mflo $t0
        sh $t0, 18($sp)
        subu $t0, $zero, $s4
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113740
        nop
        nop                             # break 7: only its step
L80113740:  li $at, -1
        bne $v0, $at, L80113758
        lui $at, 0x8000
        bne $t0, $at, L80113758
        nop
        nop                             # break 6: only its step
L80113758:  mflo $t0
        sh $t0, 20($sp)
        lui $t1, 0x8080                 # column 0 = colour * 4096 / 255: the high word of n * 0x80808081, plus n, >> 7
        ori $t1, $t1, 0x8081
        lbu $t0, 12($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 48($sp)
        lbu $t0, 13($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 54($sp)
        lbu $t0, 14($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 60($sp)
        b L80113A1C
        nop
L801137DC:  subu $t0, $zero, $s2        # row 1 = -direction * 4096 / length
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L801137F4
        nop
        nop                             # break 7: only its step
L801137F4:  li $at, -1
        bne $v0, $at, L8011380C
        lui $at, 0x8000
        bne $t0, $at, L8011380C
        nop
        nop                             # break 6: only its step
L8011380C:  mflo $t0
        sh $t0, 22($sp)
        subu $t0, $zero, $s3
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L8011382C
        nop
        nop                             # break 7: only its step
L8011382C:  li $at, -1
        bne $v0, $at, L80113844
        lui $at, 0x8000
        bne $t0, $at, L80113844
        nop
        nop                             # break 6: only its step
L80113844:  mflo $t0
        sh $t0, 24($sp)
        subu $t0, $zero, $s4
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113864
        nop
        nop                             # break 7: only its step
L80113864:  li $at, -1
        bne $v0, $at, L8011387C
        lui $at, 0x8000
        bne $t0, $at, L8011387C
        nop
        nop                             # break 6: only its step
L8011387C:  mflo $t0
        sh $t0, 26($sp)
        lui $t1, 0x8080                 # column 1 = colour * 4096 / 255: the high word of n * 0x80808081, plus n, >> 7
        ori $t1, $t1, 0x8081
        lbu $t0, 12($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 50($sp)
        lbu $t0, 13($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 56($sp)
        lbu $t0, 14($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 62($sp)
        b L80113A1C
        nop
L80113900:  subu $t0, $zero, $s2        # row 2 = -direction * 4096 / length
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113918
        nop
        nop                             # break 7: only its step
L80113918:  li $at, -1
        bne $v0, $at, L80113930
        lui $at, 0x8000
        bne $t0, $at, L80113930
        nop
        nop                             # break 6: only its step
L80113930:  mflo $t0
        sh $t0, 28($sp)
        subu $t0, $zero, $s3
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113950
        nop
        nop                             # break 7: only its step
L80113950:  li $at, -1
        bne $v0, $at, L80113968
        lui $at, 0x8000
        bne $t0, $at, L80113968
        nop
        nop                             # break 6: only its step
L80113968:  mflo $t0
        sh $t0, 30($sp)
        subu $t0, $zero, $s4
        sll $t0, $t0, 12
        div $zero, $t0, $v0
        bne $v0, $zero, L80113988
        nop
        nop                             # break 7: only its step
L80113988:  li $at, -1
        bne $v0, $at, L801139A0
        lui $at, 0x8000
        bne $t0, $at, L801139A0
        nop
        nop                             # break 6: only its step
L801139A0:  mflo $t0
        sh $t0, 32($sp)
        lui $t1, 0x8080                 # column 2 = colour * 4096 / 255: the high word of n * 0x80808081, plus n, >> 7
        ori $t1, $t1, 0x8081
        lbu $t0, 12($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 52($sp)
        lbu $t0, 13($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 58($sp)
        lbu $t0, 14($s1)
        nop
        sll $t0, $t0, 12
        mult $t0, $t1
        mfhi $t2
        nop
        addu $t2, $t2, $t0
        sra $t2, $t2, 7
        sh $t2, 64($sp)
L80113A1C:  lui $v0, 0x801B             # the rows back, changed or not
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        lw $t3, 28($sp)
        sw $t0, -13112($v0)
        sw $t1, -13108($v0)
        sw $t2, -13104($v0)
        sw $t3, -13100($v0)
        lw $t0, 32($sp)
        lw $t1, 36($sp)
        lw $t2, 40($sp)
        lw $t3, 44($sp)
        sw $t0, -13096($v0)
        sw $t1, -13092($v0)
        sw $t2, -13088($v0)
        sw $t3, -13084($v0)
        jal 0x80113A94                  # the colours back and into the GTE
        addiu $a0, $sp, 48
        b L80113A74
        move $v0, $zero
L80113A70:  li $v0, -1                  # a direction of length 0 changes nothing
L80113A74:  lw $ra, 140($sp)
        lw $s4, 136($sp)
        lw $s3, 132($sp)
        lw $s2, 128($sp)
        lw $s1, 124($sp)
        lw $s0, 120($sp)
        jr $ra
        addiu $sp, $sp, 144
