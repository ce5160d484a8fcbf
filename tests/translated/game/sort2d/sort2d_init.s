# The 3D library's initialisation entries, 0x8011263C-0x80112A53, and the
# transform-parameter initialiser at 0x80112E6C, as
# translated/game/sort2d/sort2d_init.cpp reads them; linked at 0x8011263C.
        .set noreorder
        .set noat
        .text
func_8011263C:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $ra, 32($sp)
        andi $s0, $a0, 0xFFFF
        andi $s1, $a1, 0xFFFF
        lhu $v0, 56($sp)                # the colour-depth flag
        andi $a2, $a2, 0xFFFF
        andi $a3, $a3, 0xFFFF
        sw $v0, 16($sp)
        addu $a0, $s0, $zero
        jal 0x801126B0
        addu $a1, $s1, $zero
        jal 0x80113E6C                  # the GTE
        nop
        lui $at, 0x801B
        sh $zero, -0x33D4($at)          # buffer_index
        addu $a0, $s0, $zero
        jal 0x80112834
        addu $a1, $s1, $zero
        jal 0x80112CCC
        nop
        jal 0x80112B9C
        nop
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40

# The GPU library's reset and the two environment records, each applied.
func_801126B0:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $ra, 36($sp)
        andi $s0, $a0, 0xFFFF
        andi $s1, $a1, 0xFFFF
        andi $s2, $a2, 0xFFFF
        andi $s3, $a3, 0xFFFF
        lhu $s4, 64($sp)
        srl $v0, $s2, 4                 # reset mode 3 when bits 4 and 5 are both set
        andi $v0, $v0, 3
        xori $v0, $v0, 3
        sltiu $v0, $v0, 1
        sll $a0, $v0, 1
        addu $a0, $a0, $v0
        jal 0x80121FAC
        nop
        lui $v0, 0x801B
        addiu $a0, $v0, -0x3458         # drawing_environment
        sh $zero, 8($a0)
        sh $zero, 10($a0)
        sh $zero, 12($a0)
        sh $zero, 14($a0)
        sh $zero, 16($a0)
        sh $zero, 18($a0)
        sh $zero, 20($a0)
        sb $s3, 22($a0)
        sb $zero, 23($a0)
        jal 0x8012298C
        sb $zero, 24($a0)
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33F8         # display_environment
        sh $zero, 0($v0)
        sh $zero, 2($v0)
        sh $s0, 4($v0)
        sh $s1, 6($v0)
        sh $zero, 8($v0)
        sh $zero, 10($v0)
        sh $zero, 12($v0)
        sh $zero, 14($v0)
        jal 0x80106D90                  # the video mode
        nop
        addiu $v1, $zero, 1
        bne $v0, $v1, .Lflags
        lui $v0, 0x801B
.Lmode1:
        addiu $v0, $v0, -0x33F8
        addiu $v1, $zero, 24
        sh $v1, 10($v0)
        addiu $v1, $zero, 1
        sb $v1, 18($v0)
.Lflags:
        lui $a0, 0x801B
        addiu $a0, $a0, -0x33F8
        andi $v0, $s2, 1
        sb $v0, 16($a0)                 # interlace
        andi $v0, $s2, 4
        lui $at, 0x801B
        sh $v0, -0x33D2($at)            # drawing_offset_mode
        sb $s4, 17($a0)
        jal 0x80122B58
        nop
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48

# A new screen size and mode in the records, applied by the next frame.
func_801127CC:
        sll $a0, $a0, 16
        srl $a0, $a0, 16
        sll $a1, $a1, 16
        srl $a1, $a1, 16
        sll $a2, $a2, 16
        srl $a2, $a2, 16
        sll $a3, $a3, 16
        srl $a3, $a3, 16
        lui $v1, 0x801B
        addiu $v1, $v1, -0x3458         # drawing_environment
        sh $zero, 20($v1)
        sb $a3, 22($v1)
        sb $zero, 23($v1)
        sb $zero, 24($v1)
        lui $v1, 0x801B
        addiu $v1, $v1, -0x33F8         # display_environment
        sh $a0, 4($v1)
        sh $a1, 6($v1)
        andi $t1, $a2, 1
        sb $t1, 16($v1)
        lhu $t0, 16($sp)
        nop
        sb $t0, 17($v1)
        andi $t1, $a2, 4
        lui $at, 0x801B
        sh $t1, -0x33D2($at)            # drawing_offset_mode
