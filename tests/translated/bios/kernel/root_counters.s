# The root-counter verifiers and handlers, the acknowledge-table reset and
# setter of the interrupt-source dispatch, and the root-counter services,
# 0x1A74-0x1EB7, rebuilt from their blocks and steps; the translations in
# translated/bios/kernel/kernel_counter_*.cpp and kernel_irq_acknowledge.cpp
# follow it. Linked at 0x1A74.
        .set noreorder
        .set noat
        .text
verify3:                                # 0x1A74: the vertical blank, bit 0
        lui     $v0, 0xBF80
        lw      $v1, 0x1074($v0)        # I_MASK
        nop
        andi    $v1, $v1, 0x01
        beq     $v1, $zero, v3_none
        nop
        lw      $v1, 0x1070($v0)        # 0x1A8C: I_STAT
        nop
        andi    $v1, $v1, 0x01
        beq     $v1, $zero, v3_none
        lui     $a0, 0xF200
        addiu   $sp, $sp, -24           # 0x1AA0
        ori     $a0, $a0, 3
        sw      $ra, 20($sp)
        jal     0x2610                  # (0xF2000003, 2)
        addiu   $a1, $zero, 2
        lw      $ra, 20($sp)            # 0x1AB4
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
v3_none:                                # 0x1AC4
        jr      $ra
        addu    $v0, $zero, $zero
verify2:                                # 0x1ACC: counter 2, bit 6
        lui     $v0, 0xBF80
        lw      $v1, 0x1074($v0)
        nop
        andi    $v1, $v1, 0x40
        beq     $v1, $zero, v2_none
        nop
        lw      $v1, 0x1070($v0)
        nop
        andi    $v1, $v1, 0x40
        beq     $v1, $zero, v2_none
        lui     $a0, 0xF200
        addiu   $sp, $sp, -24
        ori     $a0, $a0, 2
        sw      $ra, 20($sp)
        jal     0x2610
        addiu   $a1, $zero, 2
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
v2_none:
        jr      $ra
        addu    $v0, $zero, $zero
verify1:                                # 0x1B24: counter 1, bit 5
        lui     $v0, 0xBF80
        lw      $v1, 0x1074($v0)
        nop
        andi    $v1, $v1, 0x20
        beq     $v1, $zero, v1_none
        nop
        lw      $v1, 0x1070($v0)
        nop
        andi    $v1, $v1, 0x20
        beq     $v1, $zero, v1_none
        lui     $a0, 0xF200
        addiu   $sp, $sp, -24
        ori     $a0, $a0, 1
        sw      $ra, 20($sp)
        jal     0x2610
        addiu   $a1, $zero, 2
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
v1_none:
        jr      $ra
        addu    $v0, $zero, $zero
verify0:                                # 0x1B7C: counter 0, bit 4, the bare class
        lui     $v0, 0xBF80
        lw      $v1, 0x1074($v0)
        nop
        andi    $v1, $v1, 0x10
        beq     $v1, $zero, v0_none
        nop
        lw      $v1, 0x1070($v0)
        nop
        andi    $v1, $v1, 0x10
        beq     $v1, $zero, v0_none
        addiu   $a1, $zero, 2
        addiu   $sp, $sp, -24           # 0x1BA8
        sw      $ra, 20($sp)
        jal     0x2610                  # (0xF2000000, 2)
        lui     $a0, 0xF200
        lw      $ra, 20($sp)            # 0x1BB8
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
v0_none:                                # 0x1BC8
        jr      $ra
        addu    $v0, $zero, $zero
handle3:                                # 0x1BD0: the vertical blank
        lui     $v0, 0
        lw      $v0, 0x6508($v0)        # its acknowledge word
        nop
        beq     $v0, $zero, h3_return
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0x1BE4
        addiu   $v1, $zero, -2
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)        # bit 0 alone
        jal     0x29CC                  # the exception return: never back
        nop
h3_return:                              # 0x1BFC
        jr      $ra
        nop
handle2:                                # 0x1C04: counter 2
        lui     $v0, 0
        lw      $v0, 0x6504($v0)
        nop
        beq     $v0, $zero, h2_return
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0x1C18
        addiu   $v1, $zero, -65         # 0x1C1C
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)
        jal     0x29CC
        nop
h2_return:                              # 0x1C30
        jr      $ra
        nop
handle1:                                # 0x1C38: counter 1
        lui     $v0, 0
        lw      $v0, 0x6500($v0)
        nop
        beq     $v0, $zero, h1_return   # 0x1C44
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0x1C4C
        addiu   $v1, $zero, -33
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)        # 0x1C58
        jal     0x29CC
        nop
h1_return:                              # 0x1C64
        jr      $ra
        nop
handle0:                                # 0x1C6C: counter 0
        lui     $v0, 0
        lw      $v0, 0x64FC($v0)        # 0x1C70
        nop
        beq     $v0, $zero, h0_return   # 0x1C78
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0x1C80
        addiu   $v1, $zero, -17
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)
        jal     0x29CC
        nop
h0_return:                              # 0x1C98
        jr      $ra
        nop
ack_reset:                              # 0x1CA0: a0 = the list for 0x462C
        lui     $v0, 0
        addiu   $v0, $v0, 0x650C
        addiu   $v1, $v0, 44
ack_clear:                              # 0x1CAC: one byte a turn
        sb      $zero, 0($v0)
        addiu   $v0, $v0, 1
        bne     $v0, $v1, ack_clear     # 0x1CB4
        nop
        lui     $a1, 0                  # 0x1CBC
        j       0x1EB8                  # the add routine answers
        addiu   $a1, $a1, 0x462C
