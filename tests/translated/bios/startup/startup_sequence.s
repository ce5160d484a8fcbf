# The start-up sequence with its boot configuration step,
# 0xBFC06C7C-0xBFC0738F, as translated/bios/startup/ reads it; linked at
# 0xBFC06C7C. The failure calls and the rarer paths of the boot
# configuration lie behind the start of the executable.
        .set noreorder
        .set noat
        .text
sequence:                               # 0xBFC06C7C
        addiu   $sp, $sp, -0x70
        sw      $s0, 0x60($sp)
        sw      $ra, 0x6C($sp)
        sw      $s2, 0x68($sp)
        sw      $s1, 0x64($sp)
        sw      $a0, 0x70($sp)          # the configuration path
        sw      $a1, 0x74($sp)          # the default executable path
        lui     $s0, 0xBF80             # base of the POST and interrupt registers
        li      $v0, 1
        sb      $v0, 0x2041($s0)
        mfc0    $v0, $12                # interrupts off: SR bits 0 and 10 cleared
        lui     $v1, 0xFFFF
        ori     $v1, $v1, 0xFBFE
        and     $v0, $v0, $v1
        mtc0    $v0, $12
        nop
        jal     0xBFC069F4              # SPU silence
        nop
        li      $v0, 2
        jal     0xBFC05E10              # kernel image again
        sb      $v0, 0x2041($s0)
        li      $v0, 3
        jal     0xBFC05E54              # A0 call table
        sb      $v0, 0x2041($s0)
        jal     0xBFC05B24              # table-call stubs
        nop
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x1C
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x07
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x18
        li      $v0, 4
        jal     0xBFC069F4
        sb      $v0, 0x2041($s0)
        sw      $zero, 0x1074($s0)      # I_MASK
        sw      $zero, 0x1070($s0)      # I_STAT
        lui     $v0, 0
        lw      $a0, 0x4C68($v0)
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x12
        li      $v0, 5                  # the version line
        sb      $v0, 0x2041($s0)
        addiu   $a0, $sp, 0x10
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x63EC       # 0xBFC09C14
        jal     0xBFC085D8
        li      $a2, 8
        addiu   $a0, $sp, 0x18
        addu    $a1, $zero, $zero
        jal     0xBFC086C4
        li      $a2, 0x39
        lui     $a0, 0xBFC1
        addiu   $a1, $sp, 0x10
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x655C       # 0xBFC09AA4
        li      $v0, 6
        jal     0xBFC069F4
        sb      $v0, 0x2041($s0)
        lui     $t0, 0xBFC1             # the configuration defaults
        lw      $v0, -0x6A08($t0)       # 0xBFC095F8
        lw      $v1, -0x6A04($t0)
        lw      $a0, -0x6A00($t0)
        lui     $t1, 1
        sw      $v0, -0x5178($t1)       # 0xAE88
        sw      $v1, -0x5174($t1)
        sw      $a0, -0x5170($t1)
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x6500       # 0xBFC09B00, the banner
first_setup:                            # 0xBFC06DA4
        lui     $a0, 1
        addiu   $a0, $a0, -0x7228       # 0x8DD8
        li      $a1, 0x2000
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x08
        jal     0xBFC06A38
        nop
        addu    $a0, $zero, $zero
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x01
        li      $a0, 3
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x0C
        lui     $v0, 1
        lw      $a0, -0x5174($v0)       # the event count
        jal     0xBFC05578
        nop
        lui     $v0, 1
        lw      $a1, -0x5178($v0)       # the thread count
        jal     0xBFC06728
        li      $a0, 1
        li      $a0, 1
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x00
        lui     $a0, 1
        jal     0xBFC069F4              # keeps a0
        addiu   $a0, $a0, -0x51A8       # 0xAE58, the checkpoint buffer
        jal     0xBFC066B0
        nop
        bne     $v0, $zero, fatal_385
        nop
        li      $v0, 7                  # the shell
        sb      $v0, 0x2041($s0)
        jal     0xBFC074DC
        li      $a0, 7
        li      $v0, 8
        sb      $v0, 0x2041($s0)
        sw      $zero, 0x1074($s0)
        jal     0xBFC02FB8              # CD-ROM layer, I_STAT cleared first
        sw      $zero, 0x1070($s0)
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_399
        nop
        jal     0xBFC07484
        nop
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x64F0       # 0xBFC09B10
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_386
        nop
        li      $v0, 9
        sb      $v0, 0x2041($s0)
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_387
        nop
