# The replacement routines 0xBFC07704-0xBFC0775F and the known-code hash,
# check and fix-ups 0xBFC07DBC-0xBFC0832F, as translated/bios/known_code/
# reads them (0xBFC07760-0xBFC07DBB stay empty here); linked at 0xBFC07704.
        .set noreorder
        .set noat
        .text
        .equ bios_pad_vblank_ack_hold, 0xAEF4
        .equ bios_pad_port_exchange_switch, 0xAEF0
        .equ bios_pad_frame_exchange_switch, 0xAEEC
        .equ bios_pad_poll_switch, 0xAEE8
        .equ bios_card_transfer_flag, 0x4C44
        .equ bios_card_zero_byte_switch, 0x4BFC
        .equ bios_card_step_limit, 0x4C04
        .equ bios_known_code_switch, 0x4C70
        .equ hash_seed_hi, 0x6A09
        .equ hash_seed_lo, 0xE667
        .equ hash_mix_hi, 0x85EB
        .equ hash_mix_lo, 0xCA6B
        .equ hash_sum_hi, 0x0100
        .equ hash_sum_lo, 0x0193
        .equ hash_xor, 0x2D5B
        .equ hash_fold1, 16
        .equ hash_left, 3
        .equ hash_fold2, 13
        .equ hash_fold3, 15

# @base 0xBFC07704
first:
        .set    print_stub, first + 0x06990 - 0x07704
# @fn 1FC07704 The VBLANK pad handler stops acknowledging the vertical blank.
        lui     $v0, %hi(bios_pad_vblank_ack_hold)
        li      $v1, 1
        jr      $ra
        sw      $v1, %lo(bios_pad_vblank_ack_hold)($v0)
# @fn 1FC07714 The pad port poll goes on with its byte exchange.
        lui     $v0, %hi(bios_pad_port_exchange_switch)
        li      $v1, 1
        jr      $ra
        sw      $v1, %lo(bios_pad_port_exchange_switch)($v0)
# @fn 1FC07724 The per-frame pad polling goes on with its port exchange.
        lui     $v0, %hi(bios_pad_frame_exchange_switch)
        li      $v1, 1
        jr      $ra
        sw      $v1, %lo(bios_pad_frame_exchange_switch)($v0)
# @fn 1FC07734 Pad polling on.
        lui     $v0, %hi(bios_pad_poll_switch)
        li      $v1, 1
        jr      $ra
        sw      $v1, %lo(bios_pad_poll_switch)($v0)
# @fn 1FC07744 Pad polling off.
        lui     $v0, %hi(bios_pad_poll_switch)
        jr      $ra
        sw      $zero, %lo(bios_pad_poll_switch)($v0)
# @fn 1FC07750 The memory-card transfer flag.
        li      $v1, 1
        move    $v0, $zero
        jr      $ra
        sw      $v1, bios_card_transfer_flag($zero)

        .org    0xBFC07DBC - 0xBFC07704
# @fn 1FC07DBC
        lui     $v0, hash_seed_hi
        ori     $v0, $v0, hash_seed_lo
        lui     $t6, hash_mix_hi
        ori     $t6, $t6, hash_mix_lo
        lui     $t7, hash_sum_hi
        ori     $t7, $t7, hash_sum_lo
        li      $v1, 1
        li      $t5, 1
BBFC07DDC:                       #: one word a turn
        beq     $a2, $zero, BBFC07E7C
        nop
BBFC07DE4:
        lw      $t0, 0($a0)
        addiu   $a0, $a0, 4
        bne     $v1, $t5, BBFC07E00
        addiu   $a2, $a2, -1
BBFC07DF4:                       #: a mask byte serves four words
        lbu     $v1, 0($a1)
        addiu   $a1, $a1, 1
        ori     $v1, $v1, 0x100
BBFC07E00:
        andi    $t1, $v1, 3
        li      $t2, 1
        beq     $t1, $t2, BBFC07E28
        li      $t2, 2
BBFC07E10:
        beq     $t1, $t2, BBFC07E34
        li      $t2, 3
BBFC07E18:
        bne     $t1, $t2, BBFC07E3C
        nop
BBFC07E20:                       #: code 3: a zero enters the mix
        b       BBFC07E3C
        move    $t0, $zero
BBFC07E28:                       #: code 1: the upper half-word
        lui     $t3, 0xFFFF
        b       BBFC07E3C
        and     $t0, $t0, $t3
BBFC07E34:                       #: code 2: the opcode field
        lui     $t3, 0xFC00
        and     $t0, $t0, $t3
