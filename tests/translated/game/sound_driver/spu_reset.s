        .set noreorder
        .set noat
        .text
        .org 0x0
# a0 = 0 full reset, anything else the short one; returns 0.
func_800FF4EC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        addu $s0, $a0, $zero  # the kind
        sw $ra, 24($sp)
        sw $s1, 20($sp)
        lui $v1, 0x8013
        lw $v1, 0x2330($v1)  # guest_dma_priority_reg
        lui $a0, 0x000B
        lw $v0, 0($v1)
        lui $at, 0x8013
        or $v0, $v0, $a0  # channel 4 on, priority 3
        sw $v0, 0($v1)
        sw $zero, 0x233C($at)
        lui $at, 0x8013
        sw $zero, 0x2340($at)
        lui $at, 0x8013
        sh $zero, 0x2338($at)
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        sh $zero, 0x180($v0)
        sh $zero, 0x182($v0)
        jal 0x800FFFC4
        sh $zero, 0x1AA($v0)  # the chip off
b_800FF54C:   # silent again, then wait for the status to settle
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $zero, 0x180($v1)
        sh $zero, 0x182($v1)
        lhu $v0, 0x1AE($v1)
        nop
        andi $v0, $v0, 0x7FF
        beq $v0, $zero, b_800FF5BC
        addu $a0, $zero, $zero
b_800FF574:
        slti $v0, $a0, 0xF00
        beq $v0, $zero, b_800FF5A8
        nop
b_800FF580:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v0, 0x1AE($v0)
        addiu $a0, $a0, 1
        andi $v0, $v0, 0x7FF
        bne $v0, $zero, b_800FF574
        nop
b_800FF5A0:
        j b_800FF5BC
        nop
b_800FF5A8:   # never settled: say so and go on
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2218
        lui $a1, 0x800E
        jal 0x801282DC
        addiu $a1, $a1, 0x2228
b_800FF5BC:   # the conversion state, reverb, keys and the voice masks
        addiu $v0, $zero, 2
        lui $at, 0x8013
        sw $v0, 0x2344($at)
        addiu $v0, $zero, 3
        lui $at, 0x8013
        sw $v0, 0x2348($at)
        addiu $v0, $zero, 8
        lui $at, 0x8013
        sw $v0, 0x234C($at)
        addiu $v0, $zero, 7
        lui $at, 0x8013
        sw $v0, 0x2350($at)
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        addiu $v0, $zero, 4
        ori $a0, $zero, 0xFFFF
        sh $v0, 0x1AC($v1)
        sh $zero, 0x184($v1)
        sh $zero, 0x186($v1)
        sh $a0, 0x18C($v1)
        sh $a0, 0x18E($v1)
        sh $zero, 0x198($v1)
        sh $zero, 0x19A($v1)
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C70  # guest_spu_register_image
        addu $a0, $zero, $zero
b_800FF624:
        sh $zero, 0($v1)
        addiu $a0, $a0, 1
        slti $v0, $a0, 10
        bne $v0, $zero, b_800FF624
        addiu $v1, $v1, 2
b_800FF638:
        bne $s0, $zero, b_800FF728
        nop
b_800FF640:   # inputs off and the idle block at 0x1000
        addiu $v0, $zero, 0x200
        lui $at, 0x8013
        sh $v0, 0x2338($at)
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $zero, 0x190($v1)
        sh $zero, 0x192($v1)
        sh $zero, 0x194($v1)
        sh $zero, 0x196($v1)
        sh $zero, 0x1B0($v1)
        sh $zero, 0x1B2($v1)
        sh $zero, 0x1B4($v1)
        sh $zero, 0x1B6($v1)
        lui $a0, 0x8013
        addiu $a0, $a0, 0x2360  # guest_spu_idle_block
        jal 0x800FF76C
        addiu $a1, $zero, 16
b_800FF688:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        addiu $a1, $zero, 0x3FFF
        addiu $a3, $zero, 0x200
        addu $a0, $zero, $zero
b_800FF69C:   # voice a0: silent, on the idle block, no envelope
        sh $zero, 0($v0)
        sh $zero, 2($v0)
        sh $a1, 4($v0)
        sh $a3, 6($v0)
        sh $zero, 8($v0)
        sh $zero, 10($v0)
        addiu $a0, $a0, 1
        slti $v1, $a0, 24
        bne $v1, $zero, b_800FF69C
        addiu $v0, $v0, 16
b_800FF6C4:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        ori $s1, $zero, 0xFFFF
        addiu $s0, $zero, 0xFF
        sh $s1, 0x188($v0)
        jal 0x800FFFC4
        sh $s0, 0x18A($v0)
b_800FF6E0:
        jal 0x800FFFC4
        nop
b_800FF6E8:
        jal 0x800FFFC4
        nop
b_800FF6F0:
        jal 0x800FFFC4
        nop
b_800FF6F8:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        sh $s1, 0x18C($v0)
        jal 0x800FFFC4
        sh $s0, 0x18E($v0)
b_800FF710:
        jal 0x800FFFC4
        nop
b_800FF718:
        jal 0x800FFFC4
        nop
b_800FF720:
        jal 0x800FFFC4
        nop
b_800FF728:   # no transfer outstanding, the chip on
        addiu $v0, $zero, 1
        lui $at, 0x8013
        sw $v0, 0x2354($at)
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        ori $v0, $zero, 0xC000
        sh $v0, 0x1AA($v1)
        lui $at, 0x8013
        sw $zero, 0x2358($at)
        lui $at, 0x8013
        sw $zero, 0x235C($at)
        addu $v0, $zero, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
