# A program that saves on the memory card through the kernel's file calls,
# linked at 0x80010000: it creates a file of one block, then writes its
# saves into it, each a generation whose 1,536 bytes all hold the
# generation's number: open for writing, the bytes in `pieces` write calls
# with `pause` vertical blanks between them, close. The test sets the words
# after the first jump. Progress goes to 0x80100000 (see
# card_save_e2e_test.cpp).
        .set noreorder
        .set noat
        .text

        .macro kcall vector, fn
        li      $t2, \vector
        jalr    $t2
        li      $t1, \fn
        .endm

        .equ    MARK, 0x00              # "DONE" once every save is closed
        .equ    EVENT, 0x04             # the vertical blank's event
        .equ    GEN, 0x08               # the save being written
        .equ    CLOSED, 0x0C            # the last save closed
        .equ    PIECES, 0x10            # its write calls that returned
        .equ    OPEN, 0x14              # 1 from its open to its close
        .equ    BUF, 0x100              # the bytes written

start:
        b       main
        nop
saves:  .word   1
pieces: .word   1
bytes:  .word   1536                    # of each write call
pause:  .word   0

main:
        lui     $s0, 0x8010             # the results
        li      $a0, 2                  # out of the critical section
        syscall

        li      $a0, 3                  # the vertical blank's event, marked ready on delivery
        li      $a1, 1
        kcall   0xC0, 0x0A
        lui     $a0, 0xF200
        ori     $a0, $a0, 3
        li      $a1, 2
        li      $a2, 0x2000
        move    $a3, $zero
        kcall   0xB0, 0x08
        sw      $v0, EVENT($s0)
        move    $a0, $v0
        kcall   0xB0, 0x0C
        lui     $t0, 0x1F80             # I_MASK bit 0
        lw      $t1, 0x1074($t0)
        nop
        ori     $t1, $t1, 1
        sw      $t1, 0x1074($t0)

        move    $a0, $zero              # memory card: the driver, its card service,
        kcall   0xB0, 0x4A              # the file layer
        kcall   0xB0, 0x4B
        kcall   0xA0, 0x70
        la      $a0, card_path          # the file, one block
        lui     $a1, 1
        ori     $a1, $a1, 0x200
        kcall   0xB0, 0x32
        move    $a0, $v0
        kcall   0xB0, 0x36

        li      $s1, 1                  # the generation
save:
        sw      $s1, GEN($s0)
        sll     $t0, $s1, 8             # its byte in every byte of the buffer
        or      $t0, $t0, $s1
        sll     $t1, $t0, 16
        or      $t0, $t0, $t1
        addiu   $t1, $s0, BUF
        addiu   $t2, $s0, BUF + 1536
fill:
        sw      $t0, 0($t1)
        addiu   $t1, $t1, 4
        bne     $t1, $t2, fill
        nop

        la      $a0, card_path          # open for writing
        li      $a1, 2
        kcall   0xB0, 0x32
        move    $s2, $v0
        li      $t0, 1
        sw      $t0, OPEN($s0)
        sw      $zero, PIECES($s0)
        addiu   $s3, $s0, BUF           # where the next piece comes from
        move    $s4, $zero              # pieces written
piece:
        move    $a0, $s2
        move    $a1, $s3
        la      $t0, bytes
        lw      $a2, 0($t0)
        kcall   0xB0, 0x35
        la      $t0, bytes
        lw      $t0, 0($t0)
        addiu   $s4, $s4, 1
        sw      $s4, PIECES($s0)
        addu    $s3, $s3, $t0
        la      $t0, pieces
        lw      $t0, 0($t0)
        nop
        beq     $s4, $t0, close
        nop
        la      $t0, pause
        lw      $s5, 0($t0)
        nop
wait:
        beq     $s5, $zero, piece
        nop
        lw      $a0, EVENT($s0)
        kcall   0xB0, 0x0A
        b       wait
        addiu   $s5, $s5, -1

close:
        move    $a0, $s2
        kcall   0xB0, 0x36
        sw      $zero, OPEN($s0)
        sw      $s1, CLOSED($s0)
        la      $t0, saves
        lw      $t0, 0($t0)
        nop
        sltu    $t0, $s1, $t0
        bne     $t0, $zero, save
        addiu   $s1, $s1, 1

        lui     $t0, 0x454E             # "DONE"
        ori     $t0, $t0, 0x4F44
        sw      $t0, MARK($s0)
spin:
        j       spin
        nop

card_path:
        .asciz  "bu00:SAVEFILE"