BBFC07E3C:
        srl     $t3, $t0, hash_fold1
        xor     $t0, $t0, $t3
        xori    $t0, $t0, hash_xor
        sll     $t3, $t0, hash_left
        addu    $t0, $t0, $t3
        srl     $t3, $t0, hash_fold2
        xor     $t0, $t0, $t3
        multu   $t0, $t6
        mflo    $t0
        srl     $t3, $t0, hash_fold3
        xor     $t0, $t0, $t3
        addu    $v0, $v0, $t0
        multu   $v0, $t7
        mflo    $v0
        b       BBFC07DDC
        srl     $v1, $v1, 2
BBFC07E7C:
        jr      $ra
        nop

# @fn 1FC07E84
        lw      $v0, 0($a0)
        nop
        bne     $v0, $zero, BBFC07EBC
        move    $t8, $a0                 #: the site, kept past the hash
BBFC07E94:
        lw      $v0, 4($a0)
        nop
        bne     $v0, $zero, BBFC07EBC
        nop
BBFC07EA4:
        lw      $v0, 12($a0)
        nop
        bne     $v0, $zero, BBFC07EBC
        nop
BBFC07EB4:                       #: rewritten before: nothing to do
        jr      $ra
        nop
BBFC07EBC:
        addiu   $sp, $sp, -56
        sw      $s0, 32($sp)
        sw      $s1, 36($sp)
        sw      $s2, 40($sp)
        sw      $s3, 44($sp)
        sw      $s4, 48($sp)
        sw      $ra, 52($sp)
        beq     $a1, $zero, BBFC07F70
        li      $t0, 1
BBFC07EE0:
        beq     $a1, $t0, BBFC07F88
        li      $s3, 0x78
BBFC07EE8:                       #: another kind: no table, no mask string
        move    $s2, $zero
        move    $a1, $zero
BBFC07EF0:
        jal     0xBFC07DBC
        li      $a2, 16
BBFC07EF8:
        sw      $v0, 24($sp)
        move    $s0, $t8
BBFC07F00:                       #: the walk
        bne     $s2, $zero, BBFC07F54
        nop
BBFC07F08:
        lui     $a0, 0xBFC1
        move    $a1, $s3
        lw      $a2, 24($sp)
        move    $a3, $s0
        jal     0xBFC06990
        addiu   $a0, $a0, -0x6294
BBFC07F20:                       #: the frame goes before the switch is tested: the stop never returns
        lw      $v0, bios_known_code_switch($zero)
        lui     $a0, 0xBFC1
        move    $a1, $s3
        lw      $a2, 24($sp)
        lw      $ra, 52($sp)
        lw      $s0, 32($sp)
        lw      $s1, 36($sp)
        lw      $s2, 40($sp)
        lw      $s3, 44($sp)
        lw      $s4, 48($sp)
        addiu   $a0, $a0, -0x6260
        b       BBFC08008
        addiu   $sp, $sp, 56
BBFC07F54:
        lw      $t0, 0($s1)
        lw      $v0, 24($sp)
        addiu   $s2, $s2, -1
        beq     $t0, $v0, BBFC07FA0
        lui     $a0, 0xBFC1
BBFC07F68:
        b       BBFC07F00
        addiu   $s1, $s1, 12
BBFC07F70:                       #: the B0 table
        lui     $s1, 0xBFC1
        addiu   $s1, $s1, -0x5B80
        li      $s2, 10
        addiu   $a1, $s1, 0x7C
        b       BBFC07EF0
        li      $s3, 0x42
BBFC07F88:                       #: the C0 table
        lui     $s1, 0xBFC1
        addiu   $s1, $s1, -0x5BE0
        li      $s2, 8
        addiu   $a1, $s1, 0xD8
        b       BBFC07EF0
        li      $s3, 0x43
BBFC07FA0:
        move    $a1, $s3
        move    $a2, $v0
        lw      $a3, 8($s1)
        sw      $s0, 16($sp)
        jal     0xBFC06990
        addiu   $a0, $a0, -0x62D4
BBFC07FB8:
        lw      $t9, 4($s1)
        move    $a0, $s0
        jalr    $t9
        nop
BBFC07FC8:
        beq     $v0, $zero, BBFC07F68
        li      $t0, 2
BBFC07FD0:
        beq     $v0, $t0, BBFC08038
        nop
BBFC07FD8:                       #: rewritten: the site's first two words cleared
        sw      $zero, 0($s0)
        sw      $zero, 4($s0)
        lw      $ra, 52($sp)
        lw      $s0, 32($sp)
        lw      $s1, 36($sp)
        lw      $s2, 40($sp)
        lw      $s3, 44($sp)
        lw      $s4, 48($sp)
        li      $t1, 0x44
        li      $t9, 0xA0
        jr      $t9
        addiu   $sp, $sp, 56
BBFC08008:                       #: switch set: tolerated, the print's result is ours
        bne     $v0, $zero, print_stub
        nop
BBFC08010:                       #: switch clear: the stop
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x6238
        jal     0xBFC06990
        nop
