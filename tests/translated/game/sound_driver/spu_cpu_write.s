        .set noreorder
        .set noat
        .text
        .org 0x0
# Writes a1 bytes from a0 through the FIFO at the transfer address.
func_800FF76C:
        addiu $sp, $sp, -40
        sw $s2, 24($sp)
        addu $s2, $a0, $zero  # the source
        sw $s1, 20($sp)
        addu $s1, $a1, $zero  # bytes left
        sw $ra, 32($sp)
        sw $s3, 28($sp)
        sw $s0, 16($sp)
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lui $v0, 0x8013
        lhu $v0, 0x2338($v0)
        lhu $a0, 0x1AE($v1)
        sh $v0, 0x1A6($v1)  # once, whatever the chunks
        jal 0x800FFFC4
        andi $s3, $a0, 0x7FF  # the status to come back to
b_800FF7AC:
        beq $s1, $zero, b_800FF898
        nop
b_800FF7B4:   # one chunk: what is left, 64 at most
        sltiu $v0, $s1, 65
        bne $v0, $zero, b_800FF7C4
        addu $s0, $s1, $zero
b_800FF7C0:
        addiu $s0, $zero, 64
b_800FF7C4:
        lui $a1, 0x8013
        lw $a1, 0x2320($a1)
        blez $s0, b_800FF7F0
        addu $a0, $zero, $zero
b_800FF7D4:   # a half-word a pass: an odd count sends one byte more
        lhu $v0, 0($s2)
        addiu $a0, $a0, 2
        addiu $s2, $s2, 2
        sh $v0, 0x1A8($a1)
        slt $v0, $a0, $s0
        bne $v0, $zero, b_800FF7D4
        nop
b_800FF7F0:   # transfer mode 1: the chip copies the chunk
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        lhu $v0, 0x1AA($v1)
        nop
        andi $v0, $v0, 0xFFCF
        ori $v0, $v0, 0x10
        jal 0x800FFFC4
        sh $v0, 0x1AA($v1)
b_800FF814:   # wait while the chip is busy
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v0, 0x1AE($v0)
        nop
        andi $v0, $v0, 0x400
        beq $v0, $zero, b_800FF87C
        addu $a0, $zero, $zero
b_800FF834:
        slti $v0, $a0, 0xF00
        beq $v0, $zero, b_800FF868
        nop
b_800FF840:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v0, 0x1AE($v0)
        addiu $a0, $a0, 1
        andi $v0, $v0, 0x400
        bne $v0, $zero, b_800FF834
        nop
b_800FF860:
        j b_800FF87C
        nop
b_800FF868:   # still busy after the bound: say so and go on
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2218
        lui $a1, 0x800E
        jal 0x801282DC
        addiu $a1, $a1, 0x2238
b_800FF87C:
        subu $s1, $s1, $s0
        jal 0x800FFFC4
        nop
b_800FF888:
        jal 0x800FFFC4
        nop
b_800FF890:
        bne $s1, $zero, b_800FF7B4
        nop
b_800FF898:   # mode 0, then wait for the status seen at the start
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        lhu $v0, 0x1AA($v1)
        nop
        andi $v0, $v0, 0xFFCF
        sh $v0, 0x1AA($v1)
        lhu $v0, 0x1AE($v1)
        nop
        andi $v0, $v0, 0x7FF
        beq $v0, $s3, b_800FF910
        addu $a0, $zero, $zero
b_800FF8C8:
        slti $v0, $a0, 0xF00
        beq $v0, $zero, b_800FF8FC
        nop
b_800FF8D4:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v0, 0x1AE($v0)
        addiu $a0, $a0, 1
        andi $v0, $v0, 0x7FF
        bne $v0, $s3, b_800FF8C8
        nop
b_800FF8F4:
        j b_800FF910
        nop
b_800FF8FC:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2218
        lui $a1, 0x800E
        jal 0x801282DC
        addiu $a1, $a1, 0x224C
b_800FF910:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Channel 4's completion: stops the transfer mode, then calls the routine
# set in the callback word or delivers the SPU event.
func_800FF92C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x8013
        lw $v0, 0x2370($v0)  # guest_spu_dma_read_flag
        nop
        bne $v0, $zero, b_800FF950
        nop
b_800FF948:   # only a write lets the chip settle first
        jal 0x800FFFC4
        nop
b_800FF950:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        lhu $v0, 0x1AA($v1)
        nop
        andi $v0, $v0, 0xFFCF
        sh $v0, 0x1AA($v1)
        lhu $v0, 0x1AA($v1)
        nop
        andi $v0, $v0, 0x30
        beq $v0, $zero, b_800FF9A0
        addu $a0, $zero, $zero
b_800FF980:   # the bound passes silently
        slti $v0, $a0, 0xF00
        beq $v0, $zero, b_800FF9A0
        nop
b_800FF98C:
        lhu $v0, 0x1AA($v1)
        addiu $a0, $a0, 1
        andi $v0, $v0, 0x30
        bne $v0, $zero, b_800FF980
        nop
b_800FF9A0:
        lui $v0, 0x8013
        lw $v0, 0x2358($v0)  # the completion routine
        nop
        beq $v0, $zero, b_800FF9C8
        nop
b_800FF9B4:
        lui $a0, 0xF000
        jalr $ra, $v0
        nop
b_800FF9C0:
        j b_800FF9D8
        nop
b_800FF9C8:
        lui $a0, 0xF000
        ori $a0, $a0, 9
        jal 0x80128C4C
        addiu $a1, $zero, 0x20
b_800FF9D8:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# DMA read of a2 64-byte blocks at transfer address a1 into a0; returns 1.
func_800FF9E8:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $s1, 20($sp)
        addu $s1, $a2, $zero
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sw $ra, 24($sp)
        jal 0x800FFFC4
        sh $a1, 0x1A6($v0)
b_800FFA10:   # transfer mode 3 by OR alone
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        lhu $v0, 0x1AA($v1)
        nop
        ori $v0, $v0, 0x30
        jal 0x800FFFC4
        sh $v0, 0x1AA($v1)
b_800FFA30:
        jal 0x800FFF9C
        nop
b_800FFA38:   # the flag before CHCR: the callback reads it
        lui $v0, 0x8013
        lw $v0, 0x2324($v0)
        sll $v1, $s1, 16
        sw $s0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x2328($v0)
        ori $v1, $v1, 0x10
        sw $v1, 0($v0)
        addiu $v1, $zero, 1
        lui $at, 0x8013
        sw $v1, 0x2370($at)
        lui $v0, 0x8013
        lw $v0, 0x232C($v0)
        lui $v1, 0x0100
        ori $v1, $v1, 0x200
        sw $v1, 0($v0)
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        addiu $sp, $sp, 32
        jr $ra
        addiu $v0, $zero, 1