config:                                 # 0xBFC06EAC: the boot configuration
        lw      $a0, 0x70($sp)
        li      $a1, 1
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x32
        bltz    $v0, config_closed
        sw      $v0, 0x58($sp)
        lui     $a0, 0xBFC1
        lw      $a1, 0x70($sp)
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x64DC       # 0xBFC09B24
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_38f
        nop
        lw      $a0, 0x58($sp)
        lui     $a1, 1
        addiu   $a1, $a1, -0x7A68       # 0x8598
        li      $a2, 0x800
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x34
        blez    $v0, config_defaults    # nothing read (or a failure): the defaults
        addiu   $v1, $v0, -0x800
        sra     $t0, $v1, 31            # a count above 0x800 counts as 0x800
        and     $v1, $v1, $t0
        addiu   $v0, $v1, 0x800
        lui     $v1, 1
        addu    $v1, $v1, $v0
        sb      $zero, -0x7A68($v1)     # the terminator behind the text
        lw      $a0, 0x58($sp)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x36
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_390
        nop
        lui     $a0, 1
        addiu   $a0, $a0, -0x5178       # the three words from 0xAE88
        addu    $a1, $zero, $zero
        jal     0xBFC086C4
        li      $a2, 12
        lui     $v0, 1
        sb      $zero, -0x5228($v0)     # 0xADD8, the executable path
        lui     $v0, 0
        sb      $zero, 0x180($v0)       # the argument text
        lui     $a0, 1
        addiu   $a0, $a0, -0x5178
        lui     $a1, 0xBFC1
        jal     0xBFC06AE4
        addiu   $a1, $a1, -0x64C8       # 0xBFC09B38
        lui     $a0, 1
        addiu   $a0, $a0, -0x5174
        lui     $a1, 0xBFC1
        jal     0xBFC06AE4
        addiu   $a1, $a1, -0x64C4       # 0xBFC09B3C
        lui     $a0, 1
        addiu   $a0, $a0, -0x5170
        lui     $a1, 0xBFC1
        jal     0xBFC06AE4
        addiu   $a1, $a1, -0x64BC       # 0xBFC09B44
        lui     $s1, 1
        j       boot_compare
        addiu   $s1, $s1, -0x7A68
second_setup:                           # 0xBFC06FB8
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_388
        nop
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x6500
        lui     $a0, 1
        addiu   $a0, $a0, -0x7228
        li      $a1, 0x2000
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x08
        jal     0xBFC06A38
        nop
        addu    $a0, $zero, $zero
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x01
        li      $a0, 3
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x0C
        lui     $v0, 1
        lw      $a0, -0x5174($v0)
        jal     0xBFC05578
        nop
        lui     $v0, 1
        lw      $a1, -0x5178($v0)
        jal     0xBFC06728
        li      $a0, 1
        li      $a0, 1
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x00
        jal     0xBFC02E70
        nop
        lui     $a0, 0xBFC1
        lui     $a1, 1
        addiu   $a1, $a1, -0x5228
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x6490       # 0xBFC09B70
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_389
        nop
        lui     $a0, 0xA001             # user RAM from 0x10000 up to the stack, uncached
        lui     $v0, 0x3FFF
        ori     $v0, $v0, 0xFFFF
        and     $v0, $sp, $v0
        lui     $v1, 1
        subu    $a2, $v0, $v1
        lui     $v0, 0
        addiu   $v0, $v0, 0x540
        jalr    $v0
        addu    $a1, $zero, $zero
        lui     $a0, 1
        addiu   $a0, $a0, -0x5228
        lui     $a1, 1
        jal     0xBFC063E4
        addiu   $a1, $a1, -0x7268       # 0x8D98, the information block
        beq     $v0, $zero, fatal_38a
        nop
        lui     $v1, 1
        lw      $a1, -0x7268($v1)       # entry
        lw      $a2, -0x7260($v1)       # text address
        lw      $a3, -0x725C($v1)       # text size
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x647C       # 0xBFC09B84
        lui     $v1, 1
        lw      $a1, -0x7268($v1)
        lw      $a2, -0x5170($v1)
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x6450       # 0xBFC09BB0
        lui     $v1, 1
        lw      $a1, -0x5170($v1)
        addu    $a2, $zero, $zero
        sw      $a1, -0x7248($v1)       # stack base
        sw      $zero, -0x7244($v1)     # stack size
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x6428       # 0xBFC09BD8
        li      $a0, 1
        syscall 0                       # 0xBFC07114: enter the critical section
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_38b
        nop
        lui     $a0, 1
        addiu   $a0, $a0, -0x7268
        li      $a1, 1
        jal     0xBFC06C54
        addu    $a2, $zero, $zero
        lui     $a0, 0xBFC1
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x63FC       # 0xBFC09C04
        li      $a0, 0x38C
        jal     0xBFC06A10
        nop
config_closed:                          # 0xBFC07158: the file did not open
        lui     $a0, 1
        jal     0xBFC066B0
        addiu   $a0, $a0, -0x51A8
        bne     $v0, $zero, fatal_391
        nop
        lui     $v0, 0
        sw      $zero, 0x180($v0)