ack_set:                                # 0x1CC8: a0 = I_STAT bit, a1 = word
        sll     $a0, $a0, 2
        lui     $v0, 0
        addiu   $v0, $v0, 0x650C
        addu    $a0, $v0, $a0
        jr      $ra
        sw      $a1, 0($a0)
counters_init:                          # 0x1CE0: a0 = the list for the records
        addiu   $sp, $sp, -40
        sw      $s2, 32($sp)
        sw      $s1, 28($sp)
        sw      $s0, 24($sp)
        sw      $ra, 36($sp)
        sw      $a0, 40($sp)            # the list, in the caller's argument slot
        lui     $v1, 0xBF80
        lw      $v0, 0x1074($v1)        # I_MASK
        addiu   $a1, $zero, -0x72       # all but bits 0 and 4-6
        and     $v0, $v0, $a1
        sw      $v0, 0x1074($v1)
        lui     $s0, 0
        addiu   $s0, $s0, 0x64FC        # the acknowledge words
        lui     $s1, 0
        addiu   $s1, $s1, 0x45EC        # the records
        addiu   $s2, $s0, 16
init_record:                            # 0x1D20
        addiu   $v0, $zero, 1
        sw      $v0, 0($s0)
        sw      $s1, 16($sp)
        lw      $a0, 40($sp)
        jal     0x1EB8
        addu    $a1, $s1, $zero
        addiu   $s0, $s0, 4             # 0x1D38
        bne     $s0, $s2, init_record
        addiu   $s1, $s1, 16
        lui     $v1, 0xBF80             # 0x1D44: counters 0-2 stopped
        sh      $zero, 0x1104($v1)      # mode
        sh      $zero, 0x1108($v1)      # target
        sh      $zero, 0x1100($v1)      # count
        sh      $zero, 0x1114($v1)
        sh      $zero, 0x1118($v1)
        sh      $zero, 0x1110($v1)
        sh      $zero, 0x1124($v1)
        sh      $zero, 0x1128($v1)
        sh      $zero, 0x1120($v1)
        lw      $ra, 36($sp)
        lw      $s2, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40
ack_word:                               # 0x1D84: a0 = counter, a1 = word
        sll     $a0, $a0, 2
        lui     $v1, 0
        addu    $v1, $v1, $a0
        lw      $v0, 0x64FC($v1)        # the old word
        nop
        jr      $ra
        sw      $a1, 0x64FC($v1)
read:                                   # 0x1DA0: a0 = counter
        sltiu   $v1, $a0, 3
        beq     $v1, $zero, read_none
        addu    $v0, $zero, $zero
        sll     $a0, $a0, 4             # 0x1DAC
        lui     $v0, 0xBF80
        addu    $v0, $v0, $a0
        lhu     $v0, 0x1100($v0)        # the count
read_none:                              # 0x1DBC
        jr      $ra
        nop
setup:                                  # 0x1DC4: a0 = counter, a1 = target, a2 = flags
        andi    $a0, $a0, 0xFFFF
        sltiu   $v0, $a0, 3
        beq     $v0, $zero, setup_none
        sll     $a0, $a0, 4
        addiu   $v1, $zero, 0x48        # 0x1DD4: reset at the target, repeated
        andi    $v0, $a2, 0x10
        beq     $v0, $zero, setup_1
        andi    $v0, $a2, 0x01
        ori     $v1, $v1, 0x001         # 0x1DE4
setup_1:                                # 0x1DE8
        beq     $v0, $zero, setup_2
        andi    $v0, $a2, 0x1000
        ori     $v1, $v1, 0x100         # 0x1DF0
setup_2:                                # 0x1DF4
        beq     $v0, $zero, setup_3
        lui     $v0, 0xBF80
        ori     $v1, $v1, 0x010         # 0x1DFC
setup_3:                                # 0x1E00
        addiu   $v0, $v0, 0x1100
        addu    $v0, $v0, $a0
        sh      $zero, 4($v0)           # mode 0
        sh      $a1, 8($v0)             # the target
        sh      $v1, 4($v0)             # the mode
        jr      $ra
        addiu   $v0, $zero, 1
setup_none:                             # 0x1E1C
        jr      $ra
        addu    $v0, $zero, $zero
enable:                                 # 0x1E24: a0 = counter
        andi    $a0, $a0, 0xFFFF
        sll     $v0, $a0, 2
        lui     $v1, 0xBFC0
        ori     $v1, $v1, 0xA2CC        # the mask table in the ROM
        addu    $v1, $v1, $v0
        lw      $v1, 0($v1)
        lui     $v0, 0xBF80
        lw      $a1, 0x1074($v0)        # I_MASK
        nop
        or      $a1, $a1, $v1
        sw      $a1, 0x1074($v0)
        jr      $ra
        sltiu   $v0, $a0, 3
disable:                                # 0x1E58: a0 = counter
        andi    $a0, $a0, 0xFFFF
        sll     $v0, $a0, 2
        lui     $v1, 0xBFC0
        ori     $v1, $v1, 0xA2CC
        addu    $v1, $v1, $v0
        lw      $v1, 0($v1)
        lui     $v0, 0xBF80
        lw      $a1, 0x1074($v0)
        nor     $v1, $v1, $zero
        and     $a1, $a1, $v1
        sw      $a1, 0x1074($v0)
        jr      $ra
        addiu   $v0, $zero, 1
reset:                                  # 0x1E8C: a0 = counter
        andi    $a0, $a0, 0xFFFF
        sltiu   $v0, $a0, 3
        beq     $v0, $zero, reset_none
        sll     $a0, $a0, 4
        lui     $v1, 0xBF80             # 0x1E9C
        addu    $v1, $v1, $a0
        sh      $zero, 0x1100($v1)      # the count
        jr      $ra
        addiu   $v0, $zero, 1
reset_none:                             # 0x1EB0
        jr      $ra
        addu    $v0, $zero, $zero
