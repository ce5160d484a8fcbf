        .set noreorder
        .set noat
        .text
# Input transfer: wait for the MDEC (started even after a time-out), enable
# DMA 0 and 1, then the data after the command word in 32-word blocks.
        .org 0x0
func_801255CC:
        addiu $sp, $sp, -0x20
        sw $s1, 0x14($sp)
        addu $s1, $a0, $zero
        sw $s0, 0x10($sp)
        sw $ra, 0x18($sp)
        jal 0x801256E8
        addu $s0, $a1, $zero
L801255E8:
        lui $a2, 0x8014
        lw $v1, -0x584C($a2)
        nop
        lw $v0, 0($v1)
        nop
        lw $v1, -0x584C($a2)
        ori $v0, $v0, 0x88
        sw $v0, 0($v1)
        lw $v1, -0x5884($a2)
        addiu $v0, $s1, 4
        sw $v0, 0($v1)
        lw $v1, -0x5880($a2)
        srl $v0, $s0, 5
        sll $v0, $v0, 16
        ori $v0, $v0, 0x20
        sw $v0, 0($v1)
        lw $v1, -0x5854($a2)
        lw $v0, 0($s1)
        nop
        sw $v0, 0($v1)
        lw $v0, -0x587C($a2)
        lui $a0, 0x100
        ori $a0, $a0, 0x201
        sw $a0, 0($v0)
        lw $ra, 0x18($sp)
        lw $s1, 0x14($sp)
        lw $s0, 0x10($sp)
        jr $ra
        addiu $sp, $sp, 0x20
# Output transfer: wait for DMA 1 (started even after a time-out), enable
# DMA 0 and 1, stop DMA 1, then receive n words in 32-word blocks.
        .org 0x90
func_8012565C:
        addiu $sp, $sp, -0x20
        sw $s1, 0x14($sp)
        addu $s1, $a0, $zero
        sw $s0, 0x10($sp)
        sw $ra, 0x18($sp)
        jal 0x8012577C
        addu $s0, $a1, $zero
L80125678:
        lui $a2, 0x8014
        lw $v1, -0x584C($a2)
        nop
        lw $v0, 0($v1)
        nop
        lw $v1, -0x584C($a2)
        ori $v0, $v0, 0x88
        sw $v0, 0($v1)
        lw $v1, -0x5870($a2)
        nop
        sw $zero, 0($v1)
        lw $v1, -0x5878($a2)
        nop
        sw $s1, 0($v1)
        lw $v1, -0x5874($a2)
        srl $v0, $s0, 5
        sll $v0, $v0, 16
        ori $v0, $v0, 0x20
        sw $v0, 0($v1)
        lw $v0, -0x5870($a2)
        lui $a0, 0x100
        ori $a0, $a0, 0x200
        sw $a0, 0($v0)
        lw $ra, 0x18($sp)
        lw $s1, 0x14($sp)
        lw $s0, 0x10($sp)
        jr $ra
        addiu $sp, $sp, 0x20
# Input wait: while the MDEC status shows busy (bit 29), count the word at
# sp+16 down from 0x100000; at -1 the time-out handler runs and -1 returns.
        .org 0x11C
func_801256E8:
        addiu $sp, $sp, -0x20
        lui $v0, 0x10
        sw $v0, 0x10($sp)
        lui $v0, 0x8014
        lw $v0, -0x5850($v0)
        lui $v1, 0x2000
        lw $v0, 0($v0)
        sw $ra, 0x18($sp)
        and $v0, $v0, $v1
        beq $v0, $zero, L8012576C
        nop
L80125714:
        addiu $a0, $zero, -0x1
L80125718:
        lw $v0, 0x10($sp)
        nop
        addiu $v0, $v0, -0x1
        sw $v0, 0x10($sp)
        lw $v0, 0x10($sp)
        nop
        bne $v0, $a0, L8012574C
        nop
L80125738:
        lui $a0, 0x800E
        jal 0x80125828
        addiu $a0, $a0, 0x2EE4
L80125744:
        b L8012576C
        addiu $v0, $zero, -0x1
L8012574C:
        lui $v0, 0x8014
        lw $v0, -0x5850($v0)
        nop
        lw $v0, 0($v0)
        lui $v1, 0x2000
        and $v0, $v0, $v1
        bne $v0, $zero, L80125718
        nop
L8012576C:
        lw $ra, 0x18($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x20
# Output wait: the same count while DMA 1 is busy (CHCR bit 24).
        .org 0x1B0
func_8012577C:
        addiu $sp, $sp, -0x20
        lui $v0, 0x10
        sw $v0, 0x10($sp)
        lui $v0, 0x8014
        lw $v0, -0x5870($v0)
        lui $v1, 0x100
        lw $v0, 0($v0)
        sw $ra, 0x18($sp)
        and $v0, $v0, $v1
        beq $v0, $zero, L80125800
        nop
L801257A8:
        addiu $a0, $zero, -0x1
L801257AC:
        lw $v0, 0x10($sp)
        nop
        addiu $v0, $v0, -0x1
        sw $v0, 0x10($sp)
        lw $v0, 0x10($sp)
        nop
        bne $v0, $a0, L801257E0
        nop
L801257CC:
        lui $a0, 0x800E
        jal 0x80125828
        addiu $a0, $a0, 0x2EF4
L801257D8:
        b L80125800
        addiu $v0, $zero, -0x1
L801257E0:
        lui $v0, 0x8014
        lw $v0, -0x5870($v0)
        nop
        lw $v0, 0($v0)
        lui $v1, 0x100
        and $v0, $v0, $v1
        bne $v0, $zero, L801257AC
        nop
L80125800:
        lw $ra, 0x18($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x20
# MDEC status word.
        .org 0x244
func_80125810:
        lui $v0, 0x8014
        lw $v0, -0x5850($v0)
        nop
        lw $v0, 0($v0)
        jr $ra
        nop
# Time-out: print the waiting routine's name, reset the MDEC, stop DMA 0
# and 1 (the tables are not sent again); returns 0.
        .org 0x25C
func_80125828:
        addiu $sp, $sp, -0x18
        sw $ra, 0x10($sp)
        addu $a1, $a0, $zero
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2F04
        jal 0x801282DC
        nop
L80125844:
        lui $v1, 0x8014
        lw $v1, -0x5850($v1)
        lui $v0, 0x8000
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x587C($v1)
        nop
        sw $zero, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x5870($v1)
        nop
        sw $zero, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x5870($v1)
        addu $v0, $zero, $zero
        lw $a0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x5850($v1)
        lui $a0, 0x6000
        sw $a0, 0($v1)
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
