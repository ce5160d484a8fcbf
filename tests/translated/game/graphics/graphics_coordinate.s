# The 3D library's coordinate records: the initialisation under a parent and
# the composition along the parent chain with the frame-stamp cache,
# 0x80112DFC-0x80112E6B and 0x80114BBC-0x80114ECF, as
# translated/game/graphics/graphics_coordinate.cpp reads them; linked at
# 0x80112DFC.
        .set noreorder
        .set noat
        .text
func_80112DFC:
        lui $t8, 0x801B
        addiu $t8, $t8, -0x32C8         # identity_matrix
        addiu $t9, $a1, 4
        lw $t0, 0($t8)
        lw $t1, 4($t8)
        lw $t2, 8($t8)
        lw $t3, 12($t8)
        sw $t0, 0($t9)
        sw $t1, 4($t9)
        sw $t2, 8($t9)
        sw $t3, 12($t9)
        lw $t0, 16($t8)
        lw $t1, 20($t8)
        lw $t2, 24($t8)
        lw $t3, 28($t8)
        sw $t0, 16($t9)
        sw $t1, 20($t9)
        sw $t2, 24($t9)
        sw $t3, 28($t9)
        sw $a0, 72($a1)
        sw $zero, 0($a1)
        sltiu $v0, $a0, 2
        nop
        bne $v0, $zero, .Linit_done
        nop
        sw $a1, 76($a0)
.Linit_done:
        jr $ra
        nop

        .org 0x80114BBC - 0x80112DFC
func_80114BBC:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s0, $a1, $zero            # out1
        addu $s1, $a2, $zero            # out2
        lui $v0, 0x801B
        lw $s3, -0x33D8($v0)            # the frame counter
        addu $s2, $zero, $zero          # i
        addiu $t4, $zero, 100           # changed
.Lwalk:
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D0         # coordinate_chain
        sll $v1, $s2, 2
        addu $v0, $v0, $v1
        sw $a0, 0($v0)
        lw $v1, 72($a0)
        nop
        beq $v1, $zero, .Lroot
        nop
        lw $v0, 0($a0)
        nop
        bne $v0, $s3, .Lnot_current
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
        addu $t4, $s2, $zero
.Lup:
        addu $a0, $v1, $zero
        b .Lwalk
        addiu $s2, $s2, 1
.Lroot:
        lw $v0, 0($a0)
        nop
        beq $v0, $s3, .Lfresh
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
        sw $s3, 0($a0)
.Lold:
        addiu $v0, $zero, 100
        bne $t4, $v0, .Lchanged
        nop
        lui $v0, 0x801B
        lw $a0, -0x33D0($v0)         # chain[0]
        addu $s2, $zero, $zero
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
        addiu $s2, $t4, 1
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D0
        sll $v1, $s2, 2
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
        blez $s2, .Lview
        nop
.Lcompose:
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D4         # coordinate_chain - 4
        sll $v1, $s2, 2
        addu $v0, $v0, $v1
        lw $a1, 0($v0)
        addu $a0, $s0, $zero
        jal 0x80113098
        addiu $a1, $a1, 4
        lui $v0, 0x801B
        addiu $v0, $v0, -0x33D4
        sll $v1, $s2, 2
        addu $v0, $v0, $v1
        lw $a0, 0($v0)
        addiu $s2, $s2, -1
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
        bgtz $s2, .Lcompose
        sw $s3, 0($a0)
.Lview:
        lw $t0, 0($s0)
        lw $t1, 4($s0)
        lw $t2, 8($s0)
        lw $t3, 12($s0)
        sw $t0, 0($s1)
        sw $t1, 4($s1)
        sw $t2, 8($s1)
        sw $t3, 12($s1)
        lw $t0, 16($s0)
        lw $t1, 20($s0)
        lw $t2, 24($s0)
        lw $t3, 28($s0)
        sw $t0, 16($s1)
        sw $t1, 20($s1)
        sw $t2, 24($s1)
        sw $t3, 28($s1)
        addu $a1, $s1, $zero
        lui $a0, 0x801B
        jal 0x80113018
        addiu $a0, $a0, -0x32A8         # view_matrix
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
