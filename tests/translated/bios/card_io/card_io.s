# The memory-card completion reset and waits, 0xBFC07578-0xBFC07703, and
# the transfer starters and port-code query, 0xBFC07760-0xBFC07967, as
# translated/bios/card_io/ reads them (0xBFC07704-0xBFC0775F stay empty
# here); linked at 0xBFC07578.
        .set noreorder
        .set noat
        .text
        .equ bios_card_done, 0x4C00
        .equ bios_card_flags, 0xAE9C
        .equ bios_card_flag1, 0xAEA0
        .equ bios_card_flag2, 0xAEA4
        .equ bios_card_flag3, 0xAEA8
        .equ bios_card_sector, 0x4C08
        .equ bios_card_port_code, 0x4C10
        .equ bios_card_step_routine, 0x4C18
        .equ bios_card_buffer, 0x4C28
        .equ bios_card_step, 0x4C48
        .equ bios_card_port_state, 0x4C4C
        .equ bios_card_finished_port, 0x4C54

# @base 0xBFC07578
# @fn 1FC07578 Completion reset: the five words cleared, then the card events taken back.
        addiu   $sp, $sp, -32
        sw      $zero, bios_card_done($zero)
        lui     $v0, %hi(bios_card_flags)
        sw      $zero, %lo(bios_card_flags)($v0)
        sw      $ra, 28($sp)
        sw      $s1, 24($sp)
        sw      $s0, 20($sp)
        lui     $v1, %hi(bios_card_flag1)
        sw      $zero, %lo(bios_card_flag1)($v1)
        sw      $zero, %lo(bios_card_flag2)($v1)
        sw      $zero, %lo(bios_card_flag3)($v1)
        lui     $s0, 0xF400              #: the card events' class
        ori     $s0, $s0, 1
        li      $s1, 0xB0
        move    $a0, $s0
        li      $a1, 4
        jalr    $s1
        li      $t1, 0x20
BBFC075C0:
        move    $a0, $s0
        ori     $a1, $zero, 0x8000
        jalr    $s1
        li      $t1, 0x20
BBFC075D0:
        move    $a0, $s0
        li      $a1, 0x2000
        jalr    $s1
        li      $t1, 0x20
BBFC075E0:                       #: the last one answers the caller
        move    $a0, $s0
        li      $a1, 0x100
        lw      $ra, 28($sp)
        lw      $s0, 20($sp)
        lw      $s1, 24($sp)
        li      $t2, 0xB0
        li      $t1, 0x20
        jr      $t2
        addiu   $sp, $sp, 32

# @fn 1FC07604 Synchronous wait: 1 for the done word, 0 for a flag.
        addiu   $sp, $sp, -32
        sw      $ra, 28($sp)
        lui     $a1, %hi(bios_card_flags)
        addiu   $a1, $a1, %lo(bios_card_flags)
BBFC07614:                       #: one pass: the done word first
        lw      $v1, bios_card_done($zero)
        nop
        beq     $v1, $zero, BBFC07630
        lw      $t3, 12($a1)
BBFC07624:
        jal     0xBFC07578
        nop
BBFC0762C:
        b       BBFC0766C
BBFC07630:                       #: then the flags: any of the four
        nop
        lw      $t0, 0($a1)
        lw      $t1, 4($a1)
        lw      $t2, 8($a1)
BBFC07640:
        or      $t0, $t0, $t1
BBFC07644:
        or      $t2, $t2, $t3
        or      $t0, $t0, $t2
        beq     $t0, $zero, BBFC07614
        nop
BBFC07654:                       #: a flag: the done word's 0 is the result
        sw      $v1, 16($sp)
        jal     0xBFC07578
        nop
BBFC07660:
        lw      $ra, 28($sp)
        b       BBFC07674
        lw      $v0, 16($sp)
BBFC0766C:
        lw      $ra, 28($sp)
        li      $v0, 1
BBFC07674:
        jr      $ra
        addiu   $sp, $sp, 32

# @fn 1FC0767C Indexed wait: 0 for the done word, 1-4 for the flag found.
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        lui     $a1, %hi(bios_card_flags)
        addiu   $a1, $a1, %lo(bios_card_flags)
        li      $t1, 4
BBFC07694:                       #: one pass: the done word, then each flag
        lw      $v1, bios_card_done($zero)
        move    $s0, $zero
        beq     $v1, $zero, BBFC076C0
        move    $a2, $a1
BBFC076A4:
        jal     0xBFC07578
        nop
BBFC076AC:
        move    $v0, $s0
BBFC076B0:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
BBFC076C0:
        addiu   $s0, $s0, 1
BBFC076C4:
        lw      $t0, 0($a2)
        addiu   $a2, $a2, 4
        beq     $t0, $zero, BBFC076E4
        nop
BBFC076D4:
        jal     0xBFC07578
        nop
BBFC076DC:
        b       BBFC076AC
        nop
BBFC076E4:
        bne     $s0, $t1, BBFC076C0
        nop
BBFC076EC:
        b       BBFC07694
        nop
