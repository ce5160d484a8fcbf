# The CD-ROM controller's interrupt side, 0xA14-0xCCB: the two handlers,
# the controller verifier, the data-ready case, the case exit, the event
# tail, the response copy and the head of the second-response case, rebuilt
# from their steps; linked at 0xA14.
        .set noreorder
        .set noat
        .text
cd_handler:                             # 0xA14
        # Branch targets outside the listing, from its first label (a plain
        # number would be taken as an offset in the section).
        .set    verifier_one, cd_handler + 0x12B0 - 0xA14
        .set    verifier_zero, cd_handler + 0x12B4 - 0xA14
        lui     $v0, 0
        lw      $v0, 0x5ED8($v0)        # controller handler flag
        nop
        beq     $v0, $zero, cdh_return
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0xA28
        addiu   $v1, $zero, -5          # I_STAT bit 2 written 0
        addiu   $t1, $zero, 0x17
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)
        addiu   $v0, $zero, 0xB0
        jalr    $v0                     # B0 17h ends the exception
        nop
cdh_return:                             # 0xA48
        jr      $ra
        nop
dma_handler:                            # 0xA50
        lui     $v0, 0
        lw      $v0, 0x5EDC($v0)        # DMA handler flag
        nop
        beq     $v0, $zero, dmah_return
        lui     $v0, 0xBF80
        addiu   $sp, $sp, -24           # 0xA64
        addiu   $v1, $zero, -9          # I_STAT bit 3 written 0
        addiu   $t1, $zero, 0x17
        sw      $ra, 20($sp)
        sw      $v1, 0x1070($v0)
        addiu   $v0, $zero, 0xB0
        jalr    $v0
        nop
dmah_return:                            # 0xA84
        jr      $ra
        nop
verifier:                               # 0xA8C
        lui     $v1, 0xBF80
        lw      $v0, 0x1074($v1)        # I_MASK
        nop
        andi    $v0, $v0, 4
        beq     $v0, $zero, verifier_zero
        nop
        lw      $v0, 0x1070($v1)        # 0xAA4: I_STAT
        nop
        andi    $v0, $v0, 4
        beq     $v0, $zero, verifier_zero
        nop
        lui     $v1, 0x1F80             # 0xAB8
        addiu   $a1, $zero, 1
        sb      $a1, 0x1800($v1)        # index 1
        lbu     $a0, 0x1803($v1)        # the flags
        lui     $v0, 0
        sb      $a0, 0x5EE0($v0)
        andi    $a0, $a0, 7
        beq     $a0, $zero, ver_bits
        addiu   $a0, $zero, 7
        sb      $a1, 0x1800($v1)        # 0xADC: acknowledge the type
        sb      $a0, 0x1803($v1)
        lui     $v1, 0
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
ver_bits:                               # 0xAF8
        lbu     $v1, 0x5EE0($zero)
        nop
        andi    $v1, $v1, 0x18
        beq     $v1, $zero, ver_type
        lui     $a0, 0x1F80
        sb      $a1, 0x1800($a0)        # 0xB0C: acknowledge bits 3-4
        lui     $v1, 0
        lbu     $v1, 0x5EE0($v1)
        nop
        andi    $v1, $v1, 0x18
        sb      $v1, 0x1803($a0)
        lui     $v1, 0
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
        sw      $zero, 0($v1)
ver_type:                               # 0xB38
        lbu     $v0, 0x5EE0($v1)
        nop
        andi    $v0, $v0, 7
        addiu   $v0, $v0, -1
        andi    $v0, $v0, 0xFF
        sltiu   $v1, $v0, 5
        beq     $v1, $zero, verifier_one
        lui     $v1, 0xBFC1
        sll     $v0, $v0, 2             # 0xB58
        addiu   $v1, $v1, -0x5F90       # the type table in the image
        addu    $v0, $v1, $v0
        lw      $v0, 0($v0)
        addiu   $sp, $sp, -32
        sw      $ra, 28($sp)
        sw      $s1, 24($sp)
        jr      $v0
        sw      $s0, 20($sp)
