# Blocks long enough to ask for their lines as they fetch them. The first
# starts mid-line and starts lines in a load's delay slot, after windows
# closed at t0, t1 and t2, and inside t1's window; it ends reading I_STAT.
# The second is run into with t5 loaded in the slot of the branch before
# it and reads t5 past its delay slot. The third, as short as such a block
# gets, starts lines in t0's window, in t1's and after its I_STAT read.
        .set noreorder
        .set noat
        .text
        .org    8
first:
        addu    $v0, $a2, $zero
        lw      $t0, 0($a0)
        nop
        addu    $v0, $v0, $t0
        nop
        nop
        nop
        lw      $t1, 4($a0)
        nop
        nop
        nop
        addu    $v0, $v0, $t1
        nop
        nop
        nop
        lw      $t2, 8($a0)
        nop
        addu    $v0, $v0, $t2
        lui     $t3, 0x1F80
        lw      $t3, 0x1070($t3)
        nop
        jr      $ra
        addu    $v0, $v0, $t3

        .org    0x80
second:
        bne     $a1, $zero, run_into
        lw      $t5, 20($a0)
run_into:
        nop
        addu    $v0, $t5, $zero
        nop
        lw      $t0, 0($a0)
        nop
        addu    $v0, $v0, $t0
        lw      $t1, 4($a0)
        nop
        addu    $v0, $v0, $t1
        nop
        nop
        nop
        nop
        nop
        jr      $ra
        nop

        .org    0x108
third:
        lw      $t0, 0($a0)
        lui     $t3, 0x1F80
        addu    $v0, $a2, $t0
        lw      $t1, 4($a0)
        nop
        nop
        addu    $v0, $v0, $t1
        lw      $t2, 8($a0)
        lw      $t3, 0x1070($t3)
        addu    $v0, $v0, $t2
        jr      $ra
        addu    $v0, $v0, $t3
