# The kernel's fast fill, 0x540-0x6F7, rebuilt from its steps, with the
# shipped entry table at 0x5A8; linked at 0x540.
        .set noreorder
        .set noat
        .text
fill:                                   # 0x540: a0 = start, a1 = value, a2 = count
        beq     $a2, $zero, done
        addu    $v0, $a0, $zero
        sltiu   $t0, $a2, 32            # 0x548
        beq     $t0, $zero, pattern
        addu    $t0, $a1, $zero
        addu    $a2, $a0, $a2           # 0x554: the last byte
        addiu   $a2, $a2, -1
bytes:                                  # 0x55C
        sb      $a1, 0($a0)
        bne     $a0, $a2, bytes
        addiu   $a0, $a0, 1
        jr      $ra                     # 0x568
pattern:                                # 0x56C, also the slot above
        sll     $t0, $t0, 8
        or      $t0, $t0, $a1
        addu    $a1, $t0, $zero
        sll     $t0, $t0, 16
        or      $a1, $a1, $t0
        andi    $v1, $a0, 3             # 0x580
        lui     $t1, 0
        addiu   $t1, $t1, 0x5A8
        sll     $t2, $v1, 2
        subu    $a2, $a2, $v1
        addu    $t2, $t1, $t2
        lw      $t1, 0($t2)
        srl     $t0, $a2, 8
        jr      $t1
        andi    $t1, $a2, 0xFF
        .word   0x5D0, 0x5B8, 0x5C0, 0x5C8 # 0x5A8: the entry table
        sb      $a1, 0($a0)             # 0x5B8: three leading bytes
        addiu   $a0, $a0, 1
        sb      $a1, 0($a0)             # 0x5C0: two
        addiu   $a0, $a0, 1
        sb      $a1, 0($a0)             # 0x5C8: one
        addiu   $a0, $a0, 1
        beq     $t0, $zero, rest        # 0x5D0: none
turn:                                   # 0x5D4, also the slot above
        addiu   $t0, $t0, -1
        sw      $a1, 0($a0)
        sw      $a1, 4($a0)
        sw      $a1, 8($a0)
        sw      $a1, 12($a0)
        sw      $a1, 16($a0)
        sw      $a1, 20($a0)
        sw      $a1, 24($a0)
        sw      $a1, 28($a0)
        sw      $a1, 32($a0)
        sw      $a1, 36($a0)
        sw      $a1, 40($a0)
        sw      $a1, 44($a0)
        sw      $a1, 48($a0)
        sw      $a1, 52($a0)
        sw      $a1, 56($a0)
        sw      $a1, 60($a0)
        sw      $a1, 64($a0)
        sw      $a1, 68($a0)
        sw      $a1, 72($a0)
        sw      $a1, 76($a0)
        sw      $a1, 80($a0)
        sw      $a1, 84($a0)
        sw      $a1, 88($a0)
        sw      $a1, 92($a0)
        sw      $a1, 96($a0)
        sw      $a1, 100($a0)
        sw      $a1, 104($a0)
        sw      $a1, 108($a0)
        sw      $a1, 112($a0)
        sw      $a1, 116($a0)
        sw      $a1, 120($a0)
        sw      $a1, 124($a0)
        sw      $a1, 128($a0)
        sw      $a1, 132($a0)
        sw      $a1, 136($a0)
        sw      $a1, 140($a0)
        sw      $a1, 144($a0)
        sw      $a1, 148($a0)
        sw      $a1, 152($a0)
        sw      $a1, 156($a0)
        sw      $a1, 160($a0)
        sw      $a1, 164($a0)
        sw      $a1, 168($a0)
        sw      $a1, 172($a0)
        sw      $a1, 176($a0)
        sw      $a1, 180($a0)
        sw      $a1, 184($a0)
        sw      $a1, 188($a0)
        sw      $a1, 192($a0)
        sw      $a1, 196($a0)
        sw      $a1, 200($a0)
        sw      $a1, 204($a0)
        sw      $a1, 208($a0)
        sw      $a1, 212($a0)
        sw      $a1, 216($a0)
        sw      $a1, 220($a0)
        sw      $a1, 224($a0)
        sw      $a1, 228($a0)
        sw      $a1, 232($a0)
        sw      $a1, 236($a0)
        sw      $a1, 240($a0)
        sw      $a1, 244($a0)
        sw      $a1, 248($a0)
        sw      $a1, 252($a0)
        bne     $t0, $zero, turn        # 0x6D8
        addiu   $a0, $a0, 256
rest:                                   # 0x6E0
        beq     $t1, $zero, done
        addu    $a2, $t1, $a0
        beq     $zero, $zero, bytes     # 0x6E8
        addiu   $a2, $a2, -1
done:                                   # 0x6F0
        jr      $ra
        nop