BBFC08020:
        li      $a0, 1
        syscall 0
        lui     $v0, 0x1F80
        sb      $zero, 0x2081($v0)
BBFC08030:
        b       BBFC08030
        nop
BBFC08038:                       #: known and left as it is
        lw      $ra, 52($sp)
        lw      $s0, 32($sp)
        lw      $s1, 36($sp)
        lw      $s2, 40($sp)
        lw      $s3, 44($sp)
        lw      $s4, 48($sp)
        addiu   $sp, $sp, 56
        li      $v0, 2
        jr      $ra
        nop

# @fn 1FC08060
        jr      $ra
        li      $v0, 2
# @fn 1FC08068
        jr      $ra
        li      $v0, 2
# @fn 1FC08070
        jr      $ra
        li      $v0, 2
# @fn 1FC08078 The card driver stops sending its zero byte; the sequence is skipped.
        lui     $t0, 0x1000
        ori     $t0, $t0, 0
        sw      $t0, 8($a0)
        li      $t1, 1
        sw      $t1, bios_card_zero_byte_switch($zero)
        sw      $zero, 12($a0)
        sw      $zero, 20($a0)
        jr      $ra
        li      $v0, 1
# @fn 1FC0809C
        jr      $ra
        li      $v0, 2
# @fn 1FC080A4
        jr      $ra
        li      $v0, 2
# @fn 1FC080AC A step limit of 200 for the card driver; the sequence is skipped.
        lui     $t0, 0x1000
        ori     $t0, $t0, 9
        sw      $t0, 8($a0)
        li      $t1, 200
        sw      $t1, bios_card_step_limit($zero)
        sw      $zero, 12($a0)
        li      $v0, 1
        jr      $ra
        nop
# @fn 1FC080D0 A step limit of 40.
        lui     $t0, 0x1000
        ori     $t0, $t0, 9
        sw      $t0, 8($a0)
        li      $t1, 40
        sw      $t1, bios_card_step_limit($zero)
        sw      $zero, 12($a0)
        li      $v0, 1
        jr      $ra
        nop
# @fn 1FC080F4
        jr      $ra
        li      $v0, 2
# @fn 1FC080FC
        jr      $ra
        li      $v0, 2
# @fn 1FC08104
        jr      $ra
        li      $v0, 2
# @fn 1FC0810C Pad polling switched by the game through two stored routines.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07714
        sw      $a0, 24($sp)
BBFC0811C:
        lw      $a0, 24($sp)
        nop
        lw      $t0, 12($a0)
        lh      $t1, 16($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0xBFC0
        ori     $t2, $t2, 0x7734
        sw      $t2, 0($t0)
        lw      $t0, 24($a0)
        lh      $t1, 28($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0xBFC0
        ori     $t2, $t2, 0x7744
        sw      $t2, 0($t0)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0xB
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC0817C The same for the other layout; the first low half is read before site+12 is cleared.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07714
        sw      $a0, 24($sp)
BBFC0818C:
        lw      $a0, 24($sp)
        nop
        lw      $t0, 4($a0)
        lh      $t1, 12($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0xBFC0
        ori     $t2, $t2, 0x7734
        sw      $t2, 0($t0)
        lw      $t0, 16($a0)
        lh      $t1, 28($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0xBFC0
        ori     $t2, $t2, 0x7744
        sw      $t2, 0($t0)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0xA
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC081EC The pad port poll goes on with its byte exchange.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07714
        sw      $a0, 24($sp)
BBFC081FC:
        lw      $a0, 24($sp)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0x2
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC08220 The pad handler stops acknowledging the vertical blank.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07704
        sw      $a0, 24($sp)
BBFC08230:
        lw      $a0, 24($sp)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0x7
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC08254 The same for a shorter sequence.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07704
        sw      $a0, 24($sp)
BBFC08264:
        lw      $a0, 24($sp)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0x5
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC08288 The game calls the pad driver's store routine through its pointer.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07724
        sw      $a0, 24($sp)
BBFC08298:
        lw      $a0, 24($sp)
        nop
        lw      $t0, 28($a0)
        lh      $t1, 32($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0x0
        ori     $t2, $t2, 0x40B0
        sw      $t2, 0($t0)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0xF
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
# @fn 1FC082DC The same for the other layout.
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC07724
        sw      $a0, 24($sp)
BBFC082EC:
        lw      $a0, 24($sp)
        nop
        lw      $t0, 12($a0)
        lh      $t1, 28($a0)
        sll     $t0, $t0, 16
        addu    $t0, $t0, $t1
        lui     $t2, 0x0
        ori     $t2, $t2, 0x40B0
        sw      $t2, 0($t0)
        lui     $t0, 0x1000
        ori     $t0, $t0, 0xC
        sw      $t0, 8($a0)
        sw      $zero, 12($a0)
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        li      $v0, 1
