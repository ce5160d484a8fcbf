        .set noreorder
        .set noat
        .text
# The movie bitstream decoder: a frame's variable-length codes turned into
# the MDEC's run-length words, in slices up to an output limit.
# Sets the output limit to n words (2n half-words); n below 2 means none.
# Returns the limit held before.
        .org 0x0
func_801258AC:
        lui $t0, 0x8014
        addiu $t0, $t0, -0x5844
        addiu $t1, $a0, -1
        blez $t1, func_801258CC
        lw $v0, 0($t0)
L_801258C0:
        sll $a0, $a0, 1
        jr $ra
        sw $a0, 0($t0)
# The limiter's "no limit" store, entered from the branch above with the
# cell's address in t0 and the old limit in v0.
        .org 0x20
func_801258CC:
        lui $t1, 0x00FF
        ori $t1, $t1, 0xFFFF
        jr $ra
        sw $t1, 0($t0)
# a0 frame (0: go on with the stopped one), a1 output, a2 tables. The whole
# decoder state lives in registers at every block, so any block may end a
# slice: a0 input, a1 output, v0 bit window, v1 bit position, t4 scale,
# t5 block index, t7/t8/t9 the DC predictors, a2/a3 the AC tables, t6 the
# limit address. Nothing guards the output past the length in the header.
        .org 0x30
func_801258DC:
        lui $t1, 0x8014
        lw $t1, -0x5844($t1)
        addiu $a2, $a2, 0x800
        lui $at, 1
        addu $a3, $a2, $at
        bne $a0, $zero, L_80125930
        nop
L_801258F8:
        lui $at, 0x8014
        lw $a0, -0x5840($at)
        lw $a1, -0x583C($at)
        lw $v0, -0x5838($at)
        lw $v1, -0x5834($at)
        lw $t4, -0x5830($at)
        lw $t5, -0x582C($at)
        lw $t7, -0x5828($at)
        lw $t8, -0x5824($at)
        lw $t9, -0x5820($at)
        sll $t6, $t1, 1
        addu $t6, $t6, $a1
        j L_80125ABC
        nop
L_80125930:
        sll $t6, $t1, 1
        addu $t6, $t6, $a1
        move $t5, $zero
        move $t7, $zero
        move $t8, $zero
        move $t9, $zero
        lw $t1, 0($a0)
        lhu $t4, 4($a0)
        lhu $t2, 6($a0)
        lhu $v0, 8($a0)
        lhu $v1, 10($a0)
        addiu $t2, $t2, -3
        bltz $t2, L_8012596C
        sll $t4, $t4, 10
L_80125968:
        addiu $t5, $zero, 1
L_8012596C:
        addiu $a0, $a0, 12
        sll $v0, $v0, 16
        or $v0, $v0, $v1
        move $v1, $zero
        sw $t1, 0($a1)
        andi $t0, $t1, 0xFFFF
        sll $t0, $t0, 2
        addiu $t0, $t0, 4
        addu $t0, $t0, $a1
        lui $at, 0x8014
        addiu $at, $at, -0x581C
        sw $t0, 0($at)
        addiu $a1, $a1, 2
L_801259A0:
        beq $t5, $zero, L_80125A78
        srl $t0, $v0, 22
L_801259A8:
        addiu $at, $zero, 0x3FF
        beq $t0, $at, L_80125BC4
        addiu $a1, $a1, 2
L_801259B4:
        slti $at, $t5, 3
        beq $at, $zero, L_801259C4
        addiu $t1, $a2, -0x800
L_801259C0:
        addiu $t1, $a2, -0x400
L_801259C4:
        srl $t0, $v0, 24
        sll $t0, $t0, 2
        addu $t1, $t1, $t0
        lhu $t2, 0($t1)
        lhu $t3, 2($t1)
        sllv $v0, $v0, $t2
        beq $t3, $zero, L_80125A08
        move $t0, $zero
L_801259E4:
        addiu $at, $zero, 32
        subu $at, $at, $t3
        srlv $t0, $v0, $at
        bltz $v0, L_80125A04
        sllv $v0, $v0, $t3
L_801259F8:
        addiu $t1, $zero, -1
        srlv $t1, $t1, $at
        subu $t0, $t0, $t1
L_80125A04:
        addu $v1, $v1, $t3
L_80125A08:
        addu $v1, $v1, $t2
        andi $at, $v1, 0x10
        beq $at, $zero, L_80125A28
        lhu $t1, 0($a0)
L_80125A18:
        andi $v1, $v1, 0xF
        addiu $a0, $a0, 2
        sllv $t1, $t1, $v1
        or $v0, $v0, $t1
L_80125A28:
        addiu $at, $t5, -2
        bltz $at, L_80125A48
        addu $t1, $t7, $t0
L_80125A34:
        bgtz $at, L_80125A50
        addu $t1, $t9, $t0
L_80125A3C:
        addu $t1, $t8, $t0
        j L_80125A54
        move $t8, $t1
L_80125A48:
        j L_80125A54
        move $t7, $t1
