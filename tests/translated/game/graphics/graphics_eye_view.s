# The 3D library's view set-up from an eye and a reference point,
# 0x801141FC-0x801145CB, as translated/game/graphics/graphics_eye_view.cpp
# reads it; linked at 0x801141FC.
        .set noreorder
        .set noat
        .text
func_801141FC:
        addiu $sp, $sp, -184
        sw $s0, 152($sp)
        sw $s1, 156($sp)
        sw $s2, 160($sp)
        sw $s3, 164($sp)
        sw $s4, 168($sp)
        sw $s5, 172($sp)
        sw $ra, 176($sp)
        move $s0, $a0                   # the EyeReferenceView
        lui $v0, 0x801B                 # view_matrix = aspect_matrix
        addiu $v1, $v0, -0x3288
        addiu $v0, $v0, -0x32A8
        lw $t0, 0($v1)
        lw $t1, 4($v1)
        lw $t2, 8($v1)
        lw $t3, 12($v1)
        sw $t0, 0($v0)
        sw $t1, 4($v0)
        sw $t2, 8($v0)
        sw $t3, 12($v0)
        lw $t0, 16($v1)
        lw $t1, 20($v1)
        lw $t2, 24($v1)
        lw $t3, 28($v1)
        sw $t0, 16($v0)
        sw $t1, 20($v0)
        sw $t2, 24($v0)
        sw $t3, 28($v0)
        lw $v1, 24($s0)                 # the roll, negated
        move $a0, $v0
        jal 0x80113C8C
        subu $a1, $zero, $v1
        move $a0, $s0                   # eye and reference point scaled into 16 bits
        jal 0x801145CC
        addiu $a1, $sp, 16
        lw $t0, 16($sp)                 # d = R - E
        lw $t1, 28($sp)
        nop
        subu $s3, $t1, $t0
        lw $t0, 20($sp)
        lw $t1, 32($sp)
        nop
        subu $t6, $t1, $t0
        lw $t0, 24($sp)
        lw $t1, 36($sp)
        nop
        subu $s4, $t1, $t0
        mult $s3, $s3
        mflo $a0
        nop
        nop
        mult $t6, $t6
        mflo $v0
        nop
        nop
        mult $s4, $s4
        addu $a0, $a0, $v0
        mflo $v0
        jal 0x8010B10C                  # r
        addu $a0, $a0, $v0
        move $s1, $v0
        bne $s1, $zero, L80114300
        nop
        b L801145A8                     # eye and reference point coincide
        li $v0, 1
L80114300:  lw $v0, 20($sp)             # pitch sine = -(((E.y - R.y) << 12) / r)
        lw $v1, 32($sp)
        nop
        subu $v0, $v0, $v1
        sll $v0, $v0, 12
        div $zero, $v0, $s1
        bne $s1, $zero, L80114324
        nop
        nop                             # break 7: only its step
L80114324:  li $at, -1
        bne $s1, $at, L8011433C
        lui $at, 0x8000
        bne $v0, $at, L8011433C
        nop
        nop                             # break 6: only its step
L8011433C:  mflo $v0
        nop
        subu $s2, $zero, $v0
        mult $s3, $s3
        mflo $a0
        nop
        nop
        mult $s4, $s4
        mflo $v0
        jal 0x8010B10C                  # h
        addu $a0, $a0, $v0
        move $s5, $v0                   # pitch cosine = (h << 12) / r
        sll $v0, $v0, 12
        div $zero, $v0, $s1
        bne $s1, $zero, L80114380
        nop
        nop                             # break 7: only its step
L80114380:  li $at, -1
        bne $s1, $at, L80114398
        lui $at, 0x8000
        bne $v0, $at, L80114398
        nop
        nop                             # break 6: only its step
L80114398:  mflo $a2
        sll $a1, $s2, 16
        sra $a1, $a1, 16
        sll $a2, $a2, 16
        sra $a2, $a2, 16
        addiu $a0, $sp, 40
        jal 0x8011411C
        li $a3, 120                     # 'x'
        lui $a0, 0x801B
        addiu $a0, $a0, -0x32A8
        jal 0x8010B8EC                  # view_matrix x Rx
        addiu $a1, $sp, 40
        beq $s5, $zero, L80114460       # straight above or below: no yaw
        nop
        sll $v0, $s3, 12
        div $zero, $v0, $s5
        bne $s5, $zero, L801143E4
        nop
        nop                             # break 7: only its step
