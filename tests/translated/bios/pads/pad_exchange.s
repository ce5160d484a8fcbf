# The pad byte exchange, 0x3A4C-0x3E6B, rebuilt from its steps and native
# cuts; linked at 0x3A4C. fp: the port, s0: the receive buffer (two bytes on
# per pair), s1: the transmit bytes, s2: their enable mask, s3: the count,
# then the buffer's end, s4: the SIO0 registers, s5: I_STAT, s6: the
# acknowledge wait's count, s7: the port's select bits.
        .set noreorder
        .set noat
        .text
x3A4C:                                  # a0 = port
        addiu   $sp, $sp, -64
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        sw      $s7, 44($sp)
        sw      $fp, 48($sp)
        sw      $ra, 52($sp)
        addu    $fp, $a0, $zero
        sll     $v0, $a0, 2
        lui     $v1, 1
        addu    $v1, $v1, $v0
        lw      $s0, -0x5124($v1)       # the receive buffer (0xAEDC + 4p)
        addiu   $v0, $zero, 0xFF
        sb      $v0, 0($s0)             # no reply yet
        sll     $s7, $a0, 13
        lui     $s4, 0x1F80
        ori     $v0, $s7, 2
        sh      $v0, 0x104A($s4)        # select the port, no transmit
        sll     $v0, $a0, 2
        lui     $v1, 1
        addu    $v1, $v1, $v0
        lw      $s1, -0x5140($v1)       # the transmit bytes (0xAEC0 + 4p)
        addu    $s2, $zero, $zero
        beq     $s1, $zero, dropped
        lui     $s5, 0xBF80
        lbu     $v0, 0($s1)             # 0x3AC0: byte 0 enables them
        nop
        beq     $v0, $zero, dropped
        nop
        addiu   $s2, $zero, -1          # 0x3AD0
dropped:                                # 0x3AD4: one byte read and dropped
        lui     $v0, 0x1F80
        lbu     $v0, 0x1040($v0)
        nop
        jal     0x2B20
        addiu   $a0, $zero, 40
        ori     $v0, $s7, 0x1003        # 0x3AE8: transmit, acknowledge interrupt
        sh      $v0, 0x104A($s4)
tx_ready:                               # 0x3AF0
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 1
        beq     $v0, $zero, tx_ready
        nop
        lui     $at, 0                  # 0x3B04
        sw      $s7, 0x4C60($at)        # the port select bits
        addiu   $v0, $zero, 1
        sb      $v0, 0x1040($s4)        # the access byte
        jal     0x2B20
        addiu   $a0, $zero, 20
        lhu     $v0, 0x104A($s4)        # 0x3B1C: acknowledge
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($s4)
        addiu   $v0, $zero, -0x81
        sw      $v0, 0x1070($s5)
rx_access:                              # 0x3B34
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, rx_access
        lui     $v0, 0x1F80
        lbu     $v0, 0x1040($v0)        # 0x3B48: dropped
        addiu   $s6, $zero, 82
        nop
        jal     0x2B20
        addiu   $a0, $zero, 40
ack_access:                             # 0x3B5C: the device takes the access byte?
        lw      $v0, 0x1070($s5)
        nop
        andi    $v0, $v0, 0x80
        addiu   $s6, $s6, -1
        beq     $v0, $zero, x3D9C
        nop
        addiu   $v0, $zero, 0x42        # 0x3B74: the poll command
        sb      $v0, 0x1040($s4)
        addiu   $s6, $zero, 82
        nop
        jal     0x2B20
        addiu   $a0, $zero, 25
        lhu     $v0, 0x104A($s4)        # 0x3B8C: acknowledge
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($s4)
        addiu   $v0, $zero, -0x81
        sw      $v0, 0x1070($s5)
rx_type:                                # 0x3BA4
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, rx_type
        lui     $v0, 0x1F80
        lbu     $v1, 0x1040($v0)        # 0x3BB8: the type byte
        nop
        sb      $v1, 1($s0)
        andi    $s3, $v1, 0x0F          # its words
        bne     $s3, $zero, ack_type
        nop
        addiu   $s3, $zero, 16          # 0x3BD0: 0 stands for 16
ack_type:                               # 0x3BD4
        lw      $v0, 0x1070($s5)
        nop
        andi    $v0, $v0, 0x80
        addiu   $s6, $s6, -1
        beq     $v0, $zero, x3DD8
        nop
        addiu   $v0, $zero, 0           # 0x3BEC
        sb      $v0, 0x1040($s4)
        nop
        jal     0x2B20
        addiu   $a0, $zero, 20
x3C00:                                  # acknowledge
        lhu     $v0, 0x104A($s4)
        nop
x3C08:
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($s4)
x3C10:
        addiu   $v0, $zero, -0x81
        sw      $v0, 0x1070($s5)
x3C18:
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, x3C18
x3C28:
        lui     $v0, 0x1F80
        lbu     $v1, 0x1040($v0)        # the third answer
x3C30:
        addiu   $v0, $zero, 0x5A
        bne     $v1, $v0, x3DA4
x3C38:
        sll     $s3, $s3, 1
        addu    $s3, $s0, $s3           # the end of the data
