# The 3D library's view set-up from a matrix and the single-output
# composition along a coordinate chain, 0x8011479C-0x80114BB3, as
# translated/game/graphics/graphics_view.cpp reads them; linked at 0x8011479C.
        .set noreorder
        .set noat
        .text
func_8011479C:
        addiu $sp, $sp, -88
        sw $s0, 80($sp)
        sw $ra, 84($sp)
        lw $s0, 32($a0)                 # parent
        lui $v0, 0x801B
        addiu $v0, $v0, -0x32A8         # view_matrix
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        sw $t0, 0($v0)
        sw $t1, 4($v0)
        sw $t2, 8($v0)
        sw $t3, 12($v0)
        lw $t0, 16($a0)
        lw $t1, 20($a0)
        lw $t2, 24($a0)
        lw $t3, 28($a0)
        sw $t0, 16($v0)
        sw $t1, 20($v0)
        sw $t2, 24($v0)
        sw $t3, 28($v0)
        beq $s0, $zero, .Lcopy
        nop
        addu $a0, $s0, $zero
        jal 0x801148FC
        addiu $a1, $sp, 16              # W
        addiu $a0, $sp, 16
        jal 0x8010C1EC
        addiu $a1, $sp, 48              # I
        addiu $a0, $sp, 48
        addiu $a1, $sp, 36
        jal 0x8010B75C
        addiu $a2, $sp, 68
        lw $v0, 68($sp)
        lw $v1, 72($sp)
        lw $a0, 76($sp)
        subu $v0, $zero, $v0
        subu $v1, $zero, $v1
        subu $a0, $zero, $a0
        sw $v0, 68($sp)
        sw $v1, 72($sp)
        sw $a0, 76($sp)
        lui $a0, 0x801B
        addiu $a0, $a0, -0x32A8
        jal 0x80113018
        addiu $a1, $sp, 48
        lui $v0, 0x801B
        addiu $v0, $v0, -0x32A8
        lw $t0, 48($sp)
        lw $t1, 52($sp)
        lw $t2, 56($sp)
        lw $t3, 60($sp)
        sw $t0, 0($v0)
        sw $t1, 4($v0)
        sw $t2, 8($v0)
        sw $t3, 12($v0)
        lw $t0, 64($sp)
        lw $t1, 68($sp)
        lw $t2, 72($sp)
        lw $t3, 76($sp)
        sw $t0, 16($v0)
        sw $t1, 20($v0)
        sw $t2, 24($v0)
        sw $t3, 28($v0)
.Lcopy:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x32E8         # view_matrix_copy
        lw $t0, 0($v0)
        lw $t1, 4($v0)
        lw $t2, 8($v0)
        lw $t3, 12($v0)
        sw $t0, 0($v1)
        sw $t1, 4($v1)
        sw $t2, 8($v1)
        sw $t3, 12($v1)
        lw $t0, 16($v0)
        lw $t1, 20($v0)
        lw $t2, 24($v0)
        lw $t3, 28($v0)
        sw $t0, 16($v1)
        sw $t1, 20($v1)
        sw $t2, 24($v1)
        sw $t3, 28($v1)
        lw $ra, 84($sp)
        lw $s0, 80($sp)
        addu $v0, $zero, $zero
        jr $ra
        addiu $sp, $sp, 88
func_801148FC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a1, $zero            # out
        lui $v0, 0x801B
        lw $s2, -0x33D8($v0)            # the frame counter
        addu $s1, $zero, $zero          # i
        addiu $t4, $zero, 100           # changed
.Lwalk:
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D0         # coordinate_chain
        sll $v1, $s1, 2
        addu $v0, $v0, $v1
        sw $a0, 0($v0)
        lw $v1, 72($a0)
        nop
        beq $v1, $zero, .Lroot
        nop
        lw $v0, 0($a0)
        nop
        bne $v0, $s2, .Lnot_current
        nop
        lw $t0, 36($a0)
        lw $t1, 40($a0)
        lw $t2, 44($a0)
        lw $t3, 48($a0)
        sw $t0, 0($s0)
        sw $t1, 4($s0)
        sw $t2, 8($s0)
        sw $t3, 12($s0)
        lw $t0, 52($a0)
        lw $t1, 56($a0)
        lw $t2, 60($a0)
        lw $t3, 64($a0)
        sw $t0, 16($s0)
        sw $t1, 20($s0)
        sw $t2, 24($s0)
        sw $t3, 28($s0)
        b .Lunwind
        nop
