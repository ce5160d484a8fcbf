# The debug-port writers and the debug formatter, 0xBFC09198-0xBFC095F7,
# as translated/bios/debug_port/ reads them; linked at 0xBFC09198.
        .set noreorder
        .set noat
        .text
run:                                    # 0xBFC09198
        addiu   $sp, $sp, -32
        sw      $s0, 20($sp)
        move    $s0, $a0                # the next byte
        sw      $s1, 24($sp)
        sw      $ra, 28($sp)
        addu    $s1, $a0, $a1           # the end
run_test:                               # 0xBFC091B0
        bne     $s0, $s1, run_byte
        nop
        lw      $ra, 28($sp)            # 0xBFC091B8
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        jr      $ra
        addiu   $sp, $sp, 32
run_byte:                               # 0xBFC091CC
        lb      $a0, 0($s0)
        jal     0xBFC08360
        addiu   $s0, $s0, 1
        b       run_test                # 0xBFC091D8
        nop
byte:                                   # 0xBFC091E0
        lb      $a0, 0($a0)
        j       0xBFC08360
        nop
dbg:                                    # 0xBFC091EC
        addiu   $sp, $sp, -104
        sw      $a1, 108($sp)           # the arguments: one run of words from a1 on
        sw      $a2, 112($sp)
        sw      $a3, 116($sp)
        sw      $s7, 96($sp)
        sw      $s6, 92($sp)
        sw      $s5, 88($sp)
        sw      $s4, 84($sp)
        sw      $s3, 80($sp)
        sw      $s2, 76($sp)
        sw      $s1, 72($sp)
        sw      $ra, 100($sp)
        beq     $a0, $zero, dbg_return  # no format: nothing
        sw      $s0, 68($sp)
        addiu   $v0, $sp, 108           # 0xBFC09224
        sw      $v0, 56($sp)            # the argument pointer
        move    $s1, $a0                # the run starts at the format
        li      $s5, 10
        b       dbg_scan
        move    $s0, $a0
dbg_next:                               # 0xBFC0923C
        addiu   $s0, $s0, 1
dbg_scan:                               # 0xBFC09240
        lb      $v0, 0($s0)
        nop
        beq     $v0, $zero, dbg_end
        nop
        lb      $v0, 0($s0)             # 0xBFC09250
        li      $v1, 0x25
        bne     $v0, $v1, dbg_next
        nop
        move    $a0, $s1                # 0xBFC09260: the run before the '%'
        subu    $a1, $s0, $s1
        jal     0xBFC09198              # 0xBFC09268
        nop
        move    $s2, $zero              # 0xBFC09270: the width
dbg_width:                              # 0xBFC09274
        addiu   $s0, $s0, 1
        lb      $t0, 0($s0)
        multu   $s2, $s5
        addiu   $v1, $t0, -48
        sltiu   $at, $v1, 10
        beq     $at, $zero, dbg_letter
        slti    $at, $t0, 0x64          # below 'd'
        mflo    $v0                     # 0xBFC09290
        b       dbg_width
        addu    $s2, $v0, $v1           # the width: times 10 plus the digit
dbg_letter:                             # 0xBFC0929C
        beq     $at, $zero, dbg_upper
        li      $v0, 0x63
        beq     $t0, $v0, dbg_c         # 0xBFC092A4
        li      $v0, 0x25
        beq     $t0, $v0, dbg_percent   # 0xBFC092AC
        nop
        beq     $t0, $zero, dbg_trailing # 0xBFC092B4: the format ends after the '%'
        lui     $a0, 0xBFC1
dbg_unknown:                            # 0xBFC092BC
        li      $a1, 22
        lui     $a0, 0xBFC1             # 0xBFC092C0
        jal     0xBFC09198
        addiu   $a0, $a0, -0x6070       # 0xBFC09F90
        jal     0xBFC091E0              # 0xBFC092CC: the letter itself
        move    $a0, $s0
        lui     $a0, 0xBFC1             # 0xBFC092D4
        j       dbg_char
        addiu   $a0, $a0, -0x6058       # 0xBFC09FA8
dbg_c:                                  # 0xBFC092E0
        lw      $v0, 56($sp)
        nop
        lw      $v1, 0($v0)
        nop
        addiu   $v0, $v0, 4
        sw      $v0, 56($sp)
        sw      $v1, 52($sp)            # 0xBFC092F8: the word; its low byte goes out
        j       dbg_char
        addiu   $a0, $sp, 52
