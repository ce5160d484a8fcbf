# A loop polling a device register, as a program the shipped BIOS boots
# from the disc, linked at 0x80010000: in the critical section the boot
# leaves it in, it waits for each vertical blank by reading I_STAT until
# bit 0 is set, then acknowledges it, for 120 frames; then "DONE" and a
# spin. It marks its start with "STRT" at 0x80100000.
        .set noreorder
        .set noat
        .text

start:
        lui     $s0, 0x8010             # the results
        li      $t0, 0x54525453         # "STRT"
        sw      $t0, 0($s0)
        lui     $s1, 0x1F80             # the I/O ports
        li      $t1, -2
        sw      $t1, 0x1070($s1)        # no vertical blank pending
        li      $s2, 120                # frames
wait:
        lw      $t0, 0x1070($s1)
        nop
        andi    $t0, $t0, 1
        beq     $t0, $zero, wait
        nop
        sw      $t1, 0x1070($s1)        # acknowledged
        addiu   $s2, $s2, -1
        bne     $s2, $zero, wait
        nop
        li      $t0, 0x454E4F44         # "DONE"
        sw      $t0, 0($s0)
spin:
        b       spin
        nop
