# A compute loop as a program the shipped BIOS boots from the disc, linked
# at 0x80010000: rounds of a xorshift fill of a buffer and a pass over it
# with word, half and byte loads, a multiply and calls, then "DONE" and a
# spin. It marks its start with "STRT" at 0x80100000 and leaves its sum at
# 0x80100008.
        .set noreorder
        .set noat
        .text

start:
        lui     $s0, 0x8010             # the results
        li      $t0, 0x54525453         # "STRT"
        sw      $t0, 0($s0)
        lui     $s1, 0x8011             # 1,024 words
        li      $s2, 600                # rounds
        li      $s3, 0x12345678         # the seed
        move    $s4, $zero              # the sum
round:
        move    $a0, $s1
        li      $a1, 1024
        jal     fill
        move    $a2, $s3
        move    $s3, $v0
        move    $a0, $s1
        jal     mix
        li      $a1, 1024
        addu    $s4, $s4, $v0
        addiu   $s2, $s2, -1
        bne     $s2, $zero, round
        nop
        sw      $s4, 8($s0)
        li      $t0, 0x454E4F44         # "DONE"
        sw      $t0, 0($s0)
spin:
        b       spin
        nop

# fill(a0 = words, a1 = count, a2 = seed): xorshift words; v0 = the next seed.
fill:
        sll     $t0, $a2, 13
        xor     $a2, $a2, $t0
        srl     $t0, $a2, 17
        xor     $a2, $a2, $t0
        sll     $t0, $a2, 5
        xor     $a2, $a2, $t0
        sw      $a2, 0($a0)
        addiu   $a1, $a1, -1
        bne     $a1, $zero, fill
        addiu   $a0, $a0, 4
        jr      $ra
        move    $v0, $a2

# mix(a0 = words, a1 = count): v0 = the sum of w * 31 + (w >> 3) + its
# upper half - its second byte over the words.
mix:
        move    $v0, $zero
        li      $t3, 31
mix_word:
        lw      $t0, 0($a0)
        lhu     $t1, 2($a0)
        multu   $t0, $t3
        lbu     $t2, 1($a0)
        srl     $t4, $t0, 3
        addu    $v0, $v0, $t4
        addu    $v0, $v0, $t1
        subu    $v0, $v0, $t2
        addiu   $a1, $a1, -1
        mflo    $t5
        addu    $v0, $v0, $t5
        bne     $a1, $zero, mix_word
        addiu   $a0, $a0, 4
        jr      $ra
        nop
