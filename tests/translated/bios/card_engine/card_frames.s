# The memory-card layer's frames, format and directory, 0xBFC0039C-0xBFC00CFB:
# the check byte, the chain repair, the write-back entry tests, the remap,
# the format, the directory loader and the layer initialisation, as
# translated/bios/card_engine/ reads them; linked at 0xBFC0039C. The words
# between them stay empty here.
        .set noreorder
        .set noat
        .text
        .equ bios_card_op_state, 0x4BA4
        .equ bios_card_auto_format, 0x4BA0
        .equ bios_card_broken_sectors, 0x4C88
        .equ bios_card_frame_buffer, 0x4D28
        .equ bios_card_directory, 0x4E28

## Check-byte store: byte 127 = the XOR of bytes 0-126.
F_check_store:
first:
        addu    $v1, $zero, $zero
        addu    $t0, $zero, $zero
## one byte a turn
B_store_loop:
        addu    $t1, $a0, $t0
        lbu     $t2, 0($t1)
        addiu   $t0, $t0, 1
        slti    $t3, $t0, 127
        bne     $t3, $zero, B_store_loop
        xor     $v1, $v1, $t2
        jr      $ra
        sb      $v1, 127($a0)

## Check-byte test: 1 when byte 127 is the XOR of bytes 0-126.
F_check_test:
        addu    $v1, $zero, $zero
        addu    $t0, $zero, $zero
## one byte a turn
B_test_loop:
        addu    $t1, $a0, $t0
        lbu     $t2, 0($t1)
        addiu   $t0, $t0, 1
        slti    $t3, $t0, 127
        bne     $t3, $zero, B_test_loop
        xor     $v1, $v1, $t2
        lbu     $t2, 127($a0)
        nop
        xor     $v1, $v1, $t2
        jr      $ra
        sltiu   $v0, $v1, 1


## Chain conflict repair: a0 = port, a1 = entry. A live first block must not
## reach free or deleted blocks, a deleted one no live block; a link outside
## 0-14 ends the chain. 1 when the file was freed.
F_chain_repair:
        sll     $t0, $a0, 9
        sll     $t1, $a0, 5
        subu    $t0, $t0, $t1
        addiu   $t0, $t0, bios_card_directory
        sll     $t1, $a1, 5
        addu    $t1, $t0, $t1
        lw      $t2, 0($t1)
        addiu   $t3, $zero, 0x51
        beq     $t2, $t3, B_cr_size
        addiu   $t4, $zero, 0xA0
        addiu   $t3, $zero, 0xA1
        bne     $t2, $t3, B_cr_none
        addiu   $t4, $zero, 0x50
## n = blocks - 1; nothing to check for one block or no link
B_cr_size:
        lw      $t2, 4($t1)
        nop
        sra     $t3, $t2, 31
        srl     $t3, $t3, 19
        addu    $t2, $t2, $t3
        sra     $t2, $t2, 13
        addiu   $t5, $t2, -1
        blez    $t5, B_cr_none
        nop
        lh      $t6, 8($t1)
        nop
        sltiu   $t3, $t6, 15
        beq     $t3, $zero, B_cr_none
        addu    $t7, $zero, $zero
## up to n + 1 linked entries, each tested for the conflicting class
B_cr_walk:
        sll     $t3, $t6, 5
        addu    $t3, $t0, $t3
        lw      $t2, 0($t3)
        lh      $t6, 8($t3)
        andi    $t2, $t2, 0xF0
        beq     $t2, $t4, B_cr_free
        addiu   $t7, $t7, 1
        slt     $t2, $t5, $t7
        bne     $t2, $zero, B_cr_none
        sltiu   $t3, $t6, 15
        bne     $t3, $zero, B_cr_walk
        nop
B_cr_none:
        jr      $ra
        addu    $v0, $zero, $zero
## the first entry freed, its name emptied, then at most n chained entries
B_cr_free:
        lh      $t6, 8($t1)
        addiu   $t2, $zero, 0xA0
        sw      $t2, 0($t1)
        sb      $zero, 10($t1)
        sw      $zero, 4($t1)
        addiu   $t3, $zero, -1
        sh      $t3, 8($t1)
