        .set noreorder
        .set noat
        .text
        .org 0x0
# The commands take further arguments from the caller's argument area.
func_800FFA90:
        sw $a0, 0($sp)
        sw $a1, 4($sp)
        sw $a2, 8($sp)
        sw $a3, 12($sp)
# Command a0: 0 read set-up, 1 write set-up, 2 transfer address, 3 start;
# 0 or -2 when a wait for the chip gives up.
func_800FFAA0:
        addiu $sp, $sp, -24
        sw $a0, 24($sp)
        addiu $v0, $zero, 1
        sw $ra, 20($sp)
        sw $s0, 16($sp)
        beq $a0, $v0, b_800FFB1C
        addiu $s0, $sp, 28  # the next argument
b_800FFABC:
        slti $v0, $a0, 2
        beq $v0, $zero, b_800FFAD8
        addiu $v1, $zero, 2
b_800FFAC8:
        beq $a0, $zero, b_800FFB88
        nop
b_800FFAD0:   # negative: nothing
        j b_800FFD00
        addu $v0, $zero, $zero
b_800FFAD8:
        beq $a0, $v1, b_800FFAF0
        addiu $v1, $zero, 3
b_800FFAE0:
        beq $a0, $v1, b_800FFBF0
        nop
b_800FFAE8:   # above 3: nothing
        j b_800FFD00
        addu $v0, $zero, $zero
b_800FFAF0:   # 2: the transfer address, in units
        lw $v1, 0($s0)
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)
        lui $a0, 0x8013
        lw $a0, 0x2320($a0)
        srlv $v1, $v1, $v0
        lui $at, 0x8013
        sh $v1, 0x2338($at)
        sh $v1, 0x1A6($a0)
        j b_800FFD00
        addu $v0, $zero, $zero
b_800FFB1C:   # 1: write set-up, once the address register reads back
        lui $a0, 0x8013
        lw $a0, 0x2320($a0)
        lui $a1, 0x8013
        lhu $a1, 0x2338($a1)
        lhu $v1, 0x1A6($a0)
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2370
        beq $v1, $a1, b_800FFB60
        sw $zero, 0($v0)  # a write
b_800FFB40:
        addiu $a2, $zero, 1
b_800FFB44:
        slti $v0, $a2, 0xF01
        beq $v0, $zero, b_800FFCE4
        nop
b_800FFB50:
        lhu $v1, 0x1A6($a0)
        nop
        bne $v1, $a1, b_800FFB44
        addiu $a2, $a2, 1
b_800FFB60:   # transfer mode 2, DMA write
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1AA($v0)
        nop
        andi $v1, $v1, 0xFFCF
        ori $v1, $v1, 0x20
        sh $v1, 0x1AA($v0)
        j b_800FFD00
        addu $v0, $zero, $zero
b_800FFB88:   # 0: read set-up, the same wait
        lui $a0, 0x8013
        lw $a0, 0x2320($a0)
        lui $a1, 0x8013
        lhu $a1, 0x2338($a1)
        lhu $v1, 0x1A6($a0)
        addiu $v0, $zero, 1
        lui $at, 0x8013
        beq $v1, $a1, b_800FFBCC
        sw $v0, 0x2370($at)  # a read
b_800FFBAC:
        addiu $a2, $zero, 1
b_800FFBB0:
        slti $v0, $a2, 0xF01
        beq $v0, $zero, b_800FFCE4
        nop
b_800FFBBC:
        lhu $v1, 0x1A6($a0)
        nop
        bne $v1, $a1, b_800FFBB0
        addiu $a2, $a2, 1
b_800FFBCC:   # transfer mode 3, DMA read
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1AA($v0)
        nop
        ori $v1, $v1, 0x30
        sh $v1, 0x1AA($v0)
        j b_800FFD00
        addu $v0, $zero, $zero
b_800FFBF0:   # 3: wait for the mode set up, then start channel 4
        lui $v0, 0x8013
        lw $v1, 0x2370($v0)
        addiu $v0, $zero, 1
        bne $v1, $v0, b_800FFC08
        addiu $a1, $zero, 0x20
b_800FFC04:
        addiu $a1, $zero, 0x30
b_800FFC08:
        lui $a0, 0x8013
        lw $a0, 0x2320($a0)
        addiu $a2, $zero, 1
        lhu $v0, 0x1AA($a0)
        nop
        andi $v0, $v0, 0x30
        beq $v0, $a1, b_800FFC48
        nop
