# The array sort, 0xBFC08478-0xBFC085D7, as translated/bios/tables/ reads
# it; linked at 0xBFC08478.
        .set noreorder
        .set noat
        .text
sort:                                   # 0xBFC08478
        sltiu   $v0, $a1, 2
        bne     $v0, $zero, s_none
        addiu   $t0, $a1, -1
        addiu   $sp, $sp, -64           # 0xBFC08484
        sw      $ra, 60($sp)
        sw      $s7, 56($sp)
        sw      $s6, 52($sp)
        sw      $s5, 48($sp)
        sw      $s4, 44($sp)
        sw      $s3, 40($sp)
        sw      $s2, 36($sp)
        sw      $s1, 32($sp)
        sw      $s0, 28($sp)
        beq     $a2, $zero, s_out
        addu    $s6, $a3, $zero
        addiu   $s7, $zero, 3           # 0xBFC084B4
        addu    $s2, $a0, $zero
        bne     $s7, $zero, s_q
        divu    $zero, $t0, $s7
        break   7                       # 0xBFC084C4
s_q:                                    # 0xBFC084C8
        mflo    $v1
        addu    $s1, $a2, $zero
        multu   $a1, $a2
        mflo    $s5                     # 0xBFC084D4
        sltiu   $t1, $v1, 2
        bne     $t1, $zero, s_gap
        addiu   $v0, $zero, 1
s_h:                                    # 0xBFC084E4
        sll     $t1, $v0, 1
        addu    $v0, $t1, $v0
        addiu   $v0, $v0, 1
        sltu    $t1, $v0, $v1
        bne     $t1, $zero, s_h
        nop
s_gap:                                  # 0xBFC084FC
        j       s_pass
        multu   $v0, $s1
s_out:                                  # 0xBFC08504
        lw      $ra, 60($sp)
        lw      $s7, 56($sp)
        lw      $s6, 52($sp)
        lw      $s5, 48($sp)
        lw      $s4, 44($sp)
        lw      $s3, 40($sp)
        lw      $s2, 36($sp)
        lw      $s1, 32($sp)
        lw      $s0, 28($sp)
        jr      $ra
        addiu   $sp, $sp, 64
s_place:                                # 0xBFC08530
        subu    $v0, $a1, $s2
        sltu    $v0, $v0, $s0
        bne     $v0, $zero, s_next
        subu    $a0, $a1, $s0
        sw      $a0, 16($sp)            # 0xBFC08540
        sw      $a1, 20($sp)
        jalr    $ra, $s6
        nop
        lw      $s4, 16($sp)            # 0xBFC08550
        lw      $a1, 20($sp)
        addu    $t2, $s4, $s1           # 0xBFC08558
        blez    $v0, s_next
        addu    $a3, $a1, $zero
s_swap:                                 # 0xBFC08564
        lbu     $t0, 0($s4)
        lbu     $t1, 0($a3)
        addiu   $s4, $s4, 1             # 0xBFC0856C
        sb      $t1, -1($s4)            # 0xBFC08570
        sb      $t0, 0($a3)
        bne     $s4, $t2, s_swap
        addiu   $a3, $a3, 1
        subu    $s4, $s4, $s1           # 0xBFC08580
        addu    $a1, $s4, $zero         # 0xBFC08584
        b       s_place
        nop
s_none:                                 # 0xBFC08590
        jr      $ra
        nop
s_next:                                 # 0xBFC08598
        addu    $s3, $s3, $s1
        sltu    $v0, $s3, $s5
        nop
        nop
        nop
        bne     $v0, $zero, s_place
        addu    $a1, $s2, $s3
        subu    $v0, $s0, $s1           # 0xBFC085B4
        bne     $s7, $zero, s_pass
        divu    $zero, $v0, $s7
        break   7                       # 0xBFC085C0
s_pass:                                 # 0xBFC085C4
        mflo    $s0
        bne     $s0, $zero, s_next
        subu    $s3, $s0, $s1
        b       s_out                   # 0xBFC085D0
        nop