L801143E4:  li $at, -1
        bne $s5, $at, L801143FC
        lui $at, 0x8000
        bne $v0, $at, L801143FC
        nop
        nop                             # break 6: only its step
L801143FC:  mflo $v0                    # yaw sine = -((dx << 12) / h), cosine = (dz << 12) / h
        sll $v1, $s4, 12
        subu $a1, $zero, $v0
        div $zero, $v1, $s5
        bne $s5, $zero, L80114418
        nop
        nop                             # break 7: only its step
L80114418:  li $at, -1
        bne $s5, $at, L80114430
        lui $at, 0x8000
        bne $v1, $at, L80114430
        nop
        nop                             # break 6: only its step
L80114430:  mflo $a2
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $a2, $a2, 16
        sra $a2, $a2, 16
        addiu $a0, $sp, 40
        jal 0x8011411C
        li $a3, 121                     # 'y'
        lui $a0, 0x801B
        addiu $a0, $a0, -0x32A8
        jal 0x8010B8EC                  # view_matrix x Ry
        addiu $a1, $sp, 40
L80114460:  lw $v0, 0($s0)              # the translation from the unscaled eye
        nop
        subu $v0, $zero, $v0
        sw $v0, 72($sp)
        lw $v0, 4($s0)
        nop
        subu $v0, $zero, $v0
        sw $v0, 76($sp)
        lw $v0, 8($s0)
        nop
        subu $v0, $zero, $v0
        sw $v0, 80($sp)
        lui $a0, 0x801B
        addiu $a0, $a0, -0x32A8
        addiu $a1, $sp, 72
        jal 0x8010B75C
        addiu $a2, $a0, 20
        lw $a0, 28($s0)                 # the parent
        nop
        beq $a0, $zero, L80114560
        nop
        jal 0x801148FC                  # relative to the parent: its inverse
        addiu $a1, $sp, 88
        addiu $a0, $sp, 88
        jal 0x8010C1EC
        addiu $a1, $sp, 120
        addiu $a0, $sp, 120
        addiu $a1, $sp, 108
        jal 0x8010B75C
        addiu $a2, $sp, 140
        lw $v0, 140($sp)
        nop
        subu $v0, $zero, $v0
        sw $v0, 140($sp)
        lw $v0, 144($sp)
        nop
        subu $v0, $zero, $v0
        sw $v0, 144($sp)
        lw $v0, 148($sp)
        nop
        subu $v0, $zero, $v0
        sw $v0, 148($sp)
        lui $a0, 0x801B
        addiu $a0, $a0, -0x32A8
        jal 0x80113018
        addiu $a1, $sp, 120
        lui $v0, 0x801B
        addiu $v0, $v0, -0x32A8
        lw $t0, 120($sp)
        lw $t1, 124($sp)
        lw $t2, 128($sp)
        lw $t3, 132($sp)
        sw $t0, 0($v0)
        sw $t1, 4($v0)
        sw $t2, 8($v0)
        sw $t3, 12($v0)
        lw $t0, 136($sp)
        lw $t1, 140($sp)
        lw $t2, 144($sp)
        lw $t3, 148($sp)
        sw $t0, 16($v0)
        sw $t1, 20($v0)
        sw $t2, 24($v0)
        sw $t3, 28($v0)
L80114560:  lui $v0, 0x801B             # view_matrix_copy = view_matrix
        lw $t0, -12968($v0)
        lw $t1, -12964($v0)
        lw $t2, -12960($v0)
        lw $t3, -12956($v0)
        sw $t0, -13032($v0)
        sw $t1, -13028($v0)
        sw $t2, -13024($v0)
        sw $t3, -13020($v0)
        lw $t0, -12952($v0)
        lw $t1, -12948($v0)
        lw $t2, -12944($v0)
        lw $t3, -12940($v0)
        sw $t0, -13016($v0)
        sw $t1, -13012($v0)
        sw $t2, -13008($v0)
        sw $t3, -13004($v0)
        move $v0, $zero
L801145A8:  lw $ra, 176($sp)
        lw $s5, 172($sp)
        lw $s4, 168($sp)
        lw $s3, 164($sp)
        lw $s2, 160($sp)
        lw $s1, 156($sp)
        lw $s0, 152($sp)
        jr $ra
        addiu $sp, $sp, 184
