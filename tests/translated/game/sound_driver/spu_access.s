        .set noreorder
        .set noat
        .text
        .org 0x0
# Writes SPU register a0 with a1, converted from a byte address when a2 is set.
func_800FFDF8:
        bne $a2, $zero, b_800FFE18
        sll $a0, $a0, 1
b_800FFE00:   # the value as it stands
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)  # guest_spu_base
        nop
        addu $a0, $a0, $v0
        j b_800FFE34
        sh $a1, 0($a0)
b_800FFE18:   # a byte address: into units
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)  # guest_spu_addr_shift
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        srlv $a1, $a1, $v0
        addu $a0, $a0, $v1
        sh $a1, 0($a0)
b_800FFE34:
        jr $ra
        nop
# Aligns a1 up to the block size and converts it into units: selector -2
# returns the aligned value, -1 the units, any other writes them to that
# register and returns the aligned value.
func_800FFE3C:
        lui $v0, 0x8013
        lw $v0, 0x2344($v0)  # guest_spu_align_mode
        nop
        beq $v0, $zero, b_800FFE8C
        nop
b_800FFE50:
        lui $v1, 0x8013
        lw $v1, 0x234C($v1)  # guest_spu_addr_unit
        nop
        divu $zero, $a1, $v1
        bne $v1, $zero, b_800FFE6C
        nop
b_800FFE68:   # the divide guard: a zero unit traps nothing
        nop  # step 7
b_800FFE6C:
        mfhi $v0
        beq $v0, $zero, b_800FFE8C
        nop
b_800FFE78:   # not a multiple: up to the next one
        lui $v0, 0x8013
        lw $v0, 0x2350($v0)  # guest_spu_addr_mask
        addu $a1, $a1, $v1
        nor $v0, $zero, $v0
        and $a1, $a1, $v0
b_800FFE8C:
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)  # guest_spu_addr_shift
        nop
        srlv $a2, $a1, $v0
        addiu $v0, $zero, -2
        bne $a0, $v0, b_800FFEB4
        addiu $v1, $zero, -1
b_800FFEA8:   # -2: the aligned value
        addu $v0, $a1, $zero
        j b_800FFED8
        nop
b_800FFEB4:
        bne $a0, $v1, b_800FFEC4
        addu $v0, $a1, $zero
b_800FFEBC:   # -1: the units
        j b_800FFED8
        andi $v0, $a2, 0xFFFF
b_800FFEC4:   # a register index: write the units there
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        sll $a0, $a0, 1
        addu $a0, $a0, $v1
        sh $a2, 0($a0)
b_800FFED8:
        jr $ra
        nop
# Reads SPU register a0: as it stands when a1 is -1, else as a byte address.
func_800FFEE0:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $a0, $a0, 1
        addu $a0, $a0, $v0
        lhu $v1, 0($a0)
        addiu $v0, $zero, -1
        beq $a1, $v0, b_800FFF10
        nop
b_800FFF00:
        lui $v0, 0x8013
        lw $v0, 0x2348($v0)
        j b_800FFF14
        sllv $v0, $v1, $v0
b_800FFF10:
        addu $v0, $v1, $zero
b_800FFF14:
        jr $ra
        nop