dbg_percent:                            # 0xBFC09304
        lui     $a0, 0xBFC1
        j       dbg_char
        addiu   $a0, $a0, -0x6100       # 0xBFC09F00
dbg_d:                                  # 0xBFC09310
        lw      $v0, 56($sp)
        nop
        lw      $s3, 0($v0)
        nop
        bgez    $s3, dbg_dec
        nop
        lui     $a0, 0xBFC1             # 0xBFC09328
        jal     0xBFC091E0
        addiu   $a0, $a0, -0x6078       # 0xBFC09F88: the sign
        subu    $s3, $zero, $s3         # 0xBFC09334
dbg_dec:                                # 0xBFC09338
        lw      $v0, 56($sp)
        nop
        addiu   $v0, $v0, 4             # past the argument
        sw      $v0, 56($sp)
        sb      $zero, 48($sp)          # 0xBFC09348: the digits end in a NUL
        addiu   $s4, $sp, 48
        lui     $s6, 0xBFC2
        addiu   $s6, $s6, -0x1B40       # 0xBFC1E4C0: the digit characters
        move    $a1, $zero
dbg_dec_digit:                          # 0xBFC0935C
        addiu   $s4, $s4, -1
        sltiu   $s7, $s3, 10            # below 10: the last digit
        divu    $zero, $s3, $s5
        bne     $s5, $zero, dbg_dec_char # 0xBFC09368
        nop
        break   7                       # 0xBFC09370
dbg_dec_char:                           # 0xBFC09374
        mfhi    $v0
        nop
        nop
        addu    $v0, $s6, $v0
        lb      $v0, 0($v0)
        mflo    $s3
        sb      $v0, 0($s4)
        move    $a0, $s4
        beq     $s7, $zero, dbg_dec_digit
        nop
dbg_dec_count:                          # 0xBFC0939C
        addu    $v0, $a0, $a1
        lb      $v0, 0($v0)
        nop
        bne     $v0, $zero, dbg_dec_count
        addiu   $a1, $a1, 1
        jal     0xBFC09198              # 0xBFC093B0
        addiu   $a1, $a1, -1
        b       dbg_next                # 0xBFC093B8
        addiu   $s1, $s0, 1             # the next run: after the letter
dbg_upper:                              # 0xBFC093C0
        li      $v0, 0x64
        beq     $t0, $v0, dbg_d
        li      $v0, 0x69
        beq     $t0, $v0, dbg_d         # 0xBFC093CC
        li      $v0, 0x70
        beq     $t0, $v0, dbg_p         # 0xBFC093D4
        li      $v0, 0x73
        bne     $t0, $v0, dbg_x_test    # 0xBFC093DC
        nop
dbg_s:                                  # 0xBFC093E4
        lw      $v0, 56($sp)
        nop
        lw      $s3, 0($v0)
        addiu   $v0, $v0, 4
        sw      $v0, 56($sp)
        bne     $s3, $zero, dbg_s_text
        move    $s4, $zero              # padding written
dbg_s_null:                             # 0xBFC09400
        slt     $v0, $s4, $s2
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x607C       # 0xBFC09408: 0xBFC09F84, the padding character
        beq     $v0, $zero, dbg_cont
        nop
        jal     0xBFC091E0              # 0xBFC09414
        nop
        b       dbg_s_null              # 0xBFC0941C
        addiu   $s4, $s4, 1
dbg_x_test:                             # 0xBFC09424
        li      $v0, 0x78
        bne     $t0, $v0, dbg_u_test
        li      $v0, 0x75
dbg_x:                                  # 0xBFC09430
        lw      $v0, 56($sp)
        nop
        lw      $s3, 0($v0)
        addiu   $v0, $v0, 4
        sw      $v0, 56($sp)
        li      $s4, 28                 # the shift
        move    $s7, $zero              # no digit yet
        lui     $s6, 0xBFC2
        addiu   $s6, $s6, -0x1B40
dbg_x_digit:                            # 0xBFC09454
        srlv    $v0, $s3, $s4
        or      $v1, $v0, $s7
        beq     $v1, $zero, dbg_x_next  # leading zeros are skipped
        andi    $v0, $v0, 15
        addu    $a0, $s6, $v0           # 0xBFC09464
        jal     0xBFC091E0
        nop
        li      $s7, 1                  # 0xBFC09470
