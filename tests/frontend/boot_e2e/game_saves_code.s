# The code that stands in for the disc's run-time code in the saves suite,
# linked at 0x801ED200 inside the first file (game_saves_disc.h). Game mode
# 0's first handler runs the test's table of calls, one action a frame:
# it calls the row's routine with the row's arguments and keeps its $v0;
# a row that starts an operation then has its completion collected,
# polled from the following frames on or waited for at once, with the
# kind, the result and the polls it took. A completion callback logs what
# the manager tells it. The addresses below are game_saves_disc.h's.
        .set noreorder
        .set noat
        .text
        .set base, 0x801ED200
        .set state, 0x801ED800          # mark, next row, pending, callbacks, kind, result, polls
        .set log, 0x801ED900            # the callback's (kind, result) pairs
        .set results, 0x801EDA00        # per row: v0, wait code, kind, result, polls, callbacks
        .set rows, 0x801EE000           # per row: routine, a0-a3, two stack words, flags
        .set wait, 0x80126F38           # the manager's completion wait and poll
        .set log_rows, 32

handler:
        addiu   $sp, $sp, -40
        sw      $ra, 32($sp)
        sw      $s0, 28($sp)
        sw      $s1, 24($sp)
        li      $s0, state
        lw      $t0, 4($s0)
        li      $s1, rows
        sll     $t1, $t0, 5
        addu    $s1, $s1, $t1
        lw      $t2, 0($s1)             # the routine; 0 ends the table
        nop
        beq     $t2, $zero, finished
        nop
        lw      $t3, 8($s0)
        nop
        bne     $t3, $zero, poll        # a completion to collect
        nop
        lw      $a0, 4($s1)
        lw      $a1, 8($s1)
        lw      $a2, 12($s1)
        lw      $a3, 16($s1)
        lw      $t4, 20($s1)
        lw      $t5, 24($s1)
        sw      $t4, 16($sp)            # the caller's argument words
        jalr    $t2
        sw      $t5, 20($sp)
        jal     result_row
        nop
        sw      $v0, 0($t2)
        lw      $t3, 28($s1)
        nop
        andi    $t4, $t3, 1             # the row starts an operation
        beq     $t4, $zero, advance
        li      $t4, 1
        bne     $v0, $t4, advance       # refused: nothing to collect
        andi    $t4, $t3, 2             # waited for at once
        bne     $t4, $zero, collect
        li      $a0, 0
        li      $t4, 1
        b       out
        sw      $t4, 8($s0)             # polled from the next frame on
poll:
        lw      $t4, 24($s0)
        nop
        addiu   $t4, $t4, 1
        sw      $t4, 24($s0)
        li      $a0, 1
collect:
        addiu   $a1, $s0, 16
        li      $t9, wait
        jalr    $t9
        addiu   $a2, $s0, 20
        beq     $v0, $zero, out         # still running
        nop
        jal     result_row
        nop
        sw      $v0, 4($t2)
        lw      $t3, 16($s0)
        lw      $t4, 20($s0)
        lw      $t5, 24($s0)
        sw      $t3, 8($t2)
        sw      $t4, 12($t2)
        sw      $t5, 16($t2)
        sw      $zero, 24($s0)
        sw      $zero, 8($s0)
advance:
        jal     result_row
        nop
        lw      $t3, 12($s0)
        lw      $t0, 4($s0)
        sw      $t3, 20($t2)            # the callbacks so far
        addiu   $t0, $t0, 1
        b       out
        sw      $t0, 4($s0)
finished:
        li      $t0, 0x454E4F44         # "DONE"
        sw      $t0, 0($s0)
out:
        lw      $s1, 24($sp)
        lw      $s0, 28($sp)
        lw      $ra, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        # $t2 = the result row of the row in hand; keeps $v0.
result_row:
        lw      $t0, 4($s0)
        li      $t2, results
        sll     $t1, $t0, 5
        jr      $ra
        addu    $t2, $t2, $t1

        # Game mode 0's second handler.
        .org    0x200
second:
        jr      $ra
        nop

        # The completion callback: (kind, result) into the log; the count
        # goes on past the log's end.
        .org    0x220
callback:
        li      $t0, state
        lw      $t1, 12($t0)
        nop
        addiu   $t3, $t1, 1
        sw      $t3, 12($t0)
        sltiu   $t2, $t1, log_rows
        beq     $t2, $zero, 1f
        sll     $t1, $t1, 3
        li      $t2, log
        addu    $t2, $t2, $t1
        sw      $a0, 0($t2)
        sw      $a1, 4($t2)
1:      jr      $ra
        move    $v0, $zero