L_80125A50:
        move $t9, $t1
L_80125A54:
        sll $t0, $t1, 2
        andi $t0, $t0, 0x3FF
        or $t0, $t0, $t4
        sh $t0, 0($a1)
        addiu $at, $t5, -6
        bne $at, $zero, L_80125AB0
        addiu $t5, $t5, 1
L_80125A70:
        j L_80125AB0
        addiu $t5, $zero, 1
L_80125A78:
        addiu $at, $zero, 0x1FF
        beq $t0, $at, L_80125BC4
        addiu $a1, $a1, 2
L_80125A84:
        sll $v0, $v0, 10
        addiu $v1, $v1, 10
        andi $at, $v1, 0x10
        beq $at, $zero, L_80125AA8
        lhu $t1, 0($a0)
L_80125A98:
        andi $v1, $v1, 0xF
        addiu $a0, $a0, 2
        sllv $t1, $t1, $v1
        or $v0, $v0, $t1
L_80125AA8:
        or $t0, $t0, $t4
        sh $t0, 0($a1)
L_80125AB0:
        subu $at, $a1, $t6
        bgez $at, func_80125BF4
        addiu $a1, $a1, 2
L_80125ABC:
        srl $t0, $v0, 19
        sll $t0, $t0, 3
        addu $t0, $t0, $a2
        lw $t1, 0($t0)
        nop
        bne $t1, $zero, L_80125B18
        andi $t2, $t1, 0xFF
L_80125AD8:
        sll $v0, $v0, 8
        addiu $v1, $v1, 8
        andi $at, $v1, 0x10
        beq $at, $zero, L_80125AFC
        lhu $t0, 0($a0)
L_80125AEC:
        andi $v1, $v1, 0xF
        addiu $a0, $a0, 2
        sllv $t0, $t0, $v1
        or $v0, $v0, $t0
L_80125AFC:
        srl $t0, $v0, 23
        sll $t0, $t0, 2
        addu $t0, $t0, $a3
        lw $t1, 0($t0)
        move $t3, $zero
        j L_80125B1C
        andi $t2, $t1, 0xFF
L_80125B18:
        lw $t3, 4($t0)
L_80125B1C:
        sllv $v0, $v0, $t2
        addu $v1, $v1, $t2
        andi $at, $v1, 0x10
        beq $at, $zero, L_80125B40
        lhu $t0, 0($a0)
L_80125B30:
        andi $v1, $v1, 0xF
        addiu $a0, $a0, 2
        sllv $t0, $t0, $v1
        or $v0, $v0, $t0
L_80125B40:
        srl $t2, $t1, 16
        addiu $at, $zero, 0x7C1F
        beq $t2, $at, L_80125BA0
        ori $at, $zero, 0xFE00
L_80125B50:
        beq $t2, $at, L_801259A0
        sh $t2, 0($a1)
L_80125B58:
        beq $t3, $zero, L_80125ABC
        addiu $a1, $a1, 2
L_80125B60:
        andi $t2, $t3, 0xFFFF
        addiu $at, $zero, 0x7C1F
        beq $t2, $at, L_80125BA0
        ori $at, $zero, 0xFE00
L_80125B70:
        beq $t2, $at, L_801259A0
        sh $t2, 0($a1)
L_80125B78:
        srl $t2, $t3, 16
        beq $t2, $zero, L_80125ABC
        addiu $a1, $a1, 2
L_80125B84:
        addiu $at, $zero, 0x7C1F
        beq $t2, $at, L_80125BA0
        ori $at, $zero, 0xFE00
L_80125B90:
        beq $t2, $at, L_801259A0
        sh $t2, 0($a1)
L_80125B98:
        j L_80125ABC
        addiu $a1, $a1, 2
L_80125BA0:
        srl $t2, $v0, 16
        sh $t2, 0($a1)
        addiu $a1, $a1, 2
        sll $v0, $v0, 16
        lhu $t0, 0($a0)
        addiu $a0, $a0, 2
        sllv $t0, $t0, $v1
        j L_80125ABC
        or $v0, $v0, $t0
L_80125BC4:
        lui $at, 0x8014
        addiu $at, $at, -0x581C
        lw $t0, 0($at)
        ori $t1, $zero, 0xFE00
L_80125BD4:
        subu $at, $a1, $t0
        bgez $at, L_80125BEC
        nop
L_80125BE0:
        sh $t1, 0($a1)
        j L_80125BD4
        addiu $a1, $a1, 2
L_80125BEC:
        jr $ra
        move $v0, $zero
# The decoder's stop: its registers into the state record, result 1.
        .org 0x348
func_80125BF4:
        lui $at, 0x8014
        addiu $at, $at, -0x5840
        sw $a0, 0($at)
        sw $a1, 4($at)
        sw $v0, 8($at)
        sw $v1, 12($at)
        sw $t4, 16($at)
        sw $t5, 20($at)
        sw $t7, 24($at)
        sw $t8, 28($at)
        sw $t9, 32($at)
        jr $ra
        addiu $v0, $zero, 1
