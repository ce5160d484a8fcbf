# The report of a table call no routine serves, 0xBFC05C8C-0xBFC05E0F, as
# translated/bios/debug_port/ reads it; linked at 0xBFC05C8C.
        .set noreorder
        .set noat
        .text
report:                                 # 0xBFC05C8C
        addiu   $sp, $sp, -40
        sw      $s0, 28($sp)
        sw      $s1, 32($sp)
        sw      $ra, 36($sp)
        move    $a3, $a2                # the caller's return address
        move    $a2, $a1                # the function number
        move    $a1, $a0                # the table
        lw      $s0, 0x110($zero)       # thread block 0
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x67D0       # 0xBFC09830
        jal     0xBFC091EC
        nop
        lw      $a3, 0x98($s0)          # 0xBFC05CBC: cause
        lw      $a2, 0x94($s0)          # status
        lw      $a1, 0x88($s0)          # resume pc
        mfc0    $s1, $8                 # the bad address now
        nop
        sw      $s1, 16($sp)
        lui     $a0, 0xBFC1
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x67A0       # 0xBFC09860
        lw      $v0, 0x14($s0)          # 0xBFC05CE0: r0-r3
        lw      $a3, 0x10($s0)
        lw      $a2, 0x0C($s0)
        lw      $a1, 0x08($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x676C       # 0xBFC09894
        lw      $v0, 0x24($s0)          # 0xBFC05D00: r4-r7
        lw      $a3, 0x20($s0)
        lw      $a2, 0x1C($s0)
        lw      $a1, 0x18($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x6744       # 0xBFC098BC
        lw      $v0, 0x34($s0)          # 0xBFC05D20: r8-r11
        lw      $a3, 0x30($s0)
        lw      $a2, 0x2C($s0)
        lw      $a1, 0x28($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x671C       # 0xBFC098E4
        lw      $v0, 0x44($s0)          # 0xBFC05D40: r12-r15
        lw      $a3, 0x40($s0)
        lw      $a2, 0x3C($s0)
        lw      $a1, 0x38($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x66F4       # 0xBFC0990C
        lw      $v0, 0x54($s0)          # 0xBFC05D60: r16-r19
        lw      $a3, 0x50($s0)
        lw      $a2, 0x4C($s0)
        lw      $a1, 0x48($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x66CC       # 0xBFC09934
        lw      $v0, 0x64($s0)          # 0xBFC05D80: r20-r23
        lw      $a3, 0x60($s0)
        lw      $a2, 0x5C($s0)
        lw      $a1, 0x58($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x66A4       # 0xBFC0995C
        lw      $v0, 0x74($s0)          # 0xBFC05DA0: r24-r27
        lw      $a3, 0x70($s0)
        lw      $a2, 0x6C($s0)
        lw      $a1, 0x68($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x667C       # 0xBFC09984
        lw      $v0, 0x84($s0)          # 0xBFC05DC0: r28-r31
        lw      $a3, 0x80($s0)
        lw      $a2, 0x7C($s0)
        lw      $a1, 0x78($s0)
        lui     $a0, 0xBFC1
        sw      $v0, 16($sp)
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x6654       # 0xBFC099AC
        lw      $a2, 0x8C($s0)          # 0xBFC05DE0: HI
        lw      $a1, 0x88($s0)          # the resume pc again
        lui     $a0, 0xBFC1
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x662C       # 0xBFC099D4
        lui     $a0, 0xBFC1             # 0xBFC05DF4
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x6990       # 0xBFC09670
        lui     $v0, 0x1F80             # 0xBFC05E00
        sb      $zero, 0x2081($v0)      # the stop byte
spin:                                   # 0xBFC05E08
        b       spin
        nop