dbg_x_next:                             # 0xBFC09474
        addiu   $s4, $s4, -4
        bgez    $s4, dbg_x_digit
        nop
        bne     $s7, $zero, dbg_cont    # 0xBFC09480
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x60E4       # 0xBFC09488: 0xBFC09F1C, a zero value
        b       dbg_char
        nop
dbg_u:                                  # 0xBFC09494
        b       dbg_dec
        lw      $s3, 0($v0)
dbg_char:                               # 0xBFC0949C
        jal     0xBFC091E0
        nop
dbg_cont:                               # 0xBFC094A4
        b       dbg_next
        addiu   $s1, $s0, 1
dbg_s_text:                             # 0xBFC094AC
        move    $s4, $zero              # the string's length, then the padding
        lui     $s6, 0xBFC1
        addiu   $s6, $s6, -0x607C       # the padding character
        lb      $v0, 0($s3)
        nop
        beq     $v0, $zero, dbg_s_pad
        nop
dbg_s_len:                              # 0xBFC094C8
        addiu   $s4, $s4, 1
        addu    $v0, $s3, $s4           # 0xBFC094CC
        lb      $v0, 0($v0)
        nop
        bne     $v0, $zero, dbg_s_len
        nop
dbg_s_pad:                              # 0xBFC094E0
        move    $v0, $s4
        slt     $v0, $v0, $s2           # the width still wants padding
        move    $a0, $s3                # 0xBFC094E8
        bne     $v0, $zero, dbg_s_pad_char
        move    $a1, $zero
dbg_s_count:                            # 0xBFC094F4
        addu    $v0, $a0, $a1
        lb      $v0, 0($v0)
        nop
        bne     $v0, $zero, dbg_s_count
        addiu   $a1, $a1, 1
        jal     0xBFC09198              # 0xBFC09508: the string, counted again
        addiu   $a1, $a1, -1
        b       dbg_next                # 0xBFC09510
        addiu   $s1, $s0, 1
dbg_s_pad_char:                         # 0xBFC09518
        jal     0xBFC091E0
        move    $a0, $s6
        b       dbg_s_pad               # 0xBFC09520
        addiu   $s4, $s4, 1
dbg_u_test:                             # 0xBFC09528
        beq     $t0, $v0, dbg_u
        lw      $v0, 56($sp)
        b       dbg_unknown             # 0xBFC09530
        nop
dbg_p:                                  # 0xBFC09538
        lw      $v0, 56($sp)
        nop
        lw      $s3, 0($v0)
        nop
        addiu   $v0, $v0, 4
        sw      $v0, 56($sp)
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x6074       # 0xBFC09F8C: the prefix
        jal     0xBFC09198
        li      $a1, 2
        li      $s4, 28                 # 0xBFC09560
        lui     $s6, 0xBFC2
        addiu   $s6, $s6, -0x1B40
dbg_p_digit:                            # 0xBFC0956C
        srlv    $v0, $s3, $s4
        andi    $v0, $v0, 15
        jal     0xBFC091E0
        addu    $a0, $s6, $v0
        bne     $s4, $zero, dbg_p_digit # 0xBFC0957C
        addiu   $s4, $s4, -4
        b       dbg_next                # 0xBFC09584
        addiu   $s1, $s0, 1
dbg_trailing:                           # 0xBFC0958C
        jal     0xBFC091E0
        addiu   $a0, $a0, -0x6100       # 0xBFC09F00
dbg_restore:
        lw      $ra, 100($sp)           # 0xBFC09594
        lw      $s7, 96($sp)
        lw      $s6, 92($sp)
        lw      $s5, 88($sp)
        lw      $s4, 84($sp)
        lw      $s3, 80($sp)
        lw      $s2, 76($sp)
        lw      $s1, 72($sp)
        lw      $s0, 68($sp)
        jr      $ra
        addiu   $sp, $sp, 104
dbg_end:                                # 0xBFC095C0
        beq     $s0, $s1, dbg_return    # an empty run: nothing to write
        nop
        move    $a0, $s1                # 0xBFC095C8
        move    $a1, $zero
dbg_end_count:                          # 0xBFC095D0
        addu    $v0, $a0, $a1
        lb      $v0, 0($v0)
        nop                             # 0xBFC095D8
        addiu   $a1, $a1, 1
        bne     $v0, $zero, dbg_end_count
        nop
        jal     0xBFC09198              # 0xBFC095E8: the last run
        addiu   $a1, $a1, -1
dbg_return:                             # 0xBFC095F0
        b       dbg_restore             # through the restore above: ROM data follows
        nop
