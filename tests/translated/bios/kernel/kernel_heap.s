# The kernel heap, 0x2088-0x260F, rebuilt from its blocks and steps; the
# translations in translated/bios/kernel/kernel_heap_*.cpp follow it. Linked
# at 0x2088. Free blocks {link, size} ascend from the head word, 0x6544 for
# heap 0 and 0x6540 for heap 1, to the end marker 0x6538. The blocks keep the
# routines' own sizes; no-operations fill what this code does not need.
        .set noreorder
        .set noat
        .text
alloc:                                  # 0x2088: a0 = bytes, a1 = heap
        sltu    $v1, $zero, $a1
        sll     $v1, $v1, 2
        addiu   $v0, $zero, 0x6544      # 0x2090
        subu    $v1, $v0, $v1           # the head word
        lw      $t0, 0($v1)             # cur := head
        addiu   $a2, $a0, 15            # 0x209C
        addiu   $a3, $zero, -8
        and     $a2, $a2, $a3           # n
        addiu   $t5, $zero, 0x6538      # the end marker
        addu    $t1, $zero, $zero       # prev
        addu    $t2, $zero, $zero       # best
        beq     $t0, $zero, a_none      # a heap never set up has no block
        addu    $t3, $zero, $zero       # best_prev
        addiu   $t6, $zero, -1          # 0x20BC: best's size, none yet
        addu    $t4, $zero, $zero       # last
a_walk:                                 # 0x20C4
        beq     $t4, $a2, a_done        # an exact fit ends the walk
        nop
        beq     $t0, $t5, a_done        # 0x20CC
        nop
        lw      $t4, 4($t0)             # 0x20D4: last := cur.size
        nop
        sltu    $v0, $t4, $a2           # too small
        sltu    $a3, $t4, $t6           # smaller than the best so far
        bne     $v0, $zero, a_next      # 0x20E4
        nop
        beq     $a3, $zero, a_next      # 0x20EC
        nop
        addu    $t2, $t0, $zero         # 0x20F4: best := cur
        addu    $t3, $t1, $zero         # 0x20F8
        addu    $t6, $t4, $zero
a_next:                                 # 0x2100
        lw      $v0, 0($t0)
        addu    $t1, $t0, $zero         # prev := cur
        addu    $t0, $v0, $zero         # 0x2108: cur := cur.link
        beq     $zero, $zero, a_walk
        nop
a_done:                                 # 0x2114
        sltu    $v0, $a2, $a0           # the rounding wrapped past 2^32
        sltiu   $a3, $t2, 1             # or no block holds n
        or      $v0, $v0, $a3
        bne     $v0, $zero, a_none
        addu    $t7, $t2, $a2           # r: what stays past n
        beq     $t6, $a2, a_exact       # 0x2128
        nop
        lw      $v0, 0($t2)             # 0x2130: split; best.link
        lw      $t8, 4($t2)
        nop
        bne     $t3, $zero, a_split_prev
        sw      $v0, 0($t7)             # r.link := best.link
        subu    $t8, $t8, $a2           # 0x2144: best was first
        sw      $t8, 4($t7)             # 0x2148: r.size
        sw      $t7, 0($v1)             # r heads the list
        sw      $a2, 4($t2)             # best.size := n
        jr      $ra
        addiu   $v0, $t2, 8
a_split_prev:                           # 0x215C
        subu    $t8, $t8, $a2
        sw      $t8, 4($t7)
        sw      $t7, 0($t3)             # 0x2164: best_prev.link := r
        sw      $a2, 4($t2)
        nop
        jr      $ra                     # 0x2170
        addiu   $v0, $t2, 8
a_exact:                                # 0x2178: best leaves the list
        lw      $v0, 0($t2)
        nop
        nop
        bne     $t3, $zero, a_exact_prev
        nop
        beq     $zero, $zero, a_size    # 0x218C
        sw      $v0, 0($v1)             # the head word := best.link
a_exact_prev:                           # 0x2194
        beq     $zero, $zero, a_size
        sw      $v0, 0($t3)
a_size:                                 # 0x219C
        sw      $a2, 4($t2)
        jr      $ra
        addiu   $v0, $t2, 8
a_none:                                 # 0x21A8
        jr      $ra
        addu    $v0, $zero, $zero

