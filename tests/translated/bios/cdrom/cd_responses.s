# The CD-ROM driver's response cases, 0xCCC-0x1127: the second response
# with the shared idle, command-write and recovery paths, the first
# response with its follow-up commands and case bodies, and the read start,
# rebuilt from their blocks and steps; linked at 0xCCC. The entries for
# states the driver never stores return through the case exit; the words
# between them hold the image's filler.
        .set noreorder
        .set noat
        .text
second:                                 # 0xCCC
        # Branch targets outside the listing, from its first label (a plain
        # number would be taken as an offset in the section).
        .set    case_exit, second + 0xC00 - 0xCCC
        .set    event_200, second + 0xBE0 - 0xCCC
        .set    event_200_t1, second + 0xBE4 - 0xCCC
        lw      $v0, 0x5F10($v1)        # state
        addiu   $a1, $zero, 0x1A
        beq     $v0, $a1, s_1a
        sltiu   $a1, $v0, 0x1B
        beq     $a1, $zero, s_high      # 0xCDC
        addiu   $a1, $zero, 0x12
        beq     $v0, $a1, s_12          # 0xCE4
        nop
        sltiu   $a0, $v0, 0x13          # 0xCEC
        beq     $a0, $zero, s_from13
        nop
        addiu   $v0, $v0, -8            # 0xCF8
s_pair:                                 # 0xCFC
        sltiu   $v0, $v0, 2
        bne     $v0, $zero, s_saved     # 0xD00: 8, 9, 0x15, 0x16
        addu    $a0, $zero, $zero
idle_20:                                # 0xD08
        ori     $v0, $zero, 0xFFFF
idle_store:                             # 0xD0C
        sw      $v0, 0x5F10($zero)
ev_20:                                  # 0xD10
        addiu   $t1, $zero, 7
        j       0xC2C
        addiu   $a1, $zero, 0x20
s_from13:                               # 0xD1C
        j       s_pair
        addiu   $v0, $v0, -0x15
s_high:                                 # 0xD24
        addiu   $a0, $zero, 0xDDD
        beq     $v0, $a0, s_recovered
        ori     $a0, $zero, 0xFFFF
        beq     $v0, $a0, event_200         # 0xD30: idle
        addiu   $a1, $zero, 0xCCC
        bne     $v0, $a1, idle_20       # 0xD38
        lui     $v0, 0
        sw      $a0, 0x5F10($v0)        # 0xD40: initialisation done
        addiu   $v1, $zero, 1
init_result:                            # 0xD48
        j       0xC00
        sw      $v1, 0x5EE4($v0)
s_12:                                   # 0xD50
        nop
        nop
        nop
        j       0xC00
        nop
        nop                             # 0xD64
        nop
        j       0xC00
        nop
command:                                # 0xD74
        sb      $v0, 0x1801($a0)
        j       0xC00
        nop
s_saved:                                # 0xD80
        lw      $v0, 0x5F0C($a0)        # saved state
        addiu   $v1, $zero, 0xE6
        beq     $v0, $v1, s_park
        sltiu   $a1, $v0, 6
        beq     $a1, $zero, s_eb        # 0xD90
        nop
        addiu   $a1, $v0, -3            # 0xD98: 3, 4 or 5
        sltiu   $a1, $a1, 3
        bne     $a1, $zero, s_park
        nop
s_eb:                                   # 0xDA8
        addiu   $v1, $zero, 0xEB
        bne     $v0, $v1, s_idle
        ori     $v0, $zero, 0xFFFF
s_park:                                 # 0xDB4
        ori     $v0, $zero, 0xFFFF
        j       idle_store
        sw      $v0, 0x5F0C($a0)
s_idle:                                 # 0xDC0
        j       idle_store
        nop
s_1a:                                   # 0xDC8
        nop
        j       0xC00
        nop
s_recovered:                            # 0xDD4
        lui     $v1, 0
        sw      $zero, 0x5EE8($v1)      # retry flag
        ori     $v0, $zero, 0xFFFF
idle_8000:                              # 0xDE0
        sw      $v0, 0x5F10($zero)
        addiu   $t1, $zero, 7
        j       0xC2C
        ori     $a1, $zero, 0x8000
first:                                  # 0xDF0
        lui     $v1, 0
        lw      $v0, 0x5F10($v1)        # state
        addiu   $a0, $zero, 0x10
        beq     $v0, $a0, f_10
        addiu   $a0, $zero, 0x11
        beq     $v0, $a0, f_11          # 0xE04
        lui     $a0, 0x1F80
        sltiu   $a2, $v0, 0x1A          # 0xE0C
        lbu     $a1, 0x1801($a0)        # the status byte
        beq     $a2, $zero, f_high
        addiu   $a3, $zero, 1
        beq     $v0, $zero, case_exit       # 0xE1C
        addiu   $v0, $v0, -1
        sltiu   $a2, $v0, 0x19          # 0xE24
        sll     $v0, $v0, 2
        beq     $a2, $zero, case_exit
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x5F7C       # 0xE34: the case table in the image
        addu    $a0, $a0, $v0
        lw      $v0, 0($a0)
        nop
        nop
        jr      $v0
        nop