B_cr_free_next:
        sltiu   $t7, $t6, 15
        beq     $t7, $zero, B_cr_freed
        sll     $t7, $t6, 5
        addu    $t7, $t0, $t7
        lh      $t6, 8($t7)
        sw      $t2, 0($t7)
        sw      $zero, 4($t7)
        sh      $t3, 8($t7)
        addiu   $t5, $t5, -1
        bgtz    $t5, B_cr_free_next
        nop
B_cr_freed:
        jr      $ra
        addiu   $v0, $zero, 1

        .org    0x514 - 0x39C
## First write-back pass: 0 for an entry marked 0x52.
F_test_middle:
        xori    $v0, $a0, 0x52
        jr      $ra
        sltu    $v0, $zero, $v0

## Second write-back pass: 0 for an entry marked 0x51.
F_test_first:
        xori    $v0, $a0, 0x51
        jr      $ra
        sltu    $v0, $zero, $v0

## Remap: a0 = channel, a1 = the broken sector, a2 = its 128 data bytes. A
## refused data write moves on to the next slot; a started one is waited for.
F_remap:
        addiu   $sp, $sp, -48
        sw      $ra, 44($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        addu    $s2, $a2, $zero
        sra     $t0, $a0, 31
        srl     $t0, $t0, 28
        addu    $t0, $a0, $t0
        sra     $t0, $t0, 4
        sll     $s4, $t0, 7
        addiu   $s4, $s4, bios_card_frame_buffer
        sll     $t1, $t0, 6
        sll     $t0, $t0, 4
        addu    $t0, $t1, $t0
        addiu   $s3, $t0, bios_card_broken_sectors
## the scan from slot 0
B_remap_scan:
        addu    $s5, $zero, $zero
        addu    $s6, $s3, $zero
        addiu   $t1, $zero, -1
## a free slot holds -1
B_remap_slot:
        lw      $t0, 0($s6)
        nop
        beq     $t0, $t1, B_remap_claim
        slti    $t2, $s5, 19
        addiu   $s5, $s5, 1
        bne     $t2, $zero, B_remap_slot
        addiu   $s6, $s6, 4
## no free slot
        b       B_remap_out
        addu    $v0, $zero, $zero
## claimed while its replacement sector is written
B_remap_claim:
        addiu   $t0, $zero, -2
        sw      $t0, 0($s6)
        addu    $a0, $s0, $zero
        addiu   $a1, $s5, 36
        addu    $a2, $s2, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
## refused: the next free slot
        beq     $v0, $zero, B_remap_scan
        nop
        jal     0xBFC07604
        nop
## a failed completion: the next free slot
        beq     $v0, $zero, B_remap_scan
        nop
## the slot records the sector, its frame goes to the card
        sw      $s1, 0($s6)
        addu    $a0, $s4, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 128
        addu    $a0, $s4, $zero
        addu    $a1, $s6, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 4
        jal     0xBFC0039C
        addu    $a0, $s4, $zero
        addu    $a0, $s0, $zero
        addiu   $a1, $s5, 16
        addu    $a2, $s4, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
        beq     $v0, $zero, B_remap_out
        nop
        jal     0xBFC07604
        nop
B_remap_out:
        lw      $ra, 44($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        lw      $s3, 28($sp)
        lw      $s4, 32($sp)
        lw      $s5, 36($sp)
        lw      $s6, 40($sp)
        jr      $ra
        addiu   $sp, $sp, 48

        .org    0x6C8 - 0x39C
## Format: a0 = channel; 1 when every frame was written, 0 when a write was
## refused or completed with a failure.
F_format:
        addiu   $sp, $sp, -40
        sw      $ra, 36($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        addu    $s0, $a0, $zero
        sra     $t0, $a0, 31
        srl     $t0, $t0, 28
        addu    $t0, $a0, $t0
        sra     $t0, $t0, 4
        sll     $s1, $t0, 7
        addiu   $s1, $s1, bios_card_frame_buffer
        sll     $t1, $t0, 9
        sll     $t2, $t0, 5
        subu    $t1, $t1, $t2
        addiu   $s2, $t1, bios_card_directory
        sll     $t1, $t0, 6
        sll     $t2, $t0, 4
        addu    $t1, $t1, $t2
        addiu   $s4, $t1, bios_card_broken_sectors
        addu    $a0, $s1, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 128
## the header frame: "MC" and its check byte
        addiu   $t0, $zero, 0x434D
        sh      $t0, 0($s1)
        jal     0xBFC0039C
        addu    $a0, $s1, $zero
        addu    $a0, $s0, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x50
        addu    $a0, $s0, $zero
        addu    $a1, $zero, $zero
        addu    $a2, $s1, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
        beq     $v0, $zero, B_format_out
        nop
        jal     0xBFC07604
        nop
        beq     $v0, $zero, B_format_out
        addu    $s3, $zero, $zero
## directory entry s3: free in the cache and on the card
B_format_entry:
        addu    $a0, $s2, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $t0, $zero, 0xA0
        sw      $t0, 0($s2)
        sw      $zero, 4($s2)
        addiu   $t0, $zero, -1
        sh      $t0, 8($s2)
        addu    $a0, $s1, $zero
        addu    $a1, $s2, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 32
        jal     0xBFC0039C
        addu    $a0, $s1, $zero
        addu    $a0, $s0, $zero
        addiu   $a1, $s3, 1
        addu    $a2, $s1, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
        beq     $v0, $zero, B_format_out
        nop
        jal     0xBFC0767C
        nop
        bne     $v0, $zero, B_format_fail
        addiu   $s3, $s3, 1
        slti    $t0, $s3, 15
        bne     $t0, $zero, B_format_entry
        addiu   $s2, $s2, 32
        addu    $s3, $zero, $zero
## broken-sector slot s3: free in the list and on the card
B_format_slot:
        addiu   $t0, $zero, -1
        sw      $t0, 0($s4)
        addu    $a0, $s1, $zero
        addu    $a1, $s4, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 4
        jal     0xBFC0039C
        addu    $a0, $s1, $zero
        addu    $a0, $s0, $zero
        addiu   $a1, $s3, 16
        addu    $a2, $s1, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
        beq     $v0, $zero, B_format_out
        nop
        jal     0xBFC0767C
        nop
        bne     $v0, $zero, B_format_fail
        addiu   $s3, $s3, 1
        slti    $t0, $s3, 20
        bne     $t0, $zero, B_format_slot
        addiu   $s4, $s4, 4
        b       B_format_out
        addiu   $v0, $zero, 1
## a failed completion
B_format_fail:
        addu    $v0, $zero, $zero
B_format_out:
        lw      $ra, 36($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        lw      $s3, 28($sp)
        lw      $s4, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x894 - 0x39C
## Directory loader: a0 = channel; 1 when every frame read and passed its
## check. The reference counts live at sp + 16; a link outside 0-14 ends a
## chain.
F_load:
        addiu   $sp, $sp, -112
        sw      $ra, 104($sp)
        sw      $s0, 80($sp)
        sw      $s1, 84($sp)
        sw      $s2, 88($sp)
        sw      $s3, 92($sp)
        sw      $s4, 96($sp)
        sw      $s5, 100($sp)
        addu    $s0, $a0, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x50
        sra     $t0, $s0, 31
        srl     $t0, $t0, 28
        addu    $t0, $s0, $t0
        sra     $s1, $t0, 4
        sll     $s2, $s1, 7
        addiu   $s2, $s2, bios_card_frame_buffer
        sll     $t1, $s1, 9
        sll     $t2, $s1, 5
        subu    $t1, $t1, $t2
        addiu   $s3, $t1, bios_card_directory
        sll     $t1, $s1, 6
        sll     $t2, $s1, 4
        addu    $t1, $t1, $t2
        addiu   $s4, $t1, bios_card_broken_sectors
        addu    $a0, $s0, $zero
        addu    $a1, $zero, $zero
        addu    $a2, $s2, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, B_load_fail
        nop
        jal     0xBFC07604
        nop
        beq     $v0, $zero, B_load_fail
        nop
## "MC" decides; the header's check byte is not tested
        lbu     $t0, 0($s2)
        lbu     $t1, 1($s2)
        addiu   $t2, $zero, 0x4D
        bne     $t0, $t2, B_load_no_header
        addiu   $t2, $zero, 0x43
        beq     $t1, $t2, B_load_header
        nop
B_load_no_header:
        lw      $t0, bios_card_auto_format($zero)
        nop
        beq     $t0, $zero, B_load_fail
        nop
## auto-format: the format's result is the load's
        addu    $a0, $s0, $zero
        lw      $ra, 104($sp)
        lw      $s0, 80($sp)
        lw      $s1, 84($sp)
        lw      $s2, 88($sp)
        lw      $s3, 92($sp)
        lw      $s4, 96($sp)
        lw      $s5, 100($sp)
        j       0xBFC006C8
        addiu   $sp, $sp, 112
## the header copied to sector 63, unchecked
B_load_header:
        addu    $a0, $s0, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x50
        addu    $a0, $s0, $zero
        addiu   $a1, $zero, 63
        addu    $a2, $s2, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
        jal     0xBFC07604
        addu    $s5, $zero, $zero
## each entry cleared, state 0xA0, size 0
B_load_reset:
        sll     $a0, $s5, 5
        addu    $a0, $s3, $a0
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        sll     $t0, $s5, 5
        addu    $t0, $s3, $t0
        addiu   $t1, $zero, 0xA0
        sw      $t1, 0($t0)
        sw      $zero, 4($t0)
        addiu   $s5, $s5, 1
        slti    $t0, $s5, 15
        bne     $t0, $zero, B_load_reset
        nop
        addu    $s5, $zero, $zero
## directory frame s5 + 1 into entry s5
B_load_entry:
        addu    $a0, $s0, $zero
        addiu   $a1, $s5, 1
        addu    $a2, $s2, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, B_load_fail
        nop
        jal     0xBFC07604
        nop
        beq     $v0, $zero, B_load_fail
        nop
        jal     0xBFC003C4
        addu    $a0, $s2, $zero
        beq     $v0, $zero, B_load_fail
        sll     $a0, $s5, 5
        addu    $a0, $s3, $a0
        addu    $a1, $s2, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 32
        addiu   $s5, $s5, 1
        slti    $t0, $s5, 15
        bne     $t0, $zero, B_load_entry
        nop
        addu    $s5, $zero, $zero
## every entry's chain checked for conflicts
B_load_repair:
        addu    $a0, $s1, $zero
        jal     0xBFC003F8
        addu    $a1, $s5, $zero
        addiu   $s5, $s5, 1
        slti    $t0, $s5, 15
        bne     $t0, $zero, B_load_repair
        nop
## reference counts from every first block, live or deleted
        addu    $t0, $zero, $zero
B_load_zero:
        addu    $t1, $sp, $t0
        sw      $zero, 16($t1)
        addiu   $t0, $t0, 4
        slti    $t1, $t0, 60
        bne     $t1, $zero, B_load_zero
        nop
        addu    $t0, $zero, $zero
B_load_count:
        sll     $t1, $t0, 5
        addu    $t1, $s3, $t1
        lw      $t2, 0($t1)
        addiu   $t3, $zero, 0x51
        beq     $t2, $t3, B_load_first
        addiu   $t3, $zero, 0xA1
        bne     $t2, $t3, B_load_count_next
        nop
B_load_first:
        sll     $t2, $t0, 2
        addu    $t2, $sp, $t2
        addiu   $t3, $zero, 1
        sw      $t3, 16($t2)
        lw      $t2, 4($t1)
        lh      $t4, 8($t1)
        sra     $t3, $t2, 31
        srl     $t3, $t3, 19
        addu    $t2, $t2, $t3
        sra     $t2, $t2, 13
        addiu   $t2, $t2, -1
## blocks - 1 links followed, up to the chain's end
B_load_follow:
        blez    $t2, B_load_count_next
        sltiu   $t3, $t4, 15
        beq     $t3, $zero, B_load_count_next
        sll     $t3, $t4, 2
        addu    $t3, $sp, $t3
        lw      $t5, 16($t3)
        addiu   $t2, $t2, -1
        addiu   $t5, $t5, 1
        sw      $t5, 16($t3)
        sll     $t3, $t4, 5
        addu    $t3, $s3, $t3
        lh      $t4, 8($t3)
        b       B_load_follow
        nop
B_load_count_next:
        addiu   $t0, $t0, 1
        slti    $t1, $t0, 15
        bne     $t1, $zero, B_load_count
        nop
## unreached entries freed, their names kept
        addu    $t0, $zero, $zero
        addiu   $t3, $zero, 0xA0
        addiu   $t4, $zero, -1
B_load_sweep:
        sll     $t1, $t0, 2
        addu    $t1, $sp, $t1
        lw      $t1, 16($t1)
        sll     $t2, $t0, 5
        bne     $t1, $zero, B_load_sweep_next
        addu    $t2, $s3, $t2
        sw      $zero, 4($t2)
        sw      $t3, 0($t2)
        sh      $t4, 8($t2)
B_load_sweep_next:
        addiu   $t0, $t0, 1
        slti    $t1, $t0, 15
        bne     $t1, $zero, B_load_sweep
        nop
        addu    $s5, $zero, $zero
## broken-sector frame 16 + s5 into slot s5
B_load_slot:
        addu    $a0, $s0, $zero
        addiu   $a1, $s5, 16
        addu    $a2, $s2, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, B_load_fail
        nop
        jal     0xBFC07604
        nop
        beq     $v0, $zero, B_load_fail
        nop
        jal     0xBFC003C4
        addu    $a0, $s2, $zero
        beq     $v0, $zero, B_load_fail
        sll     $a0, $s5, 2
        addu    $a0, $s4, $a0
        addu    $a1, $s2, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 4
        addiu   $s5, $s5, 1
        slti    $t0, $s5, 20
        bne     $t0, $zero, B_load_slot
        nop
        b       B_load_out
        addiu   $v0, $zero, 1
## failure: every entry zero, every slot free
B_load_fail:
        addu    $s5, $zero, $zero
B_load_clear:
        sll     $a0, $s5, 5
        addu    $a0, $s3, $a0
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $s5, $s5, 1
        slti    $t0, $s5, 15
        bne     $t0, $zero, B_load_clear
        addu    $t0, $zero, $zero
        addiu   $t1, $zero, -1
B_load_free_slot:
        addu    $t2, $s4, $t0
        sw      $t1, 0($t2)
        addiu   $t0, $t0, 4
        slti    $t2, $t0, 80
        bne     $t2, $zero, B_load_free_slot
        nop
        addu    $v0, $zero, $zero
B_load_out:
        lw      $ra, 104($sp)
        lw      $s0, 80($sp)
        lw      $s1, 84($sp)
        lw      $s2, 88($sp)
        lw      $s3, 92($sp)
        lw      $s4, 96($sp)
        lw      $s5, 100($sp)
        jr      $ra
        addiu   $sp, $sp, 112

        .org    0xC48 - 0x39C
## Layer initialisation: both ports idle, auto-format off, both caches free,
## then both cards loaded.
F_layer_init:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $s0, 16($sp)
        sw      $zero, bios_card_op_state($zero)
        sw      $zero, bios_card_op_state+4($zero)
        jal     0xBFC07578
        sw      $zero, bios_card_auto_format($zero)
        addiu   $s0, $zero, bios_card_directory
## entry s0 of port 0 and its twin 480 bytes on, of port 1
B_init_entry:
        addu    $a0, $s0, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $a0, $s0, 480
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $t0, $zero, 0xA0
        addiu   $t1, $zero, -1
        sw      $t0, 0($s0)
        sh      $t1, 8($s0)
        sw      $zero, 4($s0)
        sw      $t0, 480($s0)
        sh      $t1, 488($s0)
        sw      $zero, 484($s0)
        addiu   $s0, $s0, 32
        slti    $t0, $s0, bios_card_directory+480
        bne     $t0, $zero, B_init_entry
        nop
        jal     0xBFC00894
        addu    $a0, $zero, $zero
        jal     0xBFC00894
        addiu   $a0, $zero, 0x10
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        addu    $v0, $zero, $zero
        jr      $ra
        addiu   $sp, $sp, 24