data_ready:                             # 0xB7C
        lui     $v0, 0x1F80
        lbu     $v1, 0x1801($v0)        # first response byte
        lui     $v0, 0
        lw      $v0, 0x5F0C($v0)        # A: saved state
        addiu   $a0, $zero, 0xF6
        beq     $v0, $a0, dr_start
        sltiu   $a0, $v0, 0xF7
        beq     $a0, $zero, dr_high     # 0xB98
        addiu   $a0, $zero, 0xE6
        beq     $v0, $a0, ev_40         # 0xBA0
        addiu   $a0, $zero, 0xEB
        beq     $v0, $a0, ev_40_t1      # 0xBA8
        addiu   $t1, $zero, 7
        lui     $v0, 0                  # 0xBB0
dr_state:                               # 0xBB4
        lw      $v0, 0x5F10($v0)        # B: state
        addiu   $a0, $zero, 0xEB
        beq     $v0, $a0, ev_40
        sltiu   $a0, $v0, 0xEC
        beq     $a0, $zero, dr_f6       # 0xBC4
        sltiu   $a0, $v0, 6
        beq     $a0, $zero, dr_e6       # 0xBCC
        nop
        sltiu   $v0, $v0, 3             # 0xBD4
        beq     $v0, $zero, dr_copy
        lui     $v0, 0
ev_200:                                 # 0xBE0
        addiu   $t1, $zero, 7
ev_200_t1:                              # 0xBE4
        j       ev_tail
        addiu   $a1, $zero, 0x200
dr_high:                                # 0xBEC
        addiu   $a0, $zero, 0xFB
        bne     $v0, $a0, dr_state
        lui     $v0, 0
dr_start:                               # 0xBF8
        jal     0x810                   # the sector transfer returns into the exit
        nop
case_exit:                              # 0xC00
        lw      $ra, 28($sp)
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        addiu   $v0, $zero, 1
        jr      $ra
        addiu   $sp, $sp, 32
dr_e6:                                  # 0xC18
        addiu   $v1, $zero, 0xE6
        bne     $v0, $v1, ev_200_t1
        addiu   $t1, $zero, 7
ev_40:                                  # 0xC24
        addiu   $t1, $zero, 7
ev_40_t1:                               # 0xC28
        addiu   $a1, $zero, 0x40
ev_tail:                                # 0xC2C
        lui     $a0, 0xF000
        addiu   $v0, $zero, 0xB0
        jalr    $v0                     # B0 07h
        addiu   $a0, $a0, 3
        j       case_exit               # 0xC3C
        nop
dr_f6:                                  # 0xC44
        addiu   $v1, $zero, 0xF6
        beq     $v0, $v1, dr_start
        nop
        addiu   $v1, $zero, 0xFB        # 0xC50
        beq     $v0, $v1, dr_start
        addiu   $t1, $zero, 7
        j       ev_200_t1               # 0xC5C
        nop
dr_copy:                                # 0xC64
        sb      $v1, 0x4BE8($v0)
        lui     $v1, 0x1F80
        lbu     $a0, 0x1801($v1)
        addiu   $v0, $zero, 0x4BE8      # 0xC70
        sb      $a0, 1($v0)
        lbu     $a0, 0x1801($v1)
        nop
        sb      $a0, 2($v0)
        lbu     $a0, 0x1801($v1)
        nop
        sb      $a0, 3($v0)
        lbu     $a0, 0x1801($v1)
        nop
        sb      $a0, 4($v0)
        lbu     $a0, 0x1801($v1)
        nop
        sb      $a0, 5($v0)
        lbu     $a0, 0x1801($v1)
        nop
        sb      $a0, 6($v0)
        lbu     $a0, 0x1801($v1)
        j       ev_40
        sb      $a0, 7($v0)
second_head:                            # 0xCC0
        lui     $a0, 0x1F80
        lbu     $v0, 0x1801($a0)        # consumed, not used
        lui     $v1, 0