f_10:                                   # 0xE50
        nop
        nop
        j       0xC00
        nop
f_11:                                   # 0xE60
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        j       0xC00
        nop
f_read_kind:                            # 0xE90: 0xE6-0xFE
        ori     $a2, $a2, 0x0021
        addiu   $t0, $v0, -0xE6
        addiu   $a1, $zero, 1
        sllv    $a1, $a1, $t0
        and     $a2, $a1, $a2
        bne     $a2, $zero, read_acked  # 0xE6, 0xEB, 0xF6, 0xFB
        lui     $a2, 0x0100
        ori     $a2, $a2, 0x0100        # 0xEAC
        and     $a2, $a1, $a2
        bne     $a2, $zero, read_start  # 0xEE, 0xFE
        addiu   $a2, $zero, 0xF2
        bne     $v0, $a2, case_exit         # 0xEBC
        nop
        j       f_command               # 0xEC4: seek after a set location
        addiu   $v0, $zero, 0x15
f_high:                                 # 0xECC
        sltiu   $a2, $v0, 0xFF
        beq     $a2, $zero, f_ff
        sltiu   $a2, $v0, 0xE6
        beq     $a2, $zero, f_read_kind # 0xED8
        lui     $a2, 0x0021
        addiu   $a2, $zero, 0x50        # 0xEE0
        beq     $v0, $a2, f_50
        addiu   $a2, $zero, 0xE2
        bne     $v0, $a2, case_exit         # 0xEEC
        nop
        addiu   $v0, $zero, 0x16        # 0xEF4
f_command:                              # 0xEF8
        sw      $v0, 0x5F10($v1)
        lui     $a0, 0x1F80
        sb      $zero, 0x1800($a0)      # 0xF00
        j       command
        lw      $v0, 0x5F10($v1)
f_ff:                                   # 0xF0C
        addiu   $v1, $zero, 0xF14
        beq     $v0, $v1, f_f14         # 0xF10
        ori     $v1, $zero, 0xFFFF
        beq     $v0, $v1, event_200_t1         # 0xF18: idle
        addiu   $t1, $zero, 7
        j       0xC00                   # 0xF20
        nop
        j       0xC00                   # 0xF28
        nop
case_acked:                             # 0xF30
        lui     $v0, 0
        addiu   $v1, $zero, 1
        j       ev_20
        sw      $v1, 0x5F08($v0)
case_status:                            # 0xF40
        lui     $v0, 0
        lw      $v0, 0x5F00($v0)        # status result pointer
        j       idle_20
        sb      $a1, 0($v0)
case_resume:                            # 0xF50
        jal     0x948
        nop
        j       0xC00                   # 0xF58
        nop
        j       0xC00                   # 0xF60
        nop
        .fill   34, 4, 0x02EB400D
        j       0xC00                   # 0xFF0
        nop
        j       0xC00                   # 0xFF8
        nop
        nop                             # 0x1000
        nop                             # 0x1004
        j       0xC00                   # 0x1008
        nop
        j       0xC00                   # 0x1010
        nop
        nop                             # 0x1018
        nop                             # 0x101C
        j       0xC00                   # 0x1020
        nop
        .fill   2, 4, 0x02EB400D
        j       0xC00                   # 0x1030
        nop
        .fill   1, 4, 0x02EB400D
        nop                             # 0x103C
        j       0xC00                   # 0x1040
        nop
        .fill   6, 4, 0x02EB400D
        nop                             # 0x1060
        j       0xC00
        nop
        nop                             # 0x106C
        j       0xC00                   # 0x1070
        nop
        j       0xC00                   # 0x1078
        nop
        nop                             # 0x1080
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        j       0xC00
        nop
f_50:                                   # 0x10A8
        j       0xC00
        nop
        j       0xC00                   # 0x10B0
        nop
read_acked:                             # 0x10B8
        lui     $v0, 0
        j       0xC00
        sw      $a3, 0x5F08($v0)
read_start:                             # 0x10C4
        sb      $zero, 0x1800($a0)
        lui     $v0, 0
        lw      $v0, 0x5EF0($v0)        # mode
        lw      $a0, 0x5F10($v1)
        andi    $v0, $v0, 0x100
        bne     $v0, $zero, rs_whole
        addiu   $a1, $zero, 0xFE
        bne     $a0, $a1, rs_store      # 0x10E0
        addiu   $v0, $zero, 0xE6
        addiu   $v0, $zero, 0xF6        # 0x10E8
rs_store:                               # 0x10EC
        sw      $v0, 0x5F10($v1)
        lui     $v0, 0x1F80             # 0x10F0
        addiu   $v1, $zero, 6
rs_command:                             # 0x10F8
        j       0xC00
        sb      $v1, 0x1801($v0)
rs_whole:                               # 0x1100
        bne     $a0, $a1, rs_whole_store
        addiu   $v0, $zero, 0xEB
        addiu   $v0, $zero, 0xFB        # 0x1108
rs_whole_store:                         # 0x110C
        sw      $v0, 0x5F10($v1)
        lui     $v0, 0x1F80
        j       rs_command
        addiu   $v1, $zero, 0x1B
f_f14:                                  # 0x111C
        nop
        j       0xC00
        nop
