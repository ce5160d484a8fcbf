# The memory-card layer's frames, format and directory, 0xBFC0039C-0xBFC00CFB:
# the check byte, the write-back entry tests, the remap and the format, as
# generated/bios/card_engine/ reads them; linked at 0xBFC0039C. The words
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
