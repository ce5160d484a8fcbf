        .set noreorder
        .set noat
        .text
        .org 0x0
# Channel 4's priority: 3 for a0 nonzero, else 5; its enable bit kept.
func_800FFF1C:
        lui $v1, 0x8013
        lw $v1, 0x2330($v1)  # guest_dma_priority_reg
        lui $a1, 0xFFF8
        lw $v0, 0($v1)
        ori $a1, $a1, 0xFFFF
        and $v0, $v0, $a1
        beq $a0, $zero, b_800FFF54
        sw $v0, 0($v1)  # priority 0 first
b_800FFF3C:
        lui $v1, 0x8013
        lw $v1, 0x2330($v1)
        nop
        lw $v0, 0($v1)
        j b_800FFF68
        lui $a1, 0x0003
b_800FFF54:
        lui $v1, 0x8013
        lw $v1, 0x2330($v1)
        nop
        lw $v0, 0($v1)
        lui $a1, 0x0005
b_800FFF68:
        or $v0, $v0, $a1
        jr $ra
        sw $v0, 0($v1)
# Bus timing for DMA writes: value 0, bit 29 set.
func_800FFF74:
        lui $v1, 0x8013
        lw $v1, 0x2334($v1)  # guest_spu_delay_reg
        lui $a0, 0xF0FF
        lw $v0, 0($v1)
        ori $a0, $a0, 0xFFFF
        and $v0, $v0, $a0
        lui $a0, 0x2000
        or $v0, $v0, $a0
        jr $ra
        sw $v0, 0($v1)
# Bus timing for DMA reads: value 2, bit 29 set.
func_800FFF9C:
        lui $v1, 0x8013
        lw $v1, 0x2334($v1)
        lui $a0, 0xF0FF
        lw $v0, 0($v1)
        ori $a0, $a0, 0xFFFF
        and $v0, $v0, $a0
        lui $a0, 0x2200
        or $v0, $v0, $a0
        jr $ra
        sw $v0, 0($v1)