BBFC076F4:                       #: reached only by its entry: the fast SIO0 path, then 0xBFC07704
        li      $v0, 0x3554
        nop
        jalr    $v0
        nop

        .org    0xBFC07760 - 0xBFC07578
# @fn 1FC07760 First starter: a sector read through the step dispatcher at 0x2B5C.
        bgez    $a0, BBFC0776C
        move    $v0, $a0
BBFC07768:
        addiu   $v0, $a0, 15
BBFC0776C:                       #: port index p = code / 16
        sra     $v1, $v0, 4
        sltiu   $t1, $a0, 0x20           #: codes 0x00-0x1F only: the two ports
        andi    $v1, $v1, 1              #: an index the state bytes hold
        lbu     $t0, bios_card_port_state($v1)
        sll     $t3, $v1, 2
        andi    $t0, $t0, 1
        and     $t0, $t0, $t1
        bne     $t0, $zero, BBFC07798
        nop
BBFC07790:                       #: refused, nothing written
        jr      $ra
        move    $v0, $zero
BBFC07798:                       #: sectors 0-0x400
        sltiu   $t2, $a1, 0x401
        beq     $t2, $zero, BBFC07790
        nop
BBFC077A4:                       #: the state byte last: the driver starts on it
        sw      $zero, bios_card_step($zero)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_port_code
        addu    $t4, $t4, $t3
        sw      $a0, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_buffer
        addu    $t4, $t4, $t3
        sw      $a2, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_step_routine
        addu    $t4, $t4, $t3
        li      $t5, 0x2B5C
        sw      $t5, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_sector
        addu    $t4, $t4, $t3
        sw      $a1, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_port_state
        addu    $t4, $t4, $v1
        li      $t5, 2
        sb      $t5, 0($t4)
        jr      $ra
        li      $v0, 1

# @fn 1FC07808 Second starter: a sector write through the step dispatcher at 0x2F44.
        bgez    $a0, BBFC07814
        move    $v0, $a0
BBFC07810:
        addiu   $v0, $a0, 15
BBFC07814:                       #: port index p = code / 16
        sra     $v1, $v0, 4
        sltiu   $t1, $a0, 0x20           #: codes 0x00-0x1F only: the two ports
        andi    $v1, $v1, 1              #: an index the state bytes hold
        lbu     $t0, bios_card_port_state($v1)
        sll     $t3, $v1, 2
        andi    $t0, $t0, 1
        and     $t0, $t0, $t1
        bne     $t0, $zero, BBFC07840
        nop
BBFC07838:                       #: refused, nothing written
        jr      $ra
        move    $v0, $zero
BBFC07840:                       #: sectors 0-0x400
        sltiu   $t2, $a1, 0x401
        beq     $t2, $zero, BBFC07838
        nop
BBFC0784C:                       #: the state byte last: the driver starts on it
        sw      $zero, bios_card_step($zero)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_port_code
        addu    $t4, $t4, $t3
        sw      $a0, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_buffer
        addu    $t4, $t4, $t3
        sw      $a2, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_step_routine
        addu    $t4, $t4, $t3
        li      $t5, 0x2F44
        sw      $t5, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_sector
        addu    $t4, $t4, $t3
        sw      $a1, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_port_state
        addu    $t4, $t4, $v1
        li      $t5, 4
        sb      $t5, 0($t4)
        jr      $ra
        li      $v0, 1

# @fn 1FC078B0 Third starter: the card check at 0x330C, no sector and no buffer.
        bgez    $a0, BBFC078BC
        move    $v0, $a0
BBFC078B8:
        addiu   $v0, $a0, 15
BBFC078BC:                       #: port index p = code / 16
        sra     $v1, $v0, 4
        sltiu   $t1, $a0, 0x20           #: codes 0x00-0x1F only: the two ports
        andi    $v1, $v1, 1              #: an index the state bytes hold
        lbu     $t0, bios_card_port_state($v1)
        sll     $t3, $v1, 2
        andi    $t0, $t0, 1
        and     $t0, $t0, $t1
        beq     $t0, $zero, BBFC0793C
        lui     $t4, 0x0
BBFC078E0:                       #: the state byte last
        sw      $zero, bios_card_step($zero)
        addiu   $t4, $t4, bios_card_port_code
        addu    $t4, $t4, $t3
        sw      $a0, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_buffer
        addu    $t4, $t4, $t3
        sw      $zero, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_step_routine
        addu    $t4, $t4, $t3
        li      $t5, 0x330C
        sw      $t5, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_sector
        addu    $t4, $t4, $t3
        sw      $zero, 0($t4)
        lui     $t4, 0x0
        addiu   $t4, $t4, bios_card_port_state
        addu    $t4, $t4, $v1
        sb      $zero, 0($t4)
        jr      $ra
        li      $v0, 1
BBFC0793C:                       #: refused, nothing written
        jr      $ra
        move    $v0, $zero

# @fn 1FC07944 The port code of the port the driver finished last.
        lw      $v0, bios_card_finished_port($zero)
        nop
        sll     $v0, $v0, 2
        lui     $t0, 0x0
        addiu   $t0, $t0, bios_card_port_code
        addu    $v0, $v0, $t0
        lw      $v0, 0($v0)
        jr      $ra
        nop
