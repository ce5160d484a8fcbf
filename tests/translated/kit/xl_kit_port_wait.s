# Waits on ports as the game's frame wait is written. The display's field
# bit until it changes (each read's window closed at its touch); root
# counter 1 read on each of a number of passes, the ticks since the start
# kept (a store in the count's window, which outlives a port's latency);
# I_STAT at the end. The start's count is still in its window where its
# block ends.
        .set noreorder
        .set noat
        .text
first:
        lui     $t0, 0x1F80
        lw      $t2, 0x1814($t0)
        lui     $t3, 0x8000
        and     $t2, $t2, $t3
        lhu     $t4, 0x1110($t0)
        nop
        lw      $a1, 0x1814($t0)
        nop
        and     $a1, $a1, $t3
        beq     $a1, $t2, first + 0x18
        addiu   $v0, $v0, 1
        lhu     $a2, 0x1110($t0)
        sw      $v0, 0($a0)
        nop
        nop
        nop
        nop
        subu    $a2, $a2, $t4
        lw      $a3, 4($a0)
        sh      $a2, 8($a0)
        addiu   $a3, $a3, 1
        sw      $a3, 4($a0)
        sltiu   $a2, $a3, 0x50
        bne     $a2, $zero, first + 0x2C
        nop
        lw      $v1, 0x1070($t0)
        jr      $ra
        nop