x3C40:
        addiu   $s6, $zero, 82
        addiu   $s1, $s1, 1             # the first data byte's transmit byte
x3C48:                                  # a pair starts when the device takes the last byte
        lw      $v0, 0x1070($s5)
x3C4C:
        nop
        andi    $v0, $v0, 0x80
        addiu   $s6, $s6, -1
        beq     $v0, $zero, x3DE8
        nop
x3C60:
        lui     $v0, 1
        lw      $v0, -0x5114($v0)       # the raw transmit flag (0xAEEC)
        nop
        beq     $v0, $zero, first01
x3C70:
        lbu     $v1, 0($s1)             # the pair's first transmit byte
        nop
        and     $v1, $v1, $s2           # sent as it is while enabled
send_a:                                 # 0x3C7C
        sb      $v1, 0x1040($s4)
        addiu   $s1, $s1, 1
        addiu   $s0, $s0, 2             # the pair's bytes are 0(s0) and 1(s0)
        nop
        jal     0x2B20
        addiu   $a0, $zero, 10
        lhu     $v0, 0x104A($s4)        # 0x3C94: acknowledge
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($s4)
        addiu   $v0, $zero, -0x81
        sw      $v0, 0x1070($s5)
rx_a:                                   # 0x3CAC: the answer, unless the device acknowledges first
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, ack_first
        lui     $v0, 0x1F80
        lbu     $v1, 0x1040($v0)        # 0x3CC0
        nop
        sb      $v1, 0($s0)
        addiu   $s6, $zero, 82
ack_a:                                  # 0x3CD0: the device takes the first byte?
        lw      $v0, 0x1070($s5)
        nop
        andi    $v0, $v0, 0x80
        addiu   $s6, $s6, -1
        beq     $v0, $zero, retry_a
        nop
        lui     $v0, 1                  # 0x3CE8
        lw      $v0, -0x5114($v0)       # the raw transmit flag again
        nop
        beq     $v0, $zero, x3E58
        nop
        lbu     $v1, 0($s1)             # 0x3CFC: the second transmit byte
        nop
        and     $v1, $v1, $s2
send_b:                                 # 0x3D08
        sb      $v1, 0x1040($s4)
        addiu   $s1, $s1, 1
        nop
        jal     0x2B20
        addiu   $a0, $zero, 10
        lhu     $v0, 0x104A($s4)        # 0x3D1C: acknowledge
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($s4)
        addiu   $v0, $zero, -0x81
        sw      $v0, 0x1070($s5)
rx_b:                                   # 0x3D34
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, rx_b
        lui     $v0, 0x1F80
        lbu     $v1, 0x1040($v0)        # 0x3D48
        bne     $s0, $s3, next_pair
        sb      $v1, 1($s0)
        sll     $v0, $fp, 2             # 0x3D54: complete, the buffer looked up again
        lui     $v1, 1
        addu    $v1, $v1, $v0
        lw      $v0, -0x5124($v1)
        lw      $ra, 52($sp)
        sb      $zero, 0($v0)           # a complete reply
        sh      $zero, 0x104A($s4)      # control := 0
        lw      $fp, 48($sp)
        lw      $s7, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 64
x3D9C:                                  # the access byte's wait: read again?
        bne     $s6, $zero, ack_access
        nop
x3DA4:                                  # failure: the end routine returns to our caller
        addu    $a0, $fp, $zero
        lw      $ra, 52($sp)
        lw      $fp, 48($sp)
        lw      $s7, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        j       0x3748
        addiu   $sp, $sp, 64
x3DD8:                                  # the poll command's wait: read again?
        bne     $s6, $zero, ack_type
        nop
        beq     $zero, $zero, x3DA4
        nop
x3DE8:                                  # the pair-start wait: read again?
        bne     $s6, $zero, x3C48
        nop
        beq     $zero, $zero, x3DA4
        nop
next_pair:                              # 0x3DF8
        beq     $zero, $zero, x3C48
        addiu   $s6, $zero, 82
first01:                                # 0x3E00: 0 or 1 for the first byte
        nop
        sltu    $v1, $zero, $v1
        beq     $zero, $zero, send_a
        and     $v1, $v1, $s2
ack_first:                              # 0x3E10: an acknowledge before the answer?
        lw      $v0, 0x1070($s5)
        nop
        andi    $v0, $v0, 0x80
        bne     $v0, $zero, ackless
        nop
        beq     $zero, $zero, rx_a
        nop
ackless:                                # 0x3E2C: the byte comes, unread, then failure
        lhu     $v0, 0x1044($s4)
        nop
        andi    $v0, $v0, 2
        beq     $v0, $zero, ackless
        nop
        beq     $zero, $zero, x3DA4
        nop
retry_a:                                # 0x3E48: the in-pair wait: read again?
        bne     $s6, $zero, ack_a
x3E4C:
        nop
        beq     $zero, $zero, x3DA4
        nop
x3E58:                                  # 0 or 1 for the second byte
        lbu     $v1, 0($s1)
        nop
        sltu    $v1, $zero, $v1
        beq     $zero, $zero, send_b
        and     $v1, $v1, $s2
