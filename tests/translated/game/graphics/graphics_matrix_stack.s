# The 3D library's GTE matrix stack, push and pop with their storing and
# loading halves, 0x801131BC-0x80113303, as
# translated/game/graphics/graphics_matrix_stack.cpp reads them; linked at
# 0x801131BC.
        .set noreorder
        .set noat
        .text
func_801131BC:
        lui $t6, 0x8014
        lw $t6, -0x6B18($t6)            # guest_matrix_stack_depth
        nop
        slti $at, $t6, 640
        bne $at, $zero, func_801131FC
        nop
        lui $at, 0x8014
        sw $ra, -0x6B24($at)            # guest_matrix_stack_return
        lui $a0, 0x8014
        jal 0x801282DC
        addiu $a0, $a0, -0x6894         # the overflow message
        lui $ra, 0x8014
        lw $ra, -0x6B24($ra)
        nop
        jr $ra
        nop
func_801131FC:
        cfc2 $t0, $0
        cfc2 $t1, $1
        cfc2 $t2, $2
        cfc2 $t3, $3
        cfc2 $t4, $4
        cfc2 $t5, $5
        cfc2 $t7, $6
        cfc2 $t8, $7
        nop
        lui $at, 0x8014
        addiu $at, $at, -0x6B14         # guest_matrix_stack
        addu $at, $at, $t6
        sw $t0, 0($at)
        sw $t1, 4($at)
        sw $t2, 8($at)
        sw $t3, 12($at)
        sw $t4, 16($at)
        sw $t5, 20($at)
        sw $t7, 24($at)
        sw $t8, 28($at)
        addiu $t6, $t6, 32
        lui $at, 0x8014
        sw $t6, -0x6B18($at)
        jr $ra
        nop
func_80113260:
        lui $t6, 0x8014
        lw $t6, -0x6B18($t6)
        nop
        bgtz $t6, func_8011329C
        nop
        lui $at, 0x8014
        sw $ra, -0x6B24($at)
        lui $a0, 0x8014
        jal 0x801282DC
        addiu $a0, $a0, -0x6863         # the underflow message
        lui $ra, 0x8014
        lw $ra, -0x6B24($ra)
        nop
        jr $ra
        nop
func_8011329C:
        addiu $t6, $t6, -32
        lui $at, 0x8014
        sw $t6, -0x6B18($at)
        lui $at, 0x8014
        addiu $at, $at, -0x6B14
        addu $at, $at, $t6
        lw $t0, 0($at)
        lw $t1, 4($at)
        lw $t2, 8($at)
        lw $t3, 12($at)
        lw $t4, 16($at)
        lw $t5, 20($at)
        lw $t7, 24($at)
        lw $t8, 28($at)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        ctc2 $t5, $5
        ctc2 $t7, $6
        ctc2 $t8, $7
        nop
        nop
        jr $ra
        nop