.Lnot_current:
        bne $v0, $zero, .Lup
        nop
        addu $t4, $s1, $zero
.Lup:
        addu $a0, $v1, $zero
        b .Lwalk
        addiu $s1, $s1, 1
.Lroot:
        lw $v0, 0($a0)
        nop
        beq $v0, $s2, .Lfresh
        nop
        bne $v0, $zero, .Lold
        nop
.Lfresh:
        lw $t0, 4($a0)
        lw $t1, 8($a0)
        lw $t2, 12($a0)
        lw $t3, 16($a0)
        sw $t0, 36($a0)
        sw $t1, 40($a0)
        sw $t2, 44($a0)
        sw $t3, 48($a0)
        lw $t0, 20($a0)
        lw $t1, 24($a0)
        lw $t2, 28($a0)
        lw $t3, 32($a0)
        sw $t0, 52($a0)
        sw $t1, 56($a0)
        sw $t2, 60($a0)
        sw $t3, 64($a0)
        lw $t0, 36($a0)
        lw $t1, 40($a0)
        lw $t2, 44($a0)
        lw $t3, 48($a0)
        sw $t0, 0($s0)
        sw $t1, 4($s0)
        sw $t2, 8($s0)
        sw $t3, 12($s0)
        lw $t0, 52($a0)
        lw $t1, 56($a0)
        lw $t2, 60($a0)
        lw $t3, 64($a0)
        sw $t0, 16($s0)
        sw $t1, 20($s0)
        sw $t2, 24($s0)
        sw $t3, 28($s0)
        b .Lunwind
        sw $s2, 0($a0)
.Lold:
        addiu $v0, $zero, 100
        bne $t4, $v0, .Lchanged
        nop
        lui $v0, 0x801B
        lw $a0, -0x33D0($v0)         # chain[0]
        addu $s1, $zero, $zero
        lw $t0, 36($a0)
        lw $t1, 40($a0)
        lw $t2, 44($a0)
        lw $t3, 48($a0)
        sw $t0, 0($s0)
        sw $t1, 4($s0)
        sw $t2, 8($s0)
        sw $t3, 12($s0)
        lw $t0, 52($a0)
        lw $t1, 56($a0)
        lw $t2, 60($a0)
        lw $t3, 64($a0)
        sw $t0, 16($s0)
        sw $t1, 20($s0)
        sw $t2, 24($s0)
        sw $t3, 28($s0)
        b .Lunwind
        nop
.Lchanged:
        addiu $s1, $t4, 1
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D0
        sll $v1, $s1, 2
        addu $v0, $v0, $v1
        lw $a0, 0($v0)
        nop
        lw $t0, 36($a0)
        lw $t1, 40($a0)
        lw $t2, 44($a0)
        lw $t3, 48($a0)
        sw $t0, 0($s0)
        sw $t1, 4($s0)
        sw $t2, 8($s0)
        sw $t3, 12($s0)
        lw $t0, 52($a0)
        lw $t1, 56($a0)
        lw $t2, 60($a0)
        lw $t3, 64($a0)
        sw $t0, 16($s0)
        sw $t1, 20($s0)
        sw $t2, 24($s0)
        sw $t3, 28($s0)
.Lunwind:
        blez $s1, .Lview
        nop
.Lcompose:
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D4         # coordinate_chain - 4
        sll $v1, $s1, 2
        addu $v0, $v0, $v1
        lw $a1, 0($v0)
        addu $a0, $s0, $zero
        jal 0x80113098
        addiu $a1, $a1, 4
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D4
        sll $v1, $s1, 2
        addu $v0, $v0, $v1
        lw $a0, 0($v0)
        addiu $s1, $s1, -1
        lw $t0, 0($s0)
        lw $t1, 4($s0)
        lw $t2, 8($s0)
        lw $t3, 12($s0)
        sw $t0, 36($a0)
        sw $t1, 40($a0)
        sw $t2, 44($a0)
        sw $t3, 48($a0)
        lw $t0, 16($s0)
        lw $t1, 20($s0)
        lw $t2, 24($s0)
        lw $t3, 28($s0)
        sw $t0, 52($a0)
        sw $t1, 56($a0)
        sw $t2, 60($a0)
        sw $t3, 64($a0)
        bgtz $s1, .Lcompose
        sw $s2, 0($a0)
.Lview:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
