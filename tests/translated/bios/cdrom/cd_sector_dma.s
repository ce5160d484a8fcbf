# The sector transfer start, 0x810-0x8F7, the re-initialisation and
# pending-completion helpers, 0x8F8-0x977, and the DMA completion verifier,
# 0x978-0xA13, rebuilt from their steps; linked at 0x810.
        .set noreorder
        .set noat
        .text
start:                                  # 0x810
        lui     $v1, 0
        lw      $v0, 0x5EFC($v1)        # sectors to start
        nop
        bne     $v0, $zero, request
        addiu   $v0, $zero, -1          # 0x820
        sw      $v0, 0x5EFC($v1)        # 0x824: 0 becomes -1
request:                                # 0x828
        lui     $v0, 0x1F80
        sb      $zero, 0x1800($v0)
        lbu     $a0, 0x1803($v0)
        sb      $zero, 0x1803($v0)
        lbu     $a0, 0x1803($v0)        # 0x838: lost to the slot
        addiu   $a0, $zero, -0x80
        sb      $zero, 0x1800($v0)      # 0x840
        sb      $a0, 0x1803($v0)
        lui     $a0, 0x0002
        ori     $a0, $a0, 0x0943
        sw      $a0, 0x1018($v0)
        addiu   $a0, $zero, 0x132C
        sw      $a0, 0x1020($v0)
        lw      $a0, 0x5EFC($v1)
        lui     $a3, 0x00FF             # 0x860
        addiu   $a0, $a0, -1
        sw      $a0, 0x5EFC($v1)
        lw      $a0, 0x10F4($v0)        # DICR
        ori     $a3, $a3, 0xFFFF
        and     $a0, $a0, $a3           # 0x874
        lui     $a3, 0x0088
        lui     $a1, 0
        lui     $t0, 0
        or      $a0, $a0, $a3
        lw      $a2, 0x5F04($a1)        # sector words
        lw      $t1, 0x5EF4($t0)        # transfer pointer
        sw      $a0, 0x10F4($v0)
        lw      $a0, 0x10F0($v0)        # DPCR
        nop
        ori     $a0, $a0, 0x8000
        sw      $a0, 0x10F0($v0)
        lui     $a0, 0x0001
        or      $a0, $a0, $a2
        sw      $t1, 0x10B0($v0)        # MADR
        sw      $a0, 0x10B4($v0)        # BCR
        lui     $a0, 0x1100
        sw      $a0, 0x10B8($v0)        # CHCR: the transfer starts
        lw      $a2, 0x5F04($a1)
        lw      $a0, 0x5EF4($t0)
        sll     $a2, $a2, 2
        lw      $v1, 0x5EFC($v1)
        addu    $a0, $a0, $a2
        bne     $v1, $zero, start_done
        sw      $a0, 0x5EF4($t0)
        addiu   $v1, $zero, 9           # 0x8D8: the last one: pause
        sb      $zero, 0x1800($v0)
        sb      $v1, 0x1801($v0)
        lui     $v0, 0
        addiu   $v1, $zero, 0xFFF
        sw      $v1, 0x5F10($v0)
start_done:                             # 0x8F0
        jr      $ra
        nop
reinit:                                 # 0x8F8
        lui     $v0, 0x1F80
        addiu   $v1, $zero, 0x0A
        sb      $zero, 0x1800($v0)
        sb      $v1, 0x1801($v0)
        lui     $v0, 0
        addiu   $v1, $zero, 0xDDD
        sw      $v1, 0x5F10($v0)
        lui     $v0, 0
        ori     $v1, $zero, 0xFFFF
        sw      $v1, 0x5F0C($v0)
        lui     $v0, 0
        addiu   $v1, $zero, 1
        sb      $v1, 0x5EED($v0)
        lui     $v0, 0
        addiu   $v1, $zero, -0x80
        sb      $v1, 0x5EEC($v0)
        lui     $v0, 0
        addiu   $v1, $zero, 1
        jr      $ra
        sw      $v1, 0x5EE8($v0)
pending:                                # 0x948
        lui     $v0, 0
        lw      $a0, 0x5F0C($v0)
        lui     $v1, 0
        sw      $a0, 0x5F10($v1)
        ori     $v1, $zero, 0xFFFF
        sw      $v1, 0x5F0C($v0)
        addiu   $t1, $zero, 7
        lui     $a0, 0xF000
        addiu   $a1, $zero, 0x20
        addiu   $t9, $zero, 0xB0
        jr      $t9
        ori     $a0, $a0, 3
verifier:                               # 0x978
        lui     $v1, 0xBF80
        lw      $v0, 0x1074($v1)        # I_MASK
        nop
        andi    $v0, $v0, 8
        beq     $v0, $zero, v_none
        nop
        lw      $v0, 0x1070($v1)        # 0x990: I_STAT
        nop
        andi    $v0, $v0, 8
        beq     $v0, $zero, v_none
        lui     $a0, 0x1F80
        lw      $v0, 0x10F4($a0)        # 0x9A4: DICR, channel 3 acknowledged
        lui     $v1, 0x00FF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $v0, $v1
        lui     $v1, 0x8800
        or      $v0, $v0, $v1
        sw      $v0, 0x10F4($a0)
        lui     $v1, 0
        lw      $v0, 0x5EF8($v1)        # sectors to finish
        nop
        addiu   $v0, $v0, -1
        bne     $v0, $zero, v_one
        sw      $v0, 0x5EF8($v1)
        addiu   $sp, $sp, -24           # 0x9D8: the last one
        addiu   $t1, $zero, 7
        sw      $ra, 20($sp)
        lui     $a0, 0xF000
        addiu   $v0, $zero, 0xB0
        addiu   $a1, $zero, 0x10
        jalr    $v0
        ori     $a0, $a0, 3
        lw      $ra, 20($sp)            # 0x9F8
        addiu   $v0, $zero, 1
        jr      $ra
        addiu   $sp, $sp, 24
v_one:                                  # 0xA08
        addiu   $v0, $zero, 1
v_none:                                 # 0xA0C
        jr      $ra
        nop