config_defaults:                        # 0xBFC07174
        lui     $v1, 0xBFC1
        lw      $v0, -0x6A08($v1)
        lw      $a0, -0x6A04($v1)
        lw      $a1, -0x6A00($v1)
        lui     $v1, 1
        sw      $v0, -0x5178($v1)
        sw      $a0, -0x5174($v1)
        sw      $a1, -0x5170($v1)
        lui     $a0, 1
        lw      $a1, 0x74($sp)
        jal     0xBFC06A8C
        addiu   $a0, $a0, -0x5228
        j       second_setup
        nop
boot_skip:                              # a character of a line without the boot keyword
        lb      $v0, 0($s1)
        nop
        beq     $v0, $zero, second_setup
        addiu   $s1, $s1, 1
        li      $v1, 10
        beq     $v0, $v1, boot_compare
        li      $v1, 13
        bne     $v0, $v1, boot_skip
        nop
boot_compare:                           # p at a line start
        addu    $a0, $s1, $zero
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x64B4       # 0xBFC09B4C
        jal     0xBFC069B8
        li      $a2, 4
        bne     $v0, $zero, boot_skip
        nop
        addiu   $s1, $s1, 4
boot_equals:                            # blanks up to the "="
        lb      $s2, 0($s1)
        li      $v0, 0x3D
        beq     $s2, $zero, boot_path   # the end: the copy starts at the terminator
        nop
        beq     $s2, $v0, boot_path
        addiu   $s1, $s1, 1
        jal     0xBFC0699C
        addu    $a0, $s2, $zero
        bne     $v0, $zero, boot_equals
        nop
        j       second_setup
        nop
boot_path:
        lui     $s0, 1
        addiu   $s0, $s0, -0x5228       # q at 0xADD8
boot_blanks:                            # blanks before the path
        lb      $s2, 0($s1)
        nop
        jal     0xBFC0699C
        addu    $a0, $s2, $zero
        bne     $v0, $zero, boot_blanks
        addiu   $s1, $s1, 1
boot_char:                              # c in s2, p past it
        beq     $s2, $zero, boot_no_separator
        li      $v0, 10
        beq     $s2, $v0, boot_no_separator
        li      $v0, 13
        beq     $s2, $v0, boot_no_separator
        slti    $v0, $s2, 11            # the separator: TAB below 11, space above
        addiu   $v0, $v0, -1
        andi    $v0, $v0, 23
        addiu   $v1, $v0, 9
        beq     $s2, $v1, boot_argument
        lui     $v0, 1
        addiu   $v0, $v0, -0x51A9       # 0xAE57, the last byte of the path
        sltu    $v0, $s0, $v0
        sb      $s2, 0($s0)
        addu    $s0, $s0, $v0           # a full path keeps its last place for the NUL
        lb      $s2, 0($s1)
        b       boot_char
        addiu   $s1, $s1, 1
boot_no_separator:
        sb      $zero, 0($s0)
        lui     $v1, 0
        b       boot_argument_end
        addiu   $v1, $v1, 0x180
boot_argument:
        sb      $zero, 0($s0)
        lui     $v1, 0
        addiu   $v1, $v1, 0x180
boot_argument_char:
        lb      $v0, 0($s1)
        nop
        beq     $v0, $zero, boot_argument_end
        li      $a0, 10
        beq     $v0, $a0, boot_argument_end
        li      $a0, 13
        beq     $v0, $a0, boot_argument_end
        nop
        sb      $v0, 0($v1)
        addiu   $v1, $v1, 1
        slti    $a0, $v1, 0x1FF
        bne     $a0, $zero, boot_argument_char
        addiu   $s1, $s1, 1
boot_argument_end:
        sb      $zero, 0($v1)
        lui     $a0, 0xBFC1
        lui     $a1, 1
        addiu   $a1, $a1, -0x5228
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x64AC       # 0xBFC09B54
        lui     $a0, 0xBFC1
        lui     $a1, 0
        addiu   $a1, $a1, 0x180
        jal     0xBFC04F64
        addiu   $a0, $a0, -0x64A0       # 0xBFC09B60
        j       second_setup
        nop
fatal_385:                              # the failure calls, one per stage
        li      $a0, 0x385
        jal     0xBFC06A10
        nop
fatal_399:
        li      $a0, 0x399
        jal     0xBFC06A10
        nop
fatal_386:
        li      $a0, 0x386
        jal     0xBFC06A10
        nop
fatal_387:
        li      $a0, 0x387
        jal     0xBFC06A10
        nop
fatal_391:
        li      $a0, 0x391
        jal     0xBFC06A10
        nop
fatal_38f:
        li      $a0, 0x38F
        jal     0xBFC06A10
        nop
fatal_390:
        li      $a0, 0x390
        jal     0xBFC06A10
        nop
fatal_388:
        li      $a0, 0x388
        jal     0xBFC06A10
        nop
fatal_389:
        li      $a0, 0x389
        jal     0xBFC06A10
        nop
fatal_38a:
        li      $a0, 0x38A
        jal     0xBFC06A10
        nop
fatal_38b:
        li      $a0, 0x38B
        jal     0xBFC06A10
        nop