free:                                   # 0x21B0: a0 = payload, a1 = heap
        beq     $a0, $zero, f_ret
        addiu   $t0, $a0, -8            # blk
        sltu    $v1, $zero, $a1         # 0x21B8
        sll     $v1, $v1, 2
        addiu   $v0, $zero, 0x6544
        subu    $v1, $v0, $v1           # 0x21C4: the head word
        lw      $t2, 0($v1)             # head
        addiu   $t5, $zero, 0x6538
        bne     $t2, $t5, f_some
        nop
        sw      $t0, 0($v1)             # 0x21D8: no free block: blk is the list
        jr      $ra                     # 0x21DC
        sw      $t5, 0($t0)
f_some:                                 # 0x21E4
        sltu    $v0, $t0, $t2           # below the first free block
        lw      $t1, 4($t0)             # size
        nop
        beq     $t2, $zero, f_ret       # a heap never set up
        addu    $t3, $t0, $t1           # blk's end
        beq     $v0, $zero, f_walk      # 0x21F8
        nop
        beq     $t3, $t2, f_first_merge # 0x2200
        nop
        sw      $t2, 0($t0)             # 0x2208: blk.link := head
        jr      $ra
        sw      $t0, 0($v1)             # the head word := blk
f_first_merge:                          # 0x2214
        lw      $t4, 4($t2)
        lw      $t6, 0($t2)
        nop
        addu    $t1, $t1, $t4           # 0x2220
        sw      $t1, 4($t0)
        sw      $t6, 0($t0)
        jr      $ra
        sw      $t0, 0($v1)
f_walk:                                 # 0x2234: cur = t2
        lw      $t4, 0($t2)             # next
        lw      $t6, 4($t2)             # cur.size
        nop                             # 0x223C
        beq     $t4, $t5, f_append
        addu    $t7, $t2, $t6           # cur's end
        sltu    $v0, $t0, $t4           # 0x2248
        bne     $v0, $zero, f_insert
        nop
        beq     $zero, $zero, f_walk    # 0x2254
        addu    $t2, $t4, $zero
f_insert:                               # 0x225C: between cur and next
        lw      $v0, 4($t2)
        nop
        addu    $v0, $v0, $t1
        bne     $t7, $t0, f_apart
        nop
        sw      $v0, 4($t2)             # 0x2270: merged into cur
        addu    $v1, $t2, $v0
        bne     $v1, $t4, f_ret
        nop
        lw      $a3, 4($t4)             # 0x2280: and next too
        nop
        addu    $v0, $v0, $a3
        sw      $v0, 4($t2)
        lw      $a3, 0($t4)
        jr      $ra
        sw      $a3, 0($t2)
f_merge_next:                           # 0x229C
        sw      $t9, 0($t0)
        beq     $zero, $zero, f_link
        sw      $a3, 4($t0)
f_apart:                                # 0x22A8
        lw      $a3, 4($t4)
        nop
        addu    $a3, $t1, $a3           # size + next.size
        lw      $t9, 0($t4)             # next.link
        nop
        beq     $t3, $t4, f_merge_next
        nop
        sw      $t4, 0($t0)             # 0x22C4: blk.link := next
f_link:                                 # 0x22C8
        jr      $ra
        sw      $t0, 0($t2)             # cur.link := blk
f_append:                               # 0x22D0: after the last free block
        lw      $v0, 4($t2)
        nop
        addu    $v0, $v0, $t1
        beq     $t7, $t0, f_append_merge
        nop
        sw      $t5, 0($t0)             # 0x22E4
        nop
        nop
        jr      $ra
        sw      $t0, 0($t2)
f_append_merge:                         # 0x22F8
        jr      $ra
        sw      $v0, 4($t2)
f_ret:                                  # 0x2300
        jr      $ra
        nop

realloc:                                # 0x2308: a0 = payload, a1 = bytes, a2 = heap
        addu    $t0, $a1, $zero         # c
        bne     $a0, $zero, r_frame
        addu    $a1, $a2, $zero         # the heap, for every call below
        j       0x2088                  # 0x2314: no block yet: an allocation
        addu    $a0, $t0, $zero
r_frame:                                # 0x231C
        addiu   $sp, $sp, -32
        bne     $t0, $zero, r_size
        sw      $ra, 28($sp)
        jal     0x21B0                  # 0x2328: a count of 0 frees
        nop
