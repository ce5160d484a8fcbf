# The vertical-blank handler of the controller driver, 0x3E6C-0x409F:
# both ports polled into the pad word, the blank acknowledged, then the
# card service; rebuilt from its steps and native cuts; linked at 0x3E6C.
        .set noreorder
        .set noat
        .text
x3E6C:
        addiu   $sp, $sp, -32
        sw      $s0, 20($sp)
        sw      $s1, 24($sp)
        sw      $ra, 28($sp)
        lui     $v0, 1
        lw      $v0, -0x5118($v0)       # the polling flag (0xAEE8)
        nop
        beq     $v0, $zero, ack
        nop
        jal     0x3A4C                  # 0x3E90: port 0
        addu    $a0, $zero, $zero
        jal     0x3A4C                  # 0x3E98: port 1
        addiu   $a0, $zero, 1
        lui     $v0, 0                  # 0x3EA0
        lw      $v0, 0x4C64($v0)        # the pad word's address
        nop
        beq     $v0, $zero, ack
        nop
        jal     0x45A4                  # 0x3EB4: the pad read
        nop
ack:                                    # 0x3EBC
        lui     $v0, 1
        lw      $v0, -0x510C($v0)       # the no-acknowledge flag (0xAEF4)
        nop
        bne     $v0, $zero, card
        nop
        lui     $v0, 1                  # 0x3ED0
        lw      $v0, -0x5138($v0)       # the VBLANK-acknowledge flag (0xAEC8)
        nop
        beq     $v0, $zero, card
        addiu   $v1, $zero, -2
        lui     $at, 0x1F80             # 0x3EE4
        sw      $v1, 0x1070($at)        # I_STAT: the vertical blank
card:                                   # 0x3EEC
        lui     $v0, 1
        lw      $v0, -0x511C($v0)       # the card-service flag (0xAEE4)
        nop
        beq     $v0, $zero, ret
        lui     $s0, 0xF000
        ori     $a0, $s0, 0x11          # 0x3F00: the card events taken back
        jal     0x26E4
        addiu   $a1, $zero, 4
        ori     $a0, $s0, 0x11
        jal     0x26E4
        ori     $a1, $zero, 0x8000
        ori     $a0, $s0, 0x11
        jal     0x26E4
        addiu   $a1, $zero, 0x100
        ori     $a0, $s0, 0x11
        jal     0x26E4
        addiu   $a1, $zero, 0x200
        ori     $a0, $s0, 0x11
        jal     0x26E4
        addiu   $a1, $zero, 0x2000
        lui     $v1, 0                  # 0x3F3C
        lw      $v0, 0x4C5C($v1)        # a transfer still active?
        nop
        beq     $v0, $zero, other
        lui     $s1, 0x1F80
        sw      $zero, 0x4C5C($v1)      # 0x3F50: abandoned
        sw      $zero, 0x4C48($v1)      # the step number
        addiu   $a0, $zero, -0x81
        sw      $a0, 0x1070($s1)        # I_STAT: SIO0
        lw      $v0, 0x1074($s1)
        nop
        and     $v0, $v0, $a0
        sw      $v0, 0x1074($s1)        # I_MASK: SIO0 off
        sh      $zero, 0x104A($s1)
        lui     $at, 0
        sw      $zero, 0x4C44($at)      # the flag-check suppression word
        lui     $v1, 0
        lw      $v0, 0x4C58($v1)        # the current port
        addiu   $a0, $zero, 0x11
        addu    $at, $v1, $v0
        sb      $a0, 0x4C4C($at)        # its state: abandoned
        sw      $v0, 0x4C54($v1)        # the event port
        addiu   $t2, $zero, 0xA0
        jalr    $t2                     # A0 function A9h, a0 = 0x11
        addiu   $t1, $zero, 0xA9
        ori     $a0, $s0, 0x11          # 0x3FA0
        jal     0x2610
        addiu   $a1, $zero, 0x100
        lui     $a1, 1                  # 0x3FAC
        addiu   $a1, $a1, -0x5150       # the SIO0 record (0xAEB0)
        jal     0x1EDC
        addiu   $a0, $zero, 1
        addiu   $v0, $zero, 0x40        # 0x3FBC: SIO0 reset
        sh      $v0, 0x104A($s1)
        addiu   $v0, $zero, 0x88
        sh      $v0, 0x104E($s1)
        addiu   $v0, $zero, 0x0D
        sh      $v0, 0x1048($s1)
        sh      $zero, 0x104A($s1)
ret:                                    # 0x3FD8
        lw      $ra, 28($sp)
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        jr      $ra
        addiu   $sp, $sp, 32
other:                                  # 0x3FEC: the other port's turn
        lui     $v0, 0
        lw      $v0, 0x4C58($v0)
        addiu   $v1, $zero, 1
        subu    $v1, $v1, $v0
        lui     $at, 0
x4000:
        sw      $v1, 0x4C58($at)
x4004:
        lbu     $v0, 0x4C4C($v1)        # its state byte
x4008:
        nop
x400C:
        andi    $v0, $v0, 1
x4010:
        bne     $v0, $zero, ret         # idle
        sll     $a2, $v1, 2
        lui     $at, 0
        sw      $zero, 0x4C30($at)      # the data-phase count
x4020:
        lui     $at, 0
        sw      $zero, 0x4C40($at)      # the data-phase flag
        lui     $v0, 0
        addiu   $v0, $v0, 0x4C28        # the buffer addresses
x4030:
        addu    $v0, $v0, $a2
        lw      $v0, 0($v0)
        lui     $at, 0
        sw      $v0, 0x4C38($at)        # the data-phase buffer
x4040:
        addiu   $v0, $v1, 0x4C4C
        lui     $at, 0
        sw      $v0, 0x4C3C($at)        # the data-phase state byte's address
x404C:
        lui     $v0, 0
        addiu   $v0, $v0, 0x4C20
        addu    $v0, $v0, $a2           # the port's checksum word
        lui     $a1, 1
        addiu   $a1, $a1, -0x5150       # the SIO0 record
x4060:
        addiu   $a0, $zero, 1
        jal     0x1EDC
        sw      $v0, 0x4C34($at)        # the data-phase checksum pointer
        lui     $a1, 1                  # 0x406C
        addiu   $a1, $a1, -0x5150
        jal     0x1EB8                  # first on list 1
        addiu   $a0, $zero, 1
        lw      $ra, 28($sp)            # 0x407C
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        lui     $at, 0
        sw      $zero, 0x4C48($at)      # the step number
        addiu   $a0, $zero, 1
        addiu   $sp, $sp, 32
        j       0x3834                  # the first step, back to our caller
        sw      $zero, 0x4C50($at)      # the event-delivered flag
