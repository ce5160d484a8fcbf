# The controller driver's entry points, 0x40A0-0x45EB: the acknowledge
# switch, the buffer registrations, the starts and stops, the set-up, the
# button-word conversion, the start-up by mode and the pad read; rebuilt
# from their steps and native cuts; linked at 0x40A0.
        .set noreorder
        .set noat
        .text
x40A0:                                  # the VBLANK-acknowledge flag: a0 in, the old one out
        lui     $v1, 1
        lw      $v0, -0x5138($v1)
        jr      $ra
        sw      $a0, -0x5138($v1)
x40B0:                                  # the transmit buffers: a0 and a2
        lui     $v0, 1
        addiu   $v0, $v0, -0x5140
        sw      $a0, 0($v0)
        jr      $ra
        sw      $a2, 4($v0)
x40C4:                                  # the receive buffers: a0, a1 bytes and a2, a3 bytes
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        sw      $a2, 40($sp)
        sw      $a3, 44($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x6480       # its message (0xBFC09B80)
        lui     $a1, 0xBFC1
        jal     0x2B14
        addiu   $a1, $a1, -0x6390       # ... and its text (0xBFC09C70)
        lui     $at, 0                  # 0x40F8
        sw      $zero, 0x4C64($at)      # no pad word
        lui     $v0, 1
        sw      $zero, -0x5140($v0)     # no transmit buffers
        sw      $zero, -0x513C($v0)
        lw      $a2, 40($sp)
        lw      $a3, 44($sp)
        sw      $s0, -0x5124($v0)       # the receive buffers
        sw      $a2, -0x5120($v0)
        beq     $s0, $zero, clear1
        nop
        blez    $s1, clear1             # 0x4124
        addu    $v1, $zero, $zero
clear0:                                 # 0x412C
        addu    $v0, $s0, $v1
        addiu   $v1, $v1, 1
        slt     $at, $v1, $s1
        bne     $at, $zero, clear0
        sb      $zero, 0($v0)
clear1:                                 # 0x4140
        lw      $a2, 40($sp)
        lw      $a3, 44($sp)
        nop
        beq     $a2, $zero, record
        nop
        blez    $a3, record             # 0x4154
        addu    $v1, $zero, $zero
clear2:                                 # 0x415C
        addu    $v0, $a2, $v1
        addiu   $v1, $v1, 1
        slt     $at, $v1, $a3
        bne     $at, $zero, clear2
        sb      $zero, 0($v0)
record:                                 # 0x4170: the vertical-blank record
        lui     $v0, 1
        addiu   $v0, $v0, -0x5134       # 0xAECC
        sw      $zero, 0($v0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x3E6C
        sw      $v1, 4($v0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x371C
        sw      $v1, 8($v0)
        sw      $zero, 12($v0)
        addiu   $v0, $zero, 1
        lui     $at, 1
        sw      $v0, -0x5118($at)       # the polling flag
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
x41B8:                                  # the driver's start
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0x37C0
        nop
        addiu   $a0, $zero, 1           # 0x41C8
        syscall
        lui     $a1, 1
        addiu   $a1, $a1, -0x5134
        jal     0x1EDC                  # off list 2 ...
        addiu   $a0, $zero, 2
        lui     $a1, 1                  # 0x41E0
        addiu   $a1, $a1, -0x5134
        jal     0x1EB8                  # ... and first on it
        addiu   $a0, $zero, 2
        lui     $v1, 0x1F80             # 0x41F0
        addiu   $v0, $zero, -2
        sw      $v0, 0x1070($v1)        # I_STAT: the vertical blank
        lw      $v0, 0x1074($v1)
        addiu   $a0, $zero, 1
        ori     $v0, $v0, 1
        sw      $v0, 0x1074($v1)        # I_MASK: the vertical blank on
        lui     $at, 1
        sw      $a0, -0x5138($at)       # the driver acknowledges it
        addiu   $a0, $zero, 3
        jal     0x1D84                  # ... and counter 3 no longer
        addu    $a1, $zero, $zero
        lw      $ra, 20($sp)            # 0x4220
        addiu   $a0, $zero, 2
        syscall
        jr      $ra
        addiu   $sp, $sp, 24
x4234:                                  # the driver's stop
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        addiu   $a0, $zero, 1
        syscall
        addiu   $a0, $zero, 3
        addiu   $a1, $zero, 1
        jal     0x1D84                  # counter 3 acknowledges again
        nop
        lui     $a1, 1                  # 0x4254
        addiu   $a1, $a1, -0x5134
        jal     0x1EDC
        addiu   $a0, $zero, 2
        lw      $ra, 20($sp)            # 0x4264
        addiu   $a0, $zero, 2
        syscall
        jr      $ra
        addiu   $sp, $sp, 24
x4278:                                  # the driver's set-up, a0 = the polling flag
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        lui     $v0, 1
        addiu   $v0, $v0, -0x5134       # the vertical-blank record
        sw      $zero, 0($v0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x3E6C
        sw      $v1, 4($v0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x371C
        sw      $v1, 8($v0)
        sw      $zero, 12($v0)
        lui     $at, 0
        sw      $zero, 0x4C5C($at)      # no transfer active
        lui     $at, 0
        sw      $zero, 0x4C58($at)      # the current port
        addiu   $v0, $zero, 0x0101
        lui     $at, 0
        sh      $v0, 0x4C4C($at)        # both ports idle
        addu    $s0, $a0, $zero
        lui     $v0, 1
        addiu   $v0, $v0, -0x5150       # the SIO0 record
        lui     $v1, 0
        addiu   $v1, $v1, 0x3834
        sw      $v1, 4($v0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x36D8
        sw      $v1, 8($v0)
        sw      $zero, 0($v0)
        sw      $zero, 12($v0)
        addu    $v1, $zero, $zero
        lui     $a1, 0xBFC0
        addiu   $a1, $a1, 0x76F4        # the patch words
        addiu   $a2, $zero, 0x281C      # ... for the exception entry
        addiu   $a3, $zero, 16
patch:                                  # 0x4308
        addu    $v0, $a1, $v1
        lw      $a0, 0($v0)
        addu    $v0, $a2, $v1
        addiu   $v1, $v1, 4
        bne     $v1, $a3, patch
        sw      $a0, 0($v0)
        addiu   $t2, $zero, 0xA0        # 0x4320
        jalr    $t2                     # A0 function 44h
        addiu   $t1, $zero, 0x44
        lui     $v1, 1                  # 0x432C
        lw      $v0, -0x5154($v1)       # the set-up-done word (0xAEAC)
        nop
        addiu   $a0, $zero, 1
        sw      $a0, -0x5154($v1)
        lui     $at, 1
        sw      $s0, -0x5118($at)       # the polling flag
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
x435C:                                  # the driver's start with the card service
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0x37C0
        nop
        addiu   $a0, $zero, 1           # 0x436C
        syscall
        lui     $a1, 1
        addiu   $a1, $a1, -0x5134
        jal     0x1EDC
        addiu   $a0, $zero, 2
        jal     0x1EB8                  # 0x4384: the remove keeps a1
        addiu   $a0, $zero, 2
        lui     $v1, 0x1F80             # 0x438C
        lw      $v0, 0x1074($v1)
        nop
        ori     $v0, $v0, 1
        sw      $v0, 0x1074($v1)        # I_MASK: the vertical blank on
        addiu   $a0, $zero, 3
        addu    $a1, $zero, $zero
        addiu   $v0, $zero, 1
        lui     $at, 1
        jal     0x1D84
        sw      $v0, -0x5138($at)       # the driver acknowledges the blank
        addiu   $v0, $zero, 1           # 0x43B8
        lui     $at, 1
        sw      $v0, -0x511C($at)       # the card service on
        lw      $ra, 20($sp)
        addiu   $a0, $zero, 2
        syscall
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
x43DC:                                  # the driver's stop with the card service
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        addiu   $a0, $zero, 1
        syscall
        addiu   $a0, $zero, 3
        jal     0x1D84
        addiu   $a1, $zero, 1
        lui     $a1, 1                  # 0x43F8
        addiu   $a1, $a1, -0x5134
        jal     0x1EDC
        addiu   $a0, $zero, 2
        lui     $at, 1                  # 0x4408
        sw      $zero, -0x511C($at)     # the card service off
        lw      $ra, 20($sp)
x4414:
        addiu   $a0, $zero, 2
        syscall
        addiu   $sp, $sp, 24
        jr      $ra
        addiu   $v0, $zero, 1
x4428:                                  # a reply into a button word: a0 = the word, a1 = the buffer
        lbu     $v0, 0($a1)
        nop
        bne     $v0, $zero, x447C       # no complete reply
        nop
x4438:
        lbu     $a2, 1($a1)             # the type
        nop
x4440:
        addiu   $v0, $zero, 0x41
        beq     $a2, $v0, buttons
        nop
        addiu   $v0, $zero, 0x23        # 0x444C
        bne     $a2, $v0, x447C
        nop
buttons:                                # 0x4458: bytes 2 and 3, byte 2 high
        lhu     $v0, 2($a1)
        nop
        sll     $v1, $v0, 8
        srl     $v0, $v0, 8
        or      $v0, $v1, $v0
        addiu   $v1, $zero, 0x41
        bne     $a2, $v1, type23
        nop
        sh      $v0, 0($a0)             # 0x4478
x447C:
        jr      $ra
        nop
type23:                                 # 0x4484: the bits it has no buttons for released
        ori     $v1, $v0, 0x07C7
        lbu     $a2, 5($a1)
        sh      $v1, 0($a0)
        sltiu   $a2, $a2, 0x11
        bne     $a2, $zero, byte6
        andi    $v0, $v0, 0xFFBF
        ori     $v0, $v0, 0x0787        # 0x449C: byte 5 pressed: bit 6
        sh      $v0, 0($a0)
byte6:                                  # 0x44A4
        lbu     $a2, 6($a1)
        nop
        sltiu   $a2, $a2, 0x11
        bne     $a2, $zero, x447C
        lhu     $v0, 0($a0)
        nop                             # 0x44B8: byte 6 pressed: bit 7
        andi    $v0, $v0, 0xFF7F
        beq     $zero, $zero, x447C
        sh      $v0, 0($a0)
x44C8:                                  # the start-up by mode: a0 = mode, a1 = the pad word
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $ra, 28($sp)
        sw      $a1, 4($sp)
        sw      $a2, 8($sp)
        sw      $a3, 12($sp)
        addu    $s2, $a0, $zero
        lui     $v0, 0x1000
        ori     $v0, $v0, 1
        bne     $s2, $v0, modes
        lui     $v0, 0xE000
        lui     $a0, 0xBFC1             # 0x44FC: 0x10000001 is not served
        jal     0x2B14
        addiu   $a0, $a0, -0x6350       # 0xBFC09CB0, a1 as the caller left it
        beq     $zero, $zero, leave
        addu    $v0, $zero, $zero
modes:                                  # 0x4510
        addu    $v0, $s2, $v0
        sltiu   $v0, $v0, 2
        bne     $v0, $zero, accepted
        addu    $s0, $a1, $zero
        addu    $a1, $s2, $zero         # 0x4520: unknown
        lui     $a0, 0xBFC1
        jal     0x2B14
        addiu   $a0, $a0, -0x6324       # 0xBFC09CDC
        beq     $zero, $zero, leave
        addu    $v0, $zero, $zero
accepted:                               # 0x4538: 0x20000000 and 0x20000001
        lui     $a0, 0xBFC1
        jal     0x2B14
        addiu   $a0, $a0, -0x6378       # 0xBFC09C88, a1 = the pad word
        lui     $s1, 1                  # 0x4544
        addiu   $a0, $s1, -0x50E4       # port 0's buffer (0xAF1C)
        addiu   $a1, $zero, 0xFF
        jal     0x540
        addiu   $a2, $zero, 34
        addiu   $a0, $s1, -0x5108       # 0x4558: port 1's buffer (0xAEF8)
        addiu   $a1, $zero, 0xFF
        jal     0x540
        addiu   $a2, $zero, 34
        addiu   $a0, $s1, -0x50E4       # 0x4568
        addiu   $a1, $zero, 34
        addiu   $a2, $s1, -0x5108
        jal     0x40C4
        addiu   $a3, $zero, 34
        lui     $at, 0                  # 0x457C
        jal     0x41B8
        sw      $s0, 0x4C64($at)        # the pad word
        addiu   $v0, $zero, 2           # 0x4588
leave:                                  # 0x458C
        lw      $ra, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
x45A4:                                  # the pad read: both ports into the pad word
        lui     $a3, 0
        lw      $a3, 0x4C64($a3)
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addu    $a0, $a3, $zero
        lui     $a1, 1
        addiu   $a1, $a1, -0x50E4       # port 0 into the low half
        addiu   $v0, $zero, -1
        jal     0x4428
        sw      $v0, 0($a3)             # all released
        addiu   $a0, $a3, 2             # 0x45CC: port 1 into the high half
        lui     $a1, 1
        jal     0x4428
        addiu   $a1, $a1, -0x5108
        lw      $ra, 16($sp)            # 0x45DC
        lw      $v0, 0($a3)
        jr      $ra
        addiu   $sp, $sp, 24
end_of_code:
