# The CD-ROM driver's command entries, 0x12BC-0x14C7 (set location, get
# status, read, set mode), rebuilt from their blocks and steps; linked at
# 0x12BC. The event resets are called at 0x6F8 and 0x774.
        .set noreorder
        .set noat
        .text
set_location:                           # 0x12BC: a0 = the three BCD bytes
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        lui     $s0, 0
        lw      $v0, 0x5F10($s0)        # state
        ori     $v1, $zero, 0xFFFF
        beq     $v0, $v1, sl_idle
        sw      $ra, 20($sp)
        addiu   $a1, $v0, -0xE6         # 0x12D8: a read state of the 0xE6/0xEB kind?
        bltz    $a1, sl_refuse
        sltiu   $a2, $a1, 6
        addiu   $a3, $zero, 0x21        # 0x12E4
        srlv    $a3, $a3, $a1
        and     $a3, $a3, $a2
        bne     $a3, $zero, sl_idle
        nop
sl_refuse:                              # 0x12F8
        addu    $v0, $zero, $zero
sl_return:                              # 0x12FC
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
sl_idle:                                # 0x130C: only idle goes on
        bne     $v0, $v1, sl_refuse
        lui     $a1, 0x1F80
        lbu     $v0, 0x1800($a1)        # 0x1314: parameter FIFO room?
        nop
        andi    $v0, $v0, 0x10
        beq     $v0, $zero, sl_refuse
        nop
        jal     0x6F8                   # 0x1328: event reset A
        sw      $a0, 24($sp)
        lw      $a0, 24($sp)            # 0x1330
        lw      $v0, 0x5F10($s0)
        ori     $v1, $zero, 0xFFFF
        beq     $v0, $v1, sl_send
        nop
        beq     $zero, $zero, sl_return # 0x1344
        addu    $v0, $zero, $zero
sl_send:                                # 0x134C
        lui     $v0, 0x1F80
        sb      $zero, 0x1800($v0)
        lbu     $v1, 0($a0)             # 0x1354
        nop
        sb      $v1, 0x1802($v0)
        lbu     $v1, 1($a0)
        nop
        sb      $v1, 0x1802($v0)
        lbu     $v1, 2($a0)
        addiu   $a1, $zero, 2
        sb      $v1, 0x1802($v0)
        sb      $a1, 0x1801($v0)        # command 0x02
        addiu   $v1, $zero, 0xF2
        sw      $v1, 0x5F10($s0)
        lw      $ra, 20($sp)
        addiu   $v0, $zero, 1
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
get_status:                             # 0x1398: a0 = the result byte
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        lui     $s0, 0
        lw      $a1, 0x5F10($s0)
        ori     $v1, $zero, 0xFFFF
        sw      $ra, 20($sp)
        bne     $a1, $v1, gs_return
        addu    $v0, $zero, $zero
        jal     0x774                   # 0x13B8: event reset B
        sw      $a0, 24($sp)
        lui     $v0, 0x1F80             # 0x13C0
        addiu   $v1, $zero, 1
        sb      $zero, 0x1800($v0)
        sw      $v1, 0x5F10($s0)
        sb      $v1, 0x1801($v0)        # command 0x01
        lw      $a0, 24($sp)
        lui     $v1, 0
        sw      $a0, 0x5F00($v1)
        addiu   $v0, $zero, 1
gs_return:                              # 0x13E4
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
read:                                   # 0x13F4: a0 = count, a1 = buffer, a2 = mode
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        lui     $s0, 0
        lw      $v1, 0x5F10($s0)
        ori     $v0, $zero, 0xFFFF
        beq     $v1, $v0, rd_count
        sw      $ra, 20($sp)
rd_refuse:                              # 0x1410
        addu    $v0, $zero, $zero
rd_return:                              # 0x1414
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra                     # 0x141C
        addiu   $sp, $sp, 24
rd_count:                               # 0x1424
        blez    $a0, rd_return
        addu    $v0, $zero, $zero
        sw      $a0, 24($sp)            # 0x142C
        sw      $a1, 28($sp)
        jal     0x774                   # 0x1434: event reset B
        sw      $a2, 32($sp)
        lw      $a2, 32($sp)            # 0x143C
        lw      $a0, 24($sp)
        andi    $v1, $a2, 0x10
        lw      $a1, 28($sp)
        bne     $v1, $zero, rd_words
        addiu   $v0, $zero, 0x246
        andi    $v1, $a2, 0x20          # 0x1454
        beq     $v1, $zero, rd_words
        addiu   $v0, $zero, 0x200
        addiu   $v0, $zero, 0x249       # 0x1460
rd_words:                               # 0x1464
        lui     $v1, 0
        sw      $zero, 0x5F08($v1)
        lui     $v1, 0
        sw      $v0, 0x5F04($v1)
        lui     $v1, 0
        sw      $a0, 0x5EFC($v1)
        lui     $v1, 0
        sw      $a0, 0x5EF8($v1)
        lui     $v1, 0
        sw      $a1, 0x5EF4($v1)
        lui     $v1, 0
        sw      $a2, 0x5EF0($v1)
        lui     $v0, 0x1F80
        lbu     $v1, 0x1800($v0)
        nop
        andi    $v1, $v1, 0x10
        beq     $v1, $zero, rd_refuse
        addiu   $v1, $zero, 0xFE
        sw      $v1, 0x5F10($s0)        # 0x14AC
        sb      $zero, 0x1800($v0)
        sb      $a2, 0x1802($v0)
        addiu   $v1, $zero, 0x0E
        sb      $v1, 0x1801($v0)        # command 0x0E
        beq     $zero, $zero, rd_return
        addiu   $v0, $zero, 1
set_mode:                               # 0x14C8: a0 = mode
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        lui     $s0, 0
        lw      $v1, 0x5F10($s0)
        ori     $v0, $zero, 0xFFFF
        beq     $v1, $v0, sm_go
        sw      $ra, 20($sp)
sm_refuse:                              # 0x14E4
        addu    $v0, $zero, $zero
sm_return:                              # 0x14E8
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
sm_go:                                  # 0x14F8
        jal     0x774
        sw      $a0, 24($sp)
        lw      $a0, 24($sp)            # 0x1500
        lui     $v1, 0
        sw      $a0, 0x5EF0($v1)
        lui     $v0, 0x1F80
        lbu     $v1, 0x1800($v0)
        nop
        andi    $v1, $v1, 0x10
        beq     $v1, $zero, sm_refuse
        addiu   $v1, $zero, 0x0E
        sb      $zero, 0x1800($v0)      # 0x1524
        sb      $a0, 0x1802($v0)
        sw      $v1, 0x5F10($s0)
        sb      $v1, 0x1801($v0)        # command 0x0E
        beq     $zero, $zero, sm_return
        addiu   $v0, $zero, 1