b_800FFC28:
        slti $v0, $a2, 0xF01
        beq $v0, $zero, b_800FFCE4
        nop
b_800FFC34:
        lhu $v0, 0x1AA($a0)
        addiu $a2, $a2, 1
        andi $v0, $v0, 0x30
        bne $v0, $a1, b_800FFC28
        nop
b_800FFC48:
        lui $v0, 0x8013
        lw $v1, 0x2370($v0)
        addiu $v0, $zero, 1
        bne $v1, $v0, b_800FFC6C
        nop
b_800FFC5C:   # read timing
        jal 0x800FFF9C
        addiu $s0, $s0, 4  # on to the size
b_800FFC64:
        j b_800FFC78
        lw $v1, -4($s0)
b_800FFC6C:   # write timing
        jal 0x800FFF74
        addiu $s0, $s0, 4
b_800FFC74:
        lw $v1, -4($s0)  # the RAM address
b_800FFC78:   # whole 64-byte blocks, a partial one counting as one
        lui $at, 0x8013
        sw $v1, 0x2374($at)
        lw $v0, 0($s0)
        lui $a1, 0x0100
        srl $v1, $v0, 6
        andi $v0, $v0, 0x3F
        sltu $v0, $zero, $v0
        addu $v1, $v1, $v0
        sw $v1, 0x2378($at)
        lui $v0, 0x8013
        lw $v0, 0x2324($v0)
        lui $v1, 0x8013
        lw $v1, 0x2374($v1)
        lui $a0, 0x8013
        lw $a0, 0x2328($a0)
        sw $v1, 0($v0)  # MADR
        lui $v0, 0x8013
        lw $v0, 0x2378($v0)
        lui $v1, 0x8013
        lw $v1, 0x2370($v1)
        sll $v0, $v0, 16
        ori $v0, $v0, 0x10
        sw $v0, 0($a0)  # BCR
        xori $v1, $v1, 1
        sltu $v1, $zero, $v1  # 1 for a write: from RAM
        j b_800FFCEC
        ori $a1, $a1, 0x200
b_800FFCE4:   # a wait gave up
        j b_800FFD00
        addiu $v0, $zero, -2
b_800FFCEC:   # CHCR last: the start
        lui $v0, 0x8013
        lw $v0, 0x232C($v0)
        or $a1, $a1, $v1
        sw $a1, 0($v0)
        addu $v0, $zero, $zero
b_800FFD00:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Writes a1 bytes from a0 at the transfer address, by DMA or by CPU writes;
# returns a1.
func_800FFD10:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        lui $v0, 0x8013
        lw $v0, 0x233C($v0)  # the transfer method
        sw $s0, 16($sp)
        addu $s0, $a1, $zero
        bne $v0, $zero, b_800FFD70
        sw $ra, 24($sp)
b_800FFD34:
        lui $v0, 0x8013
        lhu $a1, 0x2338($v0)
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)
        addiu $a0, $zero, 2
        jal 0x800FFA90
        sllv $a1, $a1, $v0
b_800FFD50:
        jal 0x800FFA90
        addiu $a0, $zero, 1
b_800FFD58:
        addiu $a0, $zero, 3
        addu $a1, $s1, $zero
        jal 0x800FFA90
        addu $a2, $s0, $zero
b_800FFD68:
        j b_800FFD80
        addu $v0, $s0, $zero
b_800FFD70:
        addu $a0, $s1, $zero
        jal 0x800FF76C
        addu $a1, $s0, $zero
b_800FFD7C:
        addu $v0, $s0, $zero
b_800FFD80:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Reads a1 bytes of sound memory at the transfer address into a0 by DMA;
# returns a1.
func_800FFD94:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        sw $s0, 16($sp)
        addu $s0, $a1, $zero
        sw $ra, 24($sp)
        lui $v0, 0x8013
        lhu $a1, 0x2338($v0)
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)
        addiu $a0, $zero, 2
        jal 0x800FFA90
        sllv $a1, $a1, $v0
b_800FFDC8:
        jal 0x800FFA90
        addu $a0, $zero, $zero
b_800FFDD0:
        addiu $a0, $zero, 3
        addu $a1, $s1, $zero
        jal 0x800FFA90
        addu $a2, $s0, $zero
b_800FFDE0:
        addu $v0, $s0, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