r_zero:                                 # 0x2330
        addu    $v0, $zero, $zero
r_return:                               # 0x2334
        lw      $ra, 28($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 32
r_size:                                 # 0x2344
        addiu   $t1, $t0, 15
        addiu   $t2, $zero, -8
        and     $t1, $t1, $t2           # n
        sltu    $v0, $t1, $t0           # the rounding wrapped past 2^32
        bne     $v0, $zero, r_zero
        lw      $t3, -4($a0)            # old
        addiu   $t4, $a0, -8            # 0x235C: blk
        sw      $a0, 24($sp)
        addu    $t7, $t4, $t3           # 0x2364: blk's end
        beq     $t1, $t3, r_same
        sltu    $v1, $zero, $a1
        sw      $t7, 20($sp)            # 0x2370
        sll     $v1, $v1, 2
        addiu   $v0, $zero, 0x6544
        subu    $v1, $v0, $v1           # 0x237C: the head word
        lw      $t5, 0($v1)             # head
        addiu   $t6, $zero, 0x6538
        beq     $t5, $zero, r_zero      # 0x2388: a heap never set up
        sltu    $t8, $t1, $t3           # shrinking
        bne     $t5, $t6, r_some        # 0x2390
        addu    $t9, $t4, $t1           # what stays past n
        subu    $v0, $t3, $t1           # 0x2398: no free block
        beq     $t8, $zero, r_zero      # growth has nowhere to go
        nop
        sw      $t6, 0($t9)             # 0x23A4: the tail is the list
        sw      $v0, 4($t9)
        beq     $zero, $zero, r_done
        sw      $t9, 0($v1)
r_some:                                 # 0x23B4
        sltu    $v0, $t4, $t5
        beq     $v0, $zero, r_walk      # not below the first free block
        nop
        subu    $v0, $t3, $t1           # 0x23C0
        beq     $t8, $zero, r_grow_first
        nop
        sw      $v0, 4($t9)             # 0x23CC: the tail
        bne     $t7, $t5, r_tail_apart
        lw      $a3, 0($t5)
        lw      $t2, 4($t5)             # 0x23D8: merged with the first free block
        sw      $a3, 0($t9)
        nop
        addu    $v0, $v0, $t2           # 0x23E4
        beq     $zero, $zero, r_tail_first
        sw      $v0, 4($t9)
r_tail_apart:                           # 0x23F0
        sw      $t5, 0($t9)
        nop
r_tail_first:                           # 0x23F8
        beq     $zero, $zero, r_done
        sw      $t9, 0($v1)
r_grow_first:                           # 0x2400: into the first free block?
        lw      $t2, 4($t5)
        lw      $a3, 0($t5)
        subu    $v0, $t1, $t3           # what is missing
        bne     $t7, $t5, r_move
        sltu    $t8, $t2, $v0
        subu    $t2, $t2, $v0           # 0x2414
        bne     $t8, $zero, r_move
        nop
        bne     $t2, $zero, r_rest_first # 0x2420
        nop
        sw      $a3, 0($v1)             # 0x2428: used up
r_done:                                 # 0x242C
        sw      $t1, -4($a0)
r_same:                                 # 0x2430
        beq     $zero, $zero, r_return
        addu    $v0, $a0, $zero
r_walk:                                 # 0x2438: prev = t5
        lw      $t2, 0($t5)             # next
        nop
        sltiu   $a3, $t2, 1             # a broken list
        sltu    $v0, $t4, $t2           # 0x2444
        or      $v0, $v0, $a3
        bne     $v0, $zero, r_found
        nop
        nop                             # 0x2454
        beq     $t2, $t6, r_found
        nop
        beq     $zero, $zero, r_walk    # 0x2460
        addu    $t5, $t2, $zero
r_found:                                # 0x2468
        bne     $t8, $zero, r_tail
        subu    $v0, $t3, $t1
        xor     $v0, $t2, $t6           # 0x2470
        sltiu   $v0, $v0, 1             # 0x2474
        or      $v0, $v0, $a3
        bne     $v0, $zero, r_move      # nothing follows: move
        nop
        subu    $v0, $t1, $t3           # 0x2484
        beq     $zero, $zero, r_grow_next
        nop
r_move:                                 # 0x2490
        sw      $a1, 16($sp)
        jal     0x2088                  # 0x2494
        addu    $a0, $t0, $zero
        lw      $a1, 16($sp)            # 0x249C
        lw      $t8, 24($sp)            # from p
        lw      $t2, 20($sp)            # to blk's end
        beq     $v0, $zero, r_zero      # the old block stays
        addu    $t9, $v0, $zero
r_copy:                                 # 0x24B0
        bne     $t8, $t2, r_copy_word
        lw      $a0, 24($sp)
        jal     0x21B0                  # 0x24B8
        sw      $v0, 24($sp)
        beq     $zero, $zero, r_return  # 0x24C0
        lw      $v0, 24($sp)
r_tail:                                 # 0x24C8: the tail before next
        addu    $a3, $t2, $zero
        beq     $t2, $t6, r_tail_link
        sw      $v0, 4($t9)
        nop                             # 0x24D4
        bne     $t7, $t2, r_tail_link
        nop
        lw      $t8, 4($t2)             # 0x24E0: merged with next
        lw      $a3, 0($t2)
        addu    $v0, $v0, $t8
r_tail_link:                            # 0x24EC
        sw      $a3, 0($t9)
        sw      $v0, 4($t9)
        nop
        nop
        beq     $zero, $zero, r_done
        sw      $t9, 0($t5)
r_rest_first:                           # 0x2504
        sw      $a3, 0($t9)
        sw      $t2, 4($t9)
        nop
        beq     $zero, $zero, r_done    # 0x2510
        sw      $t9, 0($v1)
r_grow_next:                            # 0x2518
        lw      $a3, 4($t2)
        nop
realloc_next:                           # 0x2520: into the free block after it?
        lw      $t8, 0($t2)
        bne     $t7, $t2, r_move
        sltu    $a2, $a3, $v0
        subu    $a3, $a3, $v0           # 0x252C
        nop
        nop
        bne     $a2, $zero, r_move
        nop
        nop                             # 0x2540
        beq     $a3, $zero, r_used_next
        nop
        sw      $t8, 0($t9)             # 0x254C
        sw      $a3, 4($t9)
        nop
        nop
        beq     $zero, $zero, r_done
        sw      $t9, 0($t5)
r_used_next:                            # 0x2564
        beq     $zero, $zero, r_done
        sw      $t8, 0($t5)
r_copy_word:                            # 0x256C: one word of the move
        lw      $v1, 0($t8)
        addiu   $t8, $t8, 4
        sw      $v1, 0($t9)
        beq     $zero, $zero, r_copy
        addiu   $t9, $t9, 4

        j       0x2088                  # 0x2580: heap 0
        addu    $a1, $zero, $zero
        j       0x21B0                  # 0x2588
        addu    $a1, $zero, $zero
        j       0x2308                  # 0x2590
        addu    $a2, $zero, $zero
setup0:                                 # 0x2598: a0 = start, a1 = bytes
        addiu   $v0, $a0, 7
        addiu   $v1, $zero, -8
        and     $v0, $v0, $v1           # the start, aligned
        sw      $v0, 0x6544($zero)
        subu    $a0, $v0, $a0           # what the alignment took
        subu    $a1, $a1, $a0
        addiu   $a1, $a1, -1
        and     $a1, $a1, $v1           # the block ends inside the region
        addiu   $a0, $zero, 0x6538
        sw      $a0, 0($v0)
        jr      $ra
        sw      $a1, 4($v0)
        j       0x2088                  # 0x25C8: heap 1
        addiu   $a1, $zero, 1
        j       0x21B0                  # 0x25D0
        addiu   $a1, $zero, 1
        j       0x2308                  # 0x25D8
        addiu   $a2, $zero, 1
setup1:                                 # 0x25E0
        addiu   $v0, $a0, 7
        addiu   $v1, $zero, -8
        and     $v0, $v0, $v1
        sw      $v0, 0x6540($zero)
        subu    $a0, $v0, $a0
        subu    $a1, $a1, $a0
        addiu   $a1, $a1, -1
        and     $a1, $a1, $v1
        addiu   $a0, $zero, 0x6538
        sw      $a0, 0($v0)
        jr      $ra
        sw      $a1, 4($v0)