#@falls_into 80112834
# Screen size, the default matrices, the fill packets, the screen rectangle
# and the frame counter.
func_80112834:
        andi $a0, $a0, 0xFFFF
        andi $a1, $a1, 0xFFFF
        lui $v0, 0x801B
        sw $a0, -0x3350($v0)            # screen_width
        sw $a1, -0x334C($v0)            # screen_height
        addiu $t1, $zero, 4096
        lui $at, 0x801B
        sh $t1, -0x32C8($at)            # identity_matrix
        lui $at, 0x801B
        sh $zero, -0x32C6($at)
        lui $at, 0x801B
        sh $zero, -0x32C4($at)
        lui $at, 0x801B
        sh $zero, -0x32C2($at)
        lui $at, 0x801B
        sh $t1, -0x32C0($at)
        lui $at, 0x801B
        sh $zero, -0x32BE($at)
        lui $at, 0x801B
        sh $zero, -0x32BC($at)
        lui $at, 0x801B
        sh $zero, -0x32BA($at)
        lui $at, 0x801B
        sh $t1, -0x32B8($at)
        lui $at, 0x801B
        sw $zero, -0x32B4($at)
        lui $at, 0x801B
        sw $zero, -0x32B0($at)
        lui $at, 0x801B
        sw $zero, -0x32AC($at)
        addiu $t0, $v0, -0x32C8
        addiu $t2, $v0, -0x3288         # aspect_matrix := identity_matrix
        lw $t3, 0($t0)
        lw $t4, 4($t0)
        lw $t5, 8($t0)
        lw $t6, 12($t0)
        sw $t3, 0($t2)
        sw $t4, 4($t2)
        sw $t5, 8($t2)
        sw $t6, 12($t2)
        lw $t3, 16($t0)
        lw $t4, 20($t0)
        lw $t5, 24($t0)
        lw $t6, 28($t0)
        sw $t3, 16($t2)
        sw $t4, 20($t2)
        sw $t5, 24($t2)
        sw $t6, 28($t2)
        sll $t3, $a1, 14                # (height << 14) / width / 3
        div $zero, $t3, $a0
        bne $a0, $zero, .Lnot_zero
        nop
.Lzero:
        nop                             # break 7: a zero width runs on
.Lnot_zero:
        addiu $at, $zero, -1
        bne $a0, $at, .Lquotient
        lui $at, 0x8000
.Lminus_one:
        bne $t3, $at, .Lquotient
        nop
.Loverflow:
        nop                             # break 6
.Lquotient:
        mflo $t3
        lui $at, 0x5555
        ori $at, $at, 0x5556
        mult $t3, $at
        sra $t5, $t3, 31
        mfhi $t4
        subu $t4, $t4, $t5
        sh $t4, 8($t2)                  # the aspect factor at [1][1]
        addiu $t2, $v0, -0x3338         # light_matrix := identity_matrix
        lw $t3, 0($t0)
        lw $t4, 4($t0)
        lw $t5, 8($t0)
        lw $t6, 12($t0)
        sw $t3, 0($t2)
        sw $t4, 4($t2)
        sw $t5, 8($t2)
        sw $t6, 12($t2)
        lw $t3, 16($t0)
        lw $t4, 20($t0)
        lw $t5, 24($t0)
        lw $t6, 28($t0)
        sw $t3, 16($t2)
        sw $t4, 20($t2)
        sw $t5, 24($t2)
        sw $t6, 28($t2)
        lui $at, 0x801B
        sh $zero, -0x3338($at)          # then its diagonal to 0
        lui $at, 0x801B
        sh $zero, -0x3330($at)
        lui $at, 0x801B
        sh $zero, -0x3328($at)
        addiu $t0, $v0, -0x3318         # light_colour_matrix := light_matrix
        lw $t3, 0($t2)
        lw $t4, 4($t2)
        lw $t5, 8($t2)
        lw $t6, 12($t2)
        sw $t3, 0($t0)
        sw $t4, 4($t0)
        sw $t5, 8($t0)
        sw $t6, 12($t0)
        lw $t3, 16($t2)
        lw $t4, 20($t2)
        lw $t5, 24($t2)
        lw $t6, 28($t2)
        sw $t3, 16($t0)
        sw $t4, 20($t0)
        sw $t5, 24($t0)
        sw $t6, 28($t0)
        lui $at, 0x801B
        sw $zero, -0x3468($at)          # buffer_x_copy
        lui $at, 0x801B
        sw $zero, -0x3464($at)          # buffer_y_copy
        lui $at, 0x801B
        sw $zero, -0x3460($at)          # origin_offset_x, origin_offset_y
        addiu $t0, $zero, 3
        addiu $t1, $zero, 2
        lui $at, 0x801B
        sb $t0, -0x348D($at)            # fill_packet[0]: three words, fill
        lui $at, 0x801B
        sb $t1, -0x3489($at)
        lui $at, 0x801B
        sb $t0, -0x347D($at)            # fill_packet[1]
        lui $at, 0x801B
        sb $t1, -0x3479($at)
        lhu $t0, -0x3350($v0)
        lhu $t1, -0x334C($v0)
        lui $at, 0x801B
        sh $zero, -0x33E0($at)          # screen_rect
        lui $at, 0x801B
        sh $zero, -0x33DE($at)
        lui $at, 0x801B
        sh $t0, -0x33DC($at)
        lui $at, 0x801B
        sh $t1, -0x33DA($at)
        addiu $t0, $zero, 1
        jr $ra
        sw $t0, -0x33D8($v0)            # guest_frame_counter

        .org 0x80112E6C - 0x8011263C
# A caller's transform parameters: unit scale, no rotation, no translation.
func_80112E6C:
        addiu $v0, $zero, 4096
        sw $v0, 0($a0)
        sw $v0, 4($a0)
        sw $v0, 8($a0)
        sh $zero, 16($a0)
        sh $zero, 18($a0)
        sh $zero, 20($a0)
        sw $zero, 24($a0)
        sw $zero, 28($a0)
        jr $ra
        sw $zero, 32($a0)
