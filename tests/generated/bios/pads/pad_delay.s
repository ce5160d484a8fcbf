# The controller driver's print stub, 0x2B14 (A0 function 3Fh, returning
# straight to its caller), and its busy-wait, 0x2B20-0x2B5B, whose counter
# lives in the word at 0(sp) so that every pass reads and writes guest
# memory: the image's own words; linked at 0x2B14.
        .set noreorder
        .set noat
        .text
print:                                  # 0x2B14: tail call of A0 function 3Fh
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x3F
wait:                                   # 0x2B20: a0 = the count
        sw      $a0, 0($sp)
        lw      $v0, 0($sp)
        lw      $v1, 0($sp)
        nop
        addiu   $v1, $v1, -1
        beq     $v0, $zero, done
        sw      $v1, 0($sp)
turn:                                   # 0x2B3C: one pass a count
        lw      $v0, 0($sp)
        lw      $v1, 0($sp)
        nop
        addiu   $v1, $v1, -1
        bne     $v0, $zero, turn
        sw      $v1, 0($sp)
done:                                   # 0x2B54
        jr      $ra
        nop
