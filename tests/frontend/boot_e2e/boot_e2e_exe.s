# The program on the test disc, linked at 0x80010000: it notes what the boot
# handed it, prints through the kernel, reads a second file of the disc,
# waits for two vertical blanks through a root-counter event, writes a
# memory-card file, reads it back and lists the card, draws two
# rectangles through GP0, marks the run done and spins. Results go to
# 0x80100000 (see boot_e2e_fixture.h).
        .set noreorder
        .set noat
        .text

        .macro kcall vector, fn
        li      $t2, \vector
        jalr    $t2
        li      $t1, \fn
        .endm

start:
        lui     $s0, 0x8010             # the results
        sw      $sp, 0x04($s0)
        sw      $a0, 0x08($s0)
        sw      $a1, 0x0C($s0)
        sw      $gp, 0x10($s0)
        sw      $ra, 0x14($s0)
        mfc0    $t0, $12
        nop
        sw      $t0, 0x2C($s0)
        li      $a0, 2                  # out of the critical section: the CD-ROM layer waits on interrupts
        syscall

        la      $a0, greeting           # printf
        la      $a1, name
        li      $a2, 42
        kcall   0xA0, 0x3F

        la      $a0, data_path          # open, read 2048 bytes, close
        li      $a1, 1
        kcall   0xB0, 0x32
        sw      $v0, 0x18($s0)
        move    $a0, $v0
        addiu   $a1, $s0, 0x100
        li      $a2, 2048
        kcall   0xB0, 0x34
        sw      $v0, 0x1C($s0)
        lw      $a0, 0x18($s0)
        kcall   0xB0, 0x36

        li      $a0, 3                  # the vertical blank acknowledged by its handler
        li      $a1, 1
        kcall   0xC0, 0x0A
        lui     $a0, 0xF200             # its event, marked ready on delivery
        ori     $a0, $a0, 3
        li      $a1, 2
        li      $a2, 0x2000
        move    $a3, $zero
        kcall   0xB0, 0x08
        sw      $v0, 0x20($s0)
        move    $a0, $v0
        kcall   0xB0, 0x0C
        lui     $t0, 0x1F80             # I_MASK bit 0
        lw      $t1, 0x1074($t0)
        nop
        ori     $t1, $t1, 1
        sw      $t1, 0x1074($t0)
        lw      $a0, 0x20($s0)          # two waits
        kcall   0xB0, 0x0A
        sw      $v0, 0x24($s0)
        lw      $a0, 0x20($s0)
        kcall   0xB0, 0x0A
        sw      $v0, 0x28($s0)

        move    $a0, $zero              # memory card: the driver, its card service,
        kcall   0xB0, 0x4A              # the file layer
        kcall   0xB0, 0x4B
        kcall   0xA0, 0x70
        la      $a0, card_path          # create a file of one block
        lui     $a1, 1
        ori     $a1, $a1, 0x200
        kcall   0xB0, 0x32
        sw      $v0, 0x30($s0)
        move    $a0, $v0
        kcall   0xB0, 0x36
        la      $a0, card_path          # write the file's first 256 bytes
        li      $a1, 2
        kcall   0xB0, 0x32
        sw      $v0, 0x34($s0)
        move    $a0, $v0
        addiu   $a1, $s0, 0x100
        li      $a2, 256
        kcall   0xB0, 0x35
        sw      $v0, 0x38($s0)
        lw      $a0, 0x34($s0)
        kcall   0xB0, 0x36
        la      $a0, card_path          # and read them back
        li      $a1, 1
        kcall   0xB0, 0x32
        sw      $v0, 0x3C($s0)
        move    $a0, $v0
        addiu   $a1, $s0, 0x900
        li      $a2, 256
        kcall   0xB0, 0x34
        sw      $v0, 0x40($s0)
        lw      $a0, 0x3C($s0)
        kcall   0xB0, 0x36
        la      $a0, card_files         # the card's first file
        addiu   $a1, $s0, 0xA00
        kcall   0xB0, 0x42
        sw      $v0, 0x44($s0)

        lui     $t0, 0x1F80             # GP0: drawing area, a fill and a flat rectangle
        la      $t1, gp0_words
        li      $t2, 9
draw:
        lw      $t3, 0($t1)
        addiu   $t1, $t1, 4
        addiu   $t2, $t2, -1
        bne     $t2, $zero, draw
        sw      $t3, 0x1810($t0)

        lui     $t0, 0x454E             # "DONE"
        ori     $t0, $t0, 0x4F44
        sw      $t0, 0($s0)
spin:
        j       spin
        nop

        .align  2
gp0_words:
        .word   0xE3000000              # drawing area from (0, 0)
        .word   0xE4077FFF              # to (1023, 511)
        .word   0xE5000000              # no offset
        .word   0x0200FF00              # fill green
        .word   0x00100010              # at (16, 16)
        .word   0x00200040              # 64 x 32
        .word   0x600000FF              # flat rectangle, red
        .word   0x00400060              # at (96, 64)
        .word   0x00100020              # 32 x 16
greeting:
        .asciz  "hello from the %s disc: %d\n"
name:
        .asciz  "test"
data_path:
        .asciz  "cdrom:\\DATA.BIN;1"
card_path:
        .asciz  "bu00:BOOTTEST"
card_files:
        .asciz  "bu00:*"
