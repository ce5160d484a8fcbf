# The CD-ROM driver's controller helpers 0x153C and 0x1578 and its
# initialisation 0x1594-0x16E3, rebuilt from their blocks and steps; linked
# at 0x153C.
        .set noreorder
        .set noat
        .text
acknowledge:                            # 0x153C: every flag acknowledged, four words to address 0
        lui     $v0, 0x1F80
        addiu   $v1, $zero, 1
        sb      $v1, 0x1800($v0)
        addiu   $v1, $zero, 0x1F
        sb      $v1, 0x1803($v0)
        lui     $v0, 0
        sw      $zero, 0($v0)
        addiu   $v1, $zero, 1
        sw      $v1, 0($v0)
        addiu   $v1, $zero, 2
        sw      $v1, 0($v0)
        addiu   $v1, $zero, 3
        sw      $v1, 0($v0)
        jr      $ra
        nop
enable:                                 # 0x1578: every controller interrupt enabled
        lui     $v0, 0x1F80
        addiu   $v1, $zero, 1
        sb      $v1, 0x1800($v0)
        addiu   $v1, $zero, 0x1F
        sb      $v1, 0x1802($v0)
        jr      $ra
        nop
init:                                   # 0x1594: the result and retry words cleared
        addiu   $sp, $sp, -24
        lui     $a3, 0
        lui     $v0, 0
        sw      $zero, 0x5EE4($a3)      # init result
        sw      $ra, 20($sp)
        sw      $zero, 0x5EE8($v0)      # retry flag
        addiu   $a0, $zero, 1
        syscall                         # 0x15B0: interrupts off; CD and DMA masked and acknowledged
        lui     $a0, 0xBF80
        lw      $v0, 0x1074($a0)        # I_MASK
        addiu   $a2, $zero, -5
        and     $v0, $v0, $a2
        sw      $v0, 0x1074($a0)
        lw      $v0, 0x1074($a0)
        addiu   $v1, $zero, -9
        and     $v0, $v0, $v1
        sw      $v0, 0x1074($a0)
        lw      $v0, 0x1070($a0)        # I_STAT
        nop
        and     $v0, $v0, $a2
        sw      $v0, 0x1070($a0)
        lw      $v0, 0x1070($a0)
        nop
        and     $v0, $v0, $v1
        sw      $v0, 0x1070($a0)
        lui     $v1, 0
        addiu   $v0, $zero, 1
        sw      $v0, 0x5ED8($v1)        # both handler flags
        lui     $a1, 0
        sw      $v0, 0x5EDC($a1)
        lui     $a1, 0x1F80
        ori     $v0, $zero, 0x9099
        sw      $v0, 0x10F0($a1)        # DPCR
        lw      $v0, 0x10F4($a1)        # DICR
        lui     $v1, 0x00FF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $v0, $v1
        lui     $v1, 0x8800
        or      $v0, $v0, $v1
        sw      $v0, 0x10F4($a1)
        ori     $v0, $zero, 0xFFFF
        lui     $v1, 0
        sw      $v0, 0x5F0C($v1)        # saved state
        addiu   $v0, $zero, 0xCCC
        lui     $v1, 0
        sw      $v0, 0x5F10($v1)        # state
        lui     $v1, 0
        jal     0x153C
        sw      $zero, 0x5F08($v1)
        jal     0x1578                  # 0x1658
        nop
        lw      $v0, 0x1070($a0)        # 0x1660: CD acknowledged, CD and DMA unmasked
        nop
        and     $v0, $v0, $a2
        sw      $v0, 0x1070($a0)
        lw      $v0, 0x1074($a0)
        nop
        ori     $v0, $v0, 4
        sw      $v0, 0x1074($a0)
        lw      $v0, 0x1074($a0)
        nop
        ori     $v0, $v0, 8
        sw      $v0, 0x1074($a0)
        addiu   $a0, $zero, 2
        syscall                         # 0x1694: interrupts on
        sb      $zero, 0x1800($a1)
        addiu   $v1, $zero, 30000
        addiu   $v0, $zero, 0x0A
        sb      $v0, 0x1801($a1)        # command 0x0A
        addiu   $a1, $zero, 1
poll:                                   # 0x16AC: 2 failed, 1 done, else another turn
        lw      $v0, 0x5EE4($a3)
        nop
        beq     $v0, $a0, failed
        nop
        beq     $v0, $a1, done          # 0x16BC
        nop
        addiu   $v1, $v1, -1            # 0x16C4
        bne     $v1, $zero, poll
        nop
failed:                                 # 0x16D0
        addu    $v0, $zero, $zero
done:                                   # 0x16D4
        lw      $ra, 20($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
