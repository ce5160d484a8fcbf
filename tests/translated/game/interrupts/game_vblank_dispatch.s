        .set noreorder
        .set noat
        .text
# Set-up: write 0x100 to the register the executable names, restart the
# count, empty the slots and install the dispatcher on source 0.
        .org 0x0
func_801069BC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x8013
        lw $v0, 0x3C50($v0)  # guest_vblank_setup_register_pointer
        addiu $v1, $zero, 0x100
        sw $v1, 0($v0)
        lui $at, 0x8013
        sw $zero, 0x3C4C($at)  # guest_vblank_counter
        lui $a0, 0x8013
        addiu $a0, $a0, 0x3C2C
        jal 0x80106AAC
        addiu $a1, $zero, 8
        addu $a0, $zero, $zero
        lui $a1, 0x8010
        jal 0x8010632C  # install on source 0
        addiu $a1, $a1, 0x6A14
        lui $v0, 0x8010
        addiu $v0, $v0, 0x6A80
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Dispatcher: count the blank first, so every callback sees the new count,
# then run slots 0-7 in order.
        .org 0x58
func_80106A14:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        lui $v1, 0x8013
        lw $v0, 0x3C4C($v1)
        nop
        addiu $v0, $v0, 1
        sw $v0, 0x3C4C($v1)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x3C2C  # guest_vblank_callbacks
        addu $s1, $zero, $zero
slot:
        lw $v0, 0($s0)
        nop
        beq $v0, $zero, slot_next
        nop
        jalr $ra, $v0
        nop
slot_next:
        addiu $s1, $s1, 1
        slti $v0, $s1, 8
        bne $v0, $zero, slot
        addiu $s0, $s0, 4
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Slot setter: the previous routine back, stored only when it changes; a
# slot of 8 or more returns 0 and stores nothing. The slots sit at gp - 0x7B90.
        .org 0xC4
func_80106A80:
        sltiu $v0, $a0, 8
        beq $v0, $zero, set_done
        sll $a0, $a0, 2
        addu $v1, $gp, $a0
        lw $v0, -0x7B90($v1)
        nop
        beq $v0, $a1, set_done
        nop
        sw $a1, -0x7B90($v1)
set_done:
        jr $ra
        nop
# Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
        .org 0xF0
func_80106AAC:
        addiu $v0, $zero, -1
        addiu $a1, $a1, -1
clear_head:
        beq $a1, $v0, clear_done
        addiu $a1, $a1, -1
        sw $zero, 0($a0)
        j clear_head
        addiu $a0, $a0, 4
clear_done:
        jr $ra
        nop
