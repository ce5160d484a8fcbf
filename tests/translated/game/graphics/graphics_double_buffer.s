# The 3D library's double buffer and frame switch, 0x80112A54-0x80112DEF,
# as translated/game/graphics/graphics_double_buffer.cpp reads them; linked
# at 0x80112A54.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_80112A54:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $t0, 0x801B
        addiu $t0, $t0, -0x3490
        sll $v0, $v1, 4
        addu $t0, $t0, $v0
        sb $a0, 4($t0)
        sb $a1, 5($t0)
        sb $a2, 6($t0)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        nop
        sll $v0, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        lh $t1, -0x3470($at)
        sll $v1, $v1, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $t1, -0x3488($at)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        nop
        sll $v0, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        lh $t2, -0x346C($at)
        sll $v1, $v1, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $t2, -0x3486($at)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $at, 0x801B
        lw $t3, -0x334C($at)
        sll $v1, $v1, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $t3, -0x3482($at)
        lui $at, 0x801B
        lbu $v0, -0x33E7($at)
        lui $at, 0x801B
        lw $t4, -0x3350($at)
        beq $v0, $zero, L80112A54_W16
        nop
        lui $at, 0x801B
        lw $t4, -0x3350($at)
        nop
        sll $v0, $t4, 1
        addu $v0, $v0, $t4
        srl $t5, $v0, 31
        addu $v0, $v0, $t5
        b L80112A54_WSTORE
        sra $v0, $v0, 1
L80112A54_W16:
        lui $at, 0x801B
        lw $v0, -0x3350($at)
L80112A54_WSTORE:
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        nop
        sll $v1, $v1, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $v0, -0x3484($at)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x3490
        sll $v1, $v1, 4
        addu $a1, $a1, $v1
        lw $a0, 16($a3)
        jal 0x8012501C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x138
func_80112B8C:
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        jr $ra
        nop
        .org 0x148
func_80112B9C:
        addiu $sp, $sp, -32
        sw $ra, 24($sp)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $v0, 0x801B
        lh $v0, -0x33D2($v0)
        nop
        beq $v0, $zero, L80112B9C_GTE
        nop
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        nop
        sll $v1, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t0, -0x3470($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t1, -0x346C($at)
        lui $at, 0x801B
        lh $t2, -0x3460($at)
        lui $at, 0x801B
        lh $t3, -0x345E($at)
        nop
        lui $a0, 0x801B
        addiu $a0, $a0, -0x3458
        addu $t0, $t0, $t2
        addu $t1, $t1, $t3
        sh $t0, 8($a0)
        sh $t1, 10($a0)
        lui $at, 0x801B
        sh $zero, -0x33E4($at)
        lui $at, 0x801B
        jal 0x8012298C
        sh $zero, -0x33E2($at)
        b L80112B9C_RET
        nop
L80112B9C_GTE:
        sltiu $v1, $v1, 1
        sll $v1, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $a0, -0x3470($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $a1, -0x346C($at)
        lui $at, 0x801B
        lh $t2, -0x3460($at)
        lui $at, 0x801B
        lh $t3, -0x345E($at)
        nop
        addu $a0, $a0, $t2
        addu $a1, $a1, $t3
        sw $a0, 16($sp)
        jal 0x80112CAC
        sw $a1, 20($sp)
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        nop
        lui $at, 0x801B
        sh $t0, -0x33E4($at)
        lui $at, 0x801B
        sh $t1, -0x33E2($at)
L80112B9C_RET:
        lw $ra, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
        .org 0x258
func_80112CAC:
        sll $a0, $a0, 16
        sll $a1, $a1, 16
        ctc2 $a0, $24
        ctc2 $a1, $25
        jr $ra
        nop
        .org 0x278
func_80112CCC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $a0, 0x801B
        addiu $a0, $a0, -0x3458
        sll $v1, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t0, -0x3470($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t1, -0x346C($at)
        lui $at, 0x801B
        lh $t2, -0x33E0($at)
        lh $t3, -0x33DE($at)
        lhu $t4, -0x33DC($at)
        lhu $t5, -0x33DA($at)
        addu $t0, $t0, $t2
        addu $t1, $t1, $t3
        sh $t0, 0($a0)
        sh $t1, 2($a0)
        sh $t4, 4($a0)
        nop
        jal 0x8012298C
        sh $t5, 6($a0)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x2F8
func_80112D4C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        lui $a0, 0x801B
        addiu $a0, $a0, -0x33F8
        sll $v1, $v1, 1
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t0, -0x3470($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        lh $t1, -0x346C($at)
        nop
        sh $t0, 0($a0)
        jal 0x80122B58
        sh $t1, 2($a0)
        jal 0x80122290
        addiu $a0, $zero, 1
        lui $v1, 0x801B
        lw $v0, -0x33D8($v1)
        nop
        addiu $v0, $v0, 1
        bne $v0, $zero, L80112D4C_STORE
        nop
        addiu $v0, $zero, 1
L80112D4C_STORE:
        lui $at, 0x801B
        sw $v0, -0x33D8($at)
        lui $v1, 0x801B
        lh $v1, -0x33D4($v1)
        nop
        sltiu $v1, $v1, 1
        lui $at, 0x801B
        jal 0x80112CCC
        sh $v1, -0x33D4($at)
        jal 0x80112B9C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
