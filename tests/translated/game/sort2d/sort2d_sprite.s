# The 3D library's sprite sorter and its three helpers,
# 0x8011205C-0x80112633, as translated/game/sort2d/sort2d_sprite.cpp reads
# them; linked at 0x8011205C.
        .set noreorder
        .set noat
        .text
func_8011205C:
        addiu $sp, $sp, -176
        sw $s0, 152($sp)
        sw $s1, 156($sp)
        sw $s2, 160($sp)
        sw $s3, 164($sp)
        sw $s4, 168($sp)
        sw $ra, 172($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        andi $s2, $a2, 0xFFFF
        lw $s4, 0($s0)                  # attributes
        nop
        bltz $s4, .Lout                 # hidden
        lhu $v0, 8($s0)
.Lwidth:
        nop
        beq $v0, $zero, .Lout
        lhu $v0, 10($s0)
.Lheight:
        nop
        beq $v0, $zero, .Lout
        lui $v0, 0x801B
.Lchoose:
        lw $s3, -0x3250($v0)            # guest_next_primitive
        lui $at, 0x0800
        and $at, $s4, $at
        bne $at, $zero, .Lplain         # plain whatever the transform
        nop
.Lscaled:
        lw $t0, 28($s0)                 # scale_x and scale_y as one word
        lui $at, 0x1000
        ori $at, $at, 0x1000
        bne $t0, $at, .Ltransformed
        nop
.Lturned:
        lw $t0, 32($s0)
        nop
        bne $t0, $zero, .Ltransformed
        lui $at, 0x00C0
.Lmirrored:
        and $at, $s4, $at
        bne $at, $zero, .Ltransformed
        nop
.Lplain:
        # word 1: draw mode, dithering and the texture-page bits
        lhu $t0, 12($s0)
        srl $t1, $s4, 28
        andi $t1, $t1, 3
        sll $t1, $t1, 5
        andi $t0, $t0, 0x1F
        or $t0, $t0, $t1
        srl $t1, $s4, 24
        andi $t1, $t1, 3
        sll $t1, $t1, 7
        or $t0, $t0, $t1
        lui $at, 0xE100
        ori $at, $at, 0x0200
        or $t0, $t0, $at
        sw $t0, 4($s3)
        # word 2: a textured rectangle of variable size in the colour
        lbu $t0, 20($s0)
        lbu $t1, 21($s0)
        lbu $t2, 22($s0)
        sll $t1, $t1, 8
        or $t0, $t0, $t1
        sll $t2, $t2, 16
        or $t0, $t0, $t2
        srl $t1, $s4, 30
        andi $t1, $t1, 1
        sll $t1, $t1, 1
        srl $t2, $s4, 6
        andi $t2, $t2, 1
        or $t1, $t1, $t2
        ori $t1, $t1, 0x64
        sll $t1, $t1, 24
        or $t0, $t0, $t1
        sw $t0, 8($s3)
        # word 3: the anchor at the position, moved by the 2D screen origin
        lh $t0, 4($s0)
        lui $at, 0x801B
        lh $t1, -0x33E4($at)            # gte_offset_x
        lh $t2, 24($s0)
        addu $t0, $t0, $t1
        subu $t0, $t0, $t2
        lh $t1, 6($s0)
        lh $t2, -0x33E2($at)            # gte_offset_y
        nop
        addu $t1, $t1, $t2
        lh $t3, 26($s0)
        nop
        subu $t1, $t1, $t3
        sll $t0, $t0, 16
        srl $t0, $t0, 16
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        sw $t0, 12($s3)
        # word 4: texture position and colour table
        lbu $t0, 14($s0)
        lbu $t1, 15($s0)
        lh $t2, 16($s0)
        lh $t3, 18($s0)
        sll $t1, $t1, 8
        or $t0, $t0, $t1
        sll $t2, $t2, 12
        lui $at, 0x003F
        and $t2, $t2, $at
        sll $t3, $t3, 22
        or $t0, $t0, $t2
        or $t0, $t0, $t3
        sw $t0, 16($s3)
        # word 5: the size
        lhu $t0, 8($s0)
        lhu $t1, 10($s0)
        nop
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        sw $t0, 20($s3)
        j .Llink
        addiu $a3, $zero, 5
.Ltransformed:
        lw $t0, 32($s0)                 # angle
        nop
        bne $t0, $zero, .Lrotate
        lui $v0, 0x801B
.Lidentity:
        addiu $v0, $v0, -0x32C8         # identity_matrix
        lw $t0, 0($v0)
        lw $t1, 4($v0)
        lw $t2, 8($v0)
        lw $t3, 12($v0)
        sw $t0, 40($sp)
        sw $t1, 44($sp)
        sw $t2, 48($sp)
        sw $t3, 52($sp)
        lw $t0, 16($v0)
        lw $t1, 20($v0)
        lw $t2, 24($v0)
        lw $t3, 28($v0)
        sw $t0, 56($sp)
        sw $t1, 60($sp)
        sw $t2, 64($sp)
        j .Lscale
        sw $t3, 68($sp)
.Lrotate:
        lui $at, 0xB60B                 # 1/4096 degree to 4096 a turn: / 360
        ori $at, $at, 0x60B7
        mult $t0, $at
        sh $zero, 72($sp)
        sh $zero, 74($sp)
        sra $t1, $t0, 31
        mfhi $v0
        addu $v0, $v0, $t0
        sra $v0, $v0, 8
        subu $v0, $v0, $t1              # toward zero
        sh $v0, 76($sp)
        addiu $a0, $sp, 72
        jal 0x8010C22C
        addiu $a1, $sp, 40
.Lscale:
        lw $t0, 28($s0)
        lui $at, 0x1000
        ori $at, $at, 0x1000
        beq $t0, $at, .Lplace
        lh $v0, 28($s0)
.Lstretch:
        lh $v1, 30($s0)
        sw $v0, 80($sp)
        sw $v1, 84($sp)
        sw $zero, 88($sp)               # the third column goes to zero
        addiu $a0, $sp, 40
        jal 0x8010BAAC
        addiu $a1, $sp, 80
.Lplace:
        lh $v0, 4($s0)
        lh $v1, 6($s0)
        sw $v0, 80($sp)
        sw $v1, 84($sp)
        jal 0x801125AC
        nop
        sw $v0, 88($sp)                 # z: the projection distance
        addiu $a0, $sp, 40
        jal 0x8011255C
        addiu $a1, $sp, 80
        jal 0x8010BBEC
        addiu $a0, $sp, 40
        jal 0x8011258C
        addiu $a0, $sp, 40
        # the corners around the anchor, z 0
        lh $t0, 24($s0)
        lh $t1, 26($s0)
        lhu $t2, 8($s0)
        lhu $t3, 10($s0)
        subu $t4, $zero, $t0
        subu $t5, $zero, $t1
        subu $t6, $t2, $t0
        sll $t6, $t6, 16
        sra $t6, $t6, 16
        subu $t7, $t3, $t1
        sll $t7, $t7, 16
        sra $t7, $t7, 16
        sh $t4, 96($sp)
        sh $t5, 98($sp)
        sh $zero, 100($sp)
        sh $t6, 104($sp)
        sh $t5, 106($sp)
        sh $zero, 108($sp)
        sh $t4, 112($sp)
        sh $t7, 114($sp)
        sh $zero, 116($sp)
        sh $t6, 120($sp)
        sh $t7, 122($sp)
        sh $zero, 124($sp)
        addiu $v0, $sp, 128
        sw $v0, 16($sp)
        addiu $v0, $sp, 132
        sw $v0, 20($sp)
        addiu $v0, $sp, 136
        sw $v0, 24($sp)
        addiu $v0, $sp, 140
        sw $v0, 28($sp)
        addiu $v0, $sp, 144
        sw $v0, 32($sp)
        addiu $v0, $sp, 148
        sw $v0, 36($sp)
        addiu $a0, $sp, 96
        addiu $a1, $sp, 104
        addiu $a2, $sp, 112
        jal 0x801125BC
        addiu $a3, $sp, 120
        # word 1: a textured four-point polygon in the colour
        lbu $t0, 20($s0)
        lbu $t1, 21($s0)
        nop
        sll $t1, $t1, 8
        or $t0, $t0, $t1
        lbu $t2, 22($s0)
        nop
        sll $t2, $t2, 16
        or $t0, $t0, $t2
        addiu $t1, $zero, 0x2C
        lui $at, 0x4000
        and $at, $s4, $at
        beq $at, $zero, .Lraw
        nop
.Lsemi:
        ori $t1, $t1, 0x02
.Lraw:
        andi $at, $s4, 0x40
        beq $at, $zero, .Lcommand
        nop
.Lraw_bit:
        ori $t1, $t1, 0x01
.Lcommand:
        sll $t1, $t1, 24
        or $t0, $t0, $t1
        sw $t0, 4($s3)
        # the colour-table half and the texture-page half
        lh $t0, 16($s0)
        nop
        sll $t0, $t0, 12
        lui $at, 0x003F
        and $t0, $t0, $at
        lh $t1, 18($s0)
        nop
        sll $t1, $t1, 22
        or $t5, $t0, $t1
        lhu $t0, 12($s0)
        srl $t1, $s4, 28
        andi $t1, $t1, 3
        sll $t1, $t1, 5
        andi $t0, $t0, 0x1F
        or $t0, $t0, $t1
        srl $t1, $s4, 24
        andi $t1, $t1, 3
        sll $t1, $t1, 7
        or $t6, $t0, $t1
        sll $t6, $t6, 16
        # the texture spans, 8 bits each
        lbu $t0, 14($s0)                # u_left
        lbu $t1, 8($s0)
        nop
        addu $t1, $t0, $t1
        addiu $t1, $t1, -1
        andi $t1, $t1, 0xFF             # u_right
        lbu $t2, 15($s0)                # v_top
        lbu $t3, 10($s0)
        nop
        addu $t3, $t2, $t3
        addiu $t3, $t3, -1
        andi $t3, $t3, 0xFF             # v_bottom
        lui $at, 0x0080
        and $at, $s4, $at
        beq $at, $zero, .Lvmirror
        nop
.Lumirror:
        addu $t4, $t0, $zero
        addu $t0, $t1, $zero
        addu $t1, $t4, $zero
.Lvmirror:
        lui $at, 0x0040
        and $at, $s4, $at
        beq $at, $zero, .Lwords
        nop
.Lvswap:
        addu $t4, $t2, $zero
        addu $t2, $t3, $zero
        addu $t3, $t4, $zero
.Lwords:
        sll $t2, $t2, 8
        sll $t3, $t3, 8
        or $t4, $t0, $t2
        or $t4, $t4, $t5
        sw $t4, 12($s3)
        or $t4, $t1, $t2
        or $t4, $t4, $t6
        sw $t4, 20($s3)
        or $t4, $t0, $t3
        sw $t4, 28($s3)
        or $t4, $t1, $t3
        sw $t4, 36($s3)
        lw $t0, 128($sp)                # the corners' screen coordinates
        nop
        sw $t0, 8($s3)
        lw $t0, 132($sp)
        nop
        sw $t0, 16($s3)
        lw $t0, 136($sp)
        nop
        sw $t0, 24($s3)
        lw $t0, 140($sp)
        nop
        sw $t0, 32($s3)
        addiu $a3, $zero, 9
.Llink:
        addu $a0, $s3, $zero
        addu $a1, $s1, $zero
        jal 0x80111D0C
        addu $a2, $s2, $zero
        lui $v1, 0x801B
        addiu $v1, $v1, -0x3250
        sw $v0, 0($v1)                  # guest_next_primitive
.Lout:
        lw $ra, 172($sp)
        lw $s4, 168($sp)
        lw $s3, 164($sp)
        lw $s2, 160($sp)
        lw $s1, 156($sp)
        lw $s0, 152($sp)
        jr $ra
        addiu $sp, $sp, 176

        .org 0x8011255C - 0x8011205C
# A three-word vector into a matrix record's translation.
func_8011255C:
        lw $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 8($a1)
        sw $t0, 20($a0)
        sw $t1, 24($a0)
        sw $t2, 28($a0)
        addu $v0, $a0, $zero
        jr $ra
        nop

        .org 0x801125AC - 0x8011205C
# The GTE's projection distance.
func_801125AC:
        cfc2 $v0, $26
        jr $ra
        nop

        .org 0x801125BC - 0x8011205C
# Four vertices through the perspective transform: screen coordinates, the
# fourth's depth cue and both flag words ORed; returns the fourth's depth / 4.
func_801125BC:
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        cop2 0x0280030                  # RTPT
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        swc2 $12, 0($t0)
        swc2 $13, 0($t1)
        swc2 $14, 0($t2)
        cfc2 $v1, $31
        lwc2 $0, 0($a3)
        lwc2 $1, 4($a3)
        cop2 0x0180001                  # RTPS
        lw $t0, 28($sp)
        lw $t1, 32($sp)
        lw $t2, 36($sp)
        swc2 $14, 0($t0)
        swc2 $8, 0($t1)
        cfc2 $v0, $31
        nop
        or $v0, $v0, $v1
        sw $v0, 0($t2)
        mfc2 $v0, $19
        nop
        jr $ra
        sra $v0, $v0, 2
