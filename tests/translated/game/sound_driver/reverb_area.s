        .set noreorder
        .set noat
        .text
# The reverb work-area clear and the two sound-memory overlap tests,
# 0x8010030C-0x801005B7; linked at 0x8010030C.
#@file The reverb work-area clear: the area of one reverb type, refused when
#@file it meets a used block of the sound-memory table, filled piece by piece
#@file by DMA; and the overlap tests it asks.
#@fn a0: the reverb type. 0 when its area was cleared, -1 for a type of 10 or
#@fn more, a start past the end of sound memory, an area in use or a transfer
#@fn that gave up (nothing changed, or the method and callback put back).
func_8010030C:
        addiu $sp, $sp, -56
        sltiu $v0, $a0, 10
        sw $ra, 48($sp)
        sw $s5, 44($sp)
        sw $s4, 40($sp)
        sw $s3, 36($sp)
        sw $s2, 32($sp)
        sw $s1, 28($sp)
        beq $v0, $zero, L_80100490
        sw $s0, 24($sp)
        addu $s1, $a0, $zero
        sll $v0, $a0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $s0, 0x2850($at)            # the type's start, in units
        beq $s1, $zero, L_8010035C
        lui $v1, 1
        sltu $v0, $s0, $v1             # a start past the end would clear for ever
        beq $v0, $zero, L_80100490
        nop
L_8010035C:
        jal 0x8010052C
        addu $a0, $s0, $zero
        bne $v0, $zero, L_80100490
        lui $v0, 0x8013
        lw $v1, 0x2348($v0)            # guest_sound_addr_shift
        bne $s1, $zero, L_8010038C
        nop
        addiu $v0, $zero, 16           # type 0: the last 16 units, whatever its start
        sllv $s2, $v0, $v1
        ori $v0, $zero, 0xFFF0
        j L_8010039C
        sllv $s3, $v0, $v1
L_8010038C:
        lui $v0, 1
        subu $v0, $v0, $s0
        sllv $s2, $v0, $v1             # the bytes left
        sllv $s3, $s0, $v1             # the sound-memory byte address
L_8010039C:
        lui $v0, 0x8013
        lw $v1, 0x233C($v0)            # transfer_port_mode
        addiu $v0, $zero, 1
        bne $v1, $v0, L_801003BC
        addu $s4, $zero, $zero
        lui $at, 0x8013
        sw $zero, 0x233C($at)          # DMA for the clear
        addiu $s4, $zero, 1
L_801003BC:
        lui $v0, 0x8013
        lw $v1, 0x2358($v0)            # transfer_done_hook
        addiu $s5, $zero, 1            # more pieces to come
        beq $v1, $zero, L_801003D8
        sw $v1, 16($sp)                # the saved callback, 0 for none
        lui $at, 0x8013
        sw $zero, 0x2358($at)          # so each piece delivers the event
L_801003D8:                            # a piece of at most 1024 bytes
        sltiu $v0, $s2, 1025
        beq $v0, $zero, L_801003EC
        addiu $s0, $zero, 1024
        addu $s0, $s2, $zero
        addu $s5, $zero, $zero
L_801003EC:
        addiu $a0, $zero, 2
        jal 0x800FFA90
        addu $a1, $s3, $zero
        jal 0x800FFA90
        addiu $a0, $zero, 1
        addiu $v1, $zero, -2           # gave up: no completion would end the wait
        beq $v0, $v1, L_80100498
        addiu $a0, $zero, 3
        lui $a1, 0x8013
        addiu $a1, $a1, 0x2450         # the fill block
        jal 0x800FFA90
        addu $a2, $s0, $zero
        addiu $v1, $zero, -2
        beq $v0, $v1, L_80100498
        addiu $s2, $s2, -1024
        addiu $s3, $s3, 1024
        lui $v0, 0x8013
        lw $a0, 0x23C8($v0)            # transfer_event
        jal 0x80128C7C
        nop
        bne $s5, $zero, L_801003D8
        addu $s1, $zero, $zero
L_80100444:
        beq $s4, $zero, L_80100454
        lui $v0, 0x8013
        addiu $v1, $zero, 1
        sw $v1, 0x233C($v0)            # transfer_port_mode back to 1
L_80100454:
        lw $v1, 16($sp)
        lui $at, 0x8013
        beq $v1, $zero, L_80100468
        nop
        sw $v1, 0x2358($at)            # the saved callback back
L_80100468:
        addu $v0, $s1, $zero
        lw $ra, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
L_80100490:
        j L_80100468
        addiu $s1, $zero, -1
L_80100498:
        j L_80100444
        addiu $s1, $zero, -1
        .org 0x1A0
#@fn a0: a byte address in sound memory. 1 when a used block of the table
#@fn lies at or above it or reaches past it, else 0.
func_801004AC:
        lui $v0, 0x8013
        lw $a1, 0x2448($v0)            # guest_sound_memory_table
        nop
        beq $a1, $zero, L_80100520
        nop
        lui $t0, 0x4000                # the last entry
        lui $a3, 0x0FFF
        ori $a3, $a3, 0xFFFF
L_801004CC:
        lw $v1, 0($a1)
        nop
        bltz $v1, L_80100508           # not in use: skipped, even when last
        and $v0, $v1, $t0
        bne $v0, $zero, L_80100520
        and $a2, $v1, $a3
        sltu $v0, $a2, $a0
        beq $v0, $zero, L_80100514     # starts at or above the address
        nop
        lw $v0, 4($a1)
        nop
        addu $v0, $a2, $v0
        sltu $v0, $a0, $v0
        bne $v0, $zero, L_80100514     # reaches past it
        nop
L_80100508:
        addiu $a1, $a1, 8
        j L_801004CC
        nop
L_80100514:
        addiu $v0, $zero, 1
        j L_80100524
        nop
L_80100520:
        addu $v0, $zero, $zero
L_80100524:
        jr $ra
        nop
#@fn a0: an address in sound-memory units; the same answer for its bytes.
func_8010052C:
        lui $v0, 0x8013
        lw $v1, 0x2348($v0)            # guest_sound_addr_shift
        nop
        sllv $a0, $a0, $v1
        lw $a1, 0x2448($v0)            # guest_sound_memory_table
        nop
        beq $a1, $zero, L_801005AC
        nop
        lui $t0, 0x4000
        lui $a3, 0x0FFF
        ori $a3, $a3, 0xFFFF
L_80100558:
        lw $v1, 0($a1)
        nop
        bltz $v1, L_80100594
        and $v0, $v1, $t0
        bne $v0, $zero, L_801005AC
        and $a2, $v1, $a3
        sltu $v0, $a2, $a0
        beq $v0, $zero, L_801005A0
        nop
        lw $v0, 4($a1)
        nop
        addu $v0, $a2, $v0
        sltu $v0, $a0, $v0
        bne $v0, $zero, L_801005A0
        nop
L_80100594:
        addiu $a1, $a1, 8
        j L_80100558
        nop
L_801005A0:
        addiu $v0, $zero, 1
        j L_801005B0
        nop
L_801005AC:
        addu $v0, $zero, $zero
L_801005B0:
        jr $ra
        nop
