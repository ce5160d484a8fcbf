# The CD-ROM driver's data-end and error cases, 0x1128-0x12BB, with the
# controller verifier's two return tails at their end, rebuilt from their
# blocks and steps; linked at 0x1128.
        .set noreorder
        .set noat
        .text
data_end:                               # 0x1128
        # Branch targets outside the listing, from its first label (a plain
        # number would be taken as an offset in the section).
        .set    event_200, data_end + 0xBE0 - 0x1128
        lui     $s1, 0
        lw      $v0, 0x5F0C($s1)        # saved state
        addiu   $a0, $zero, 0xF6
        beq     $v0, $a0, de_reading
        lui     $s0, 0
        addiu   $v1, $zero, 0xFB        # 0x113C
        beq     $v0, $v1, de_reading
        nop
        lw      $v0, 0x5F10($s0)        # 0x1148: state
        addiu   $a1, $zero, 0xFB
        beq     $v0, $a0, de_reading
        addiu   $v1, $zero, 0xE6
        bne     $v0, $a1, de_other      # 0x1158
        nop
de_reading:                             # 0x1160
        lw      $v0, 0x5EF8($s0)        # sectors to finish
        addiu   $t1, $zero, 7
        nop
        blez    $v0, de_state
        lui     $a0, 0xF000
        ori     $a0, $a0, 3             # 0x1174
        addiu   $a1, $zero, 0x80
        addiu   $v0, $zero, 0xB0
        jalr    $v0                     # B0 07h
        nop
de_state:                               # 0x1188
        lw      $v0, 0x5F10($s0)
        addiu   $a0, $zero, 0xF6
        beq     $v0, $a0, de_idle
        addiu   $v1, $zero, 0xFB
        bne     $v0, $v1, de_unpark     # 0x1198
        addiu   $v1, $zero, 0xE6
de_idle:                                # 0x11A0
        ori     $v0, $zero, 0xFFFF
        sw      $v0, 0x5F10($s0)
de_saved:                               # 0x11A8
        lw      $a0, 0x5F0C($s1)
        addiu   $a1, $zero, 0xE6
        beq     $a0, $a1, de_saved_idle
        addiu   $a1, $zero, 0xEB
        bne     $a0, $a1, de_tail       # 0x11B8
        nop
de_saved_idle:                          # 0x11C0
        ori     $a1, $zero, 0xFFFF
        sw      $a1, 0x5F0C($s1)
de_tail:                                # 0x11C8
        addiu   $v0, $v0, -3
        sltiu   $v0, $v0, 3
        beq     $v0, $zero, event_200
        addiu   $a1, $zero, 0x80
        lui     $a0, 0xF000             # 0x11D8
        addiu   $t1, $zero, 7
        addiu   $v0, $zero, 0xB0
        jalr    $v0                     # B0 07h
        ori     $a0, $a0, 3
        ori     $v0, $zero, 0xFFFF      # 0x11EC
        j       0xC00
        sw      $v0, 0x5F10($s0)
de_unpark:                              # 0x11F8
        ori     $a0, $zero, 0xFFFF
        sw      $a0, 0x5F0C($s1)
de_other:                               # 0x1200
        beq     $v0, $v1, de_e6
        addiu   $a0, $zero, 0xEB
        bne     $v0, $a0, de_saved      # 0x1208
        nop
de_e6:                                  # 0x1210
        ori     $a0, $zero, 0xFFFF
        j       0xBE0
        sw      $a0, 0x5F10($s0)
error:                                  # 0x121C
        lui     $v0, 0x1F80
        lbu     $a0, 0x1801($v0)
        lui     $v1, 0
        sb      $a0, 0x5EED($v1)        # error status
        lbu     $a0, 0x1801($v0)
        nop
        sb      $a0, 0x5EEC($v1)        # error code
        nop
        lw      $a0, 0x5F10($v1)        # 0x123C: state
        addiu   $a1, $zero, 0x1A
        beq     $a0, $a1, er_1a
        addiu   $a1, $zero, 0xCCC
        beq     $a0, $a1, er_init       # 0x124C
        nop
        lw      $a2, 0x5EE8($v1)        # 0x1254: retry flag
        lui     $a0, 0
        bne     $a2, $zero, er_again
        lui     $a1, 0
        addiu   $v1, $zero, 1           # 0x1264: first error, re-initialise
        sw      $v1, 0x5EE8($a0)
        ori     $v1, $zero, 0xFFFF
        sw      $v1, 0x5F0C($a1)
        addiu   $v1, $zero, 0x0A
        sb      $zero, 0x1800($v0)
        sb      $v1, 0x1801($v0)
        addiu   $v1, $zero, 0xDDD
        j       0xC00
        sw      $v1, 0x5F10($a0)
er_1a:                                  # 0x128C
        j       0xC00
        nop
er_init:                                # 0x1294
        lui     $v0, 0
        j       0xD48
        addiu   $v1, $zero, 2
er_again:                               # 0x12A0
        ori     $v0, $zero, 0xFFFF
        sw      $zero, 0x5EE8($a0)
        j       0xDE0
        sw      $v0, 0x5F0C($a1)
        addiu   $v0, $zero, 1           # 0x12B0
        jr      $ra                     # 0x12B4
        nop
