# The interrupt-source dispatch, 0x16E4-0x1A73, rebuilt from its rows and
# steps; the translations in translated/bios/kernel/kernel_irq_sources.cpp
# follow it. Linked at 0x16E4. Each row reads I_MASK and I_STAT afresh,
# delivers its source's event and acknowledges the source when its word of
# the table at 0x650C says so.
        .set noreorder
        .set noat
        .text
dispatch:                               # 0x16E4
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
row1:                                   # 0x16F0: CD-ROM, bit 2
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x4
        beq     $v0, $zero, row2
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000003, 0x1000)
        ori     $a0, $a0, 0x3
        lui     $v0, 0
        lw      $v0, 0x6514($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row2
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFFB
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row2:                                   # 0x1740: SPU, bit 9
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x200
        beq     $v0, $zero, row3
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000009, 0x1000)
        ori     $a0, $a0, 0x9
        lui     $v0, 0
        lw      $v0, 0x6530($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row3
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFDFF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row3:                                   # 0x1790: GPU, bit 1
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x2
        beq     $v0, $zero, row4
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000002, 0x1000)
        ori     $a0, $a0, 0x2
        lui     $v0, 0
        lw      $v0, 0x6510($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row4
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFFD
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row4:                                   # 0x17E0: lightpen, bit 10
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x400
        beq     $v0, $zero, row5
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF000000A, 0x1000)
        ori     $a0, $a0, 0xA
        lui     $v0, 0
        lw      $v0, 0x6534($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row5
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFBFF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row5:                                   # 0x1830: SIO, bit 8
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x100
        beq     $v0, $zero, row6_reads
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF000000B, 0x1000)
        ori     $a0, $a0, 0xB
        lui     $v0, 0
        lw      $v0, 0x652C($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row6
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFEFF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row6:                                   # 0x1880: vertical blank, bit 0
        lui     $s0, 0xBF80
row6_reads:                             # 0x1884
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x1
        beq     $v0, $zero, row7
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000001, 0x1000)
        ori     $a0, $a0, 0x1
        lui     $v0, 0
        lw      $v0, 0x650C($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row7
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFFE
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row7:                                   # 0x18D0: root counter 0, bit 4
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x10
        beq     $v0, $zero, row8
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000005, 0x1000)
        ori     $a0, $a0, 0x5
        lui     $v0, 0
        lw      $v0, 0x651C($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row8
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFEF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row8:                                   # 0x1920: root counter 1, bit 5
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x20
        beq     $v0, $zero, row9
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000006, 0x1000)
        ori     $a0, $a0, 0x6
        lui     $v0, 0
        lw      $v0, 0x6520($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row9
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFDF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row9:                                   # 0x1970: root counter 2, bit 6
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x40
        beq     $v0, $zero, row10
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000006, 0x1000)
        ori     $a0, $a0, 0x6
        lui     $v0, 0
        lw      $v0, 0x6524($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row10
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFBF
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row10:                                   # 0x19C0: SIO0, bit 7
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x80
        beq     $v0, $zero, row11
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000008, 0x1000)
        ori     $a0, $a0, 0x8
        lui     $v0, 0
        lw      $v0, 0x6528($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, row11
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFF7F
        sw      $v1, 0x1070($s0)        # this source alone
        nop
row11:                                   # 0x1A10: DMA, bit 3
        lui     $s0, 0xBF80
        lw      $v0, 0x1074($s0)        # I_MASK
        lw      $v1, 0x1070($s0)        # I_STAT
        nop
        and     $v0, $v0, $v1
        andi    $v0, $v0, 0x8
        beq     $v0, $zero, done
        addiu   $a1, $zero, 0x1000
        lui     $a0, 0xF000
        jal     0x2610                  # (0xF0000004, 0x1000)
        ori     $a0, $a0, 0x4
        lui     $v0, 0
        lw      $v0, 0x6518($v0)        # the acknowledge word
        nop
        beq     $v0, $zero, done
        nop
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFFF7
        sw      $v1, 0x1070($s0)        # this source alone
        nop
done:                                   # 0x1A60
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        addu    $v0, $zero, $zero
        jr      $ra
        addiu   $sp, $sp, 24
