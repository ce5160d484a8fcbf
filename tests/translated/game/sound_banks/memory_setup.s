        .set noreorder
        .set noat
        .text
# The block-table set-up and the transfer-busy flag, 0x8010377C-0x80103817.
#@file The sound-memory block table's set-up and the busy flag of the bank
#@file loading sequence.
#@fn The whole allocatable part of sound memory as one free tail; a capacity
#@fn of 0 or less writes nothing and gives 0.
func_8010377C:
        lui $v1, 0x8013
        bgtz $a0, L_80103790
        lui $v0, 0x4000
        b L_801037C8
        addu $a0, $zero, $zero
L_80103790:
        ori $v0, $v0, 0x1010
        sw $v0, 0($a1)                 # the end entry at 0x1010
        lui $at, 0x8013
        sw $a1, 0x2448($at)            # guest_sound_memory_table
        sw $zero, 0x2444($at)          # guest_sound_memory_end_index
        sw $a0, 0x2440($at)            # guest_sound_memory_capacity
        lw $v0, 0x2348($v1)            # guest_sound_addr_shift
        nop
        lui $v1, 1
        sllv $v1, $v1, $v0
        addiu $v1, $v1, -0x1010
        sw $v1, 4($a1)                 # the tail's bytes
        b L_801037C8
        nop
L_801037C8:
        addu $v0, $a0, $zero
        nop
        nop
        jr $ra
        nop
#@fn 1 marks the sequence busy, anything else idle; v0 is 1.
func_801037DC:
        addiu $v0, $zero, 1
        bne $a0, $v0, L_801037F4
        nop
        lui $at, 0x8013
        b L_801037FC
        sw $zero, 0x2354($at)          # transfer_idle
L_801037F4:
        lui $at, 0x8013
        sw $v0, 0x2354($at)
L_801037FC:
        jr $ra
        addiu $v0, $zero, 1
#@fn 1 while the flag is anything but idle.
func_80103804:
        lui $v0, 0x8013
        lw $v0, 0x2354($v0)
        nop
        xori $v0, $v0, 1
        jr $ra
        sltu $v0, $zero, $v0
