# The CD layer's wait in the disc slice: polls the status words of up to
# three event blocks (a0, a1, a2) until one of them is ready (0x4000), with
# interrupts taken at every branch. Linked anywhere in RAM.
        .set noreorder
        .set noat
        .text
wait:
        ori     $t3, $zero, 0x4000
poll:
        lw      $t0, 0($a0)
        lw      $t1, 0($a1)
        lw      $t2, 0($a2)
        beq     $t0, $t3, done
        nop
        beq     $t1, $t3, done
        nop
        bne     $t2, $t3, poll
        nop
done:
        jr      $ra
        nop
