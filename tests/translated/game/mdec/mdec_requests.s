        .set noreorder
        .set noat
        .text
# The word count in the low half of a buffer's command word.
        .org 0x0
func_80125374:
        lhu $v0, 0($a0)
        jr $ra
        nop
# Start of decoding: mode bit 0 clear asks for 15-bit pixels (bit 27 set),
# mode bit 1 sets their bit 15 (bit 25); the buffer keeps the changed
# word, then the input transfer sends it.
        .org 0xC
func_80125380:
        addiu $sp, $sp, -0x18
        andi $v1, $a1, 1
        beq $v1, $zero, L801253A4
        sw $ra, 0x10($sp)
L80125390:
        lw $v0, 0($a0)
        lui $v1, 0xF7FF
        ori $v1, $v1, 0xFFFF
        b L801253B0
        and $v0, $v0, $v1
L801253A4:
        lw $v0, 0($a0)
        lui $v1, 0x800
        or $v0, $v0, $v1
L801253B0:
        sw $v0, 0($a0)
        andi $v1, $a1, 2
        beq $v1, $zero, L801253CC
        lw $v0, 0($a0)
L801253C0:
        lui $v1, 0x200
        b L801253DC
        or $v0, $v0, $v1
L801253CC:
        lui $v1, 0xFDFF
        ori $v1, $v1, 0xFFFF
        b L801253DC
        and $v0, $v0, $v1
L801253DC:
        sw $v0, 0($a0)
        lhu $a1, 0($a0)
        jal 0x801255CC
        nop
L801253EC:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
# Output start: the output transfer with the caller's arguments.
        .org 0x88
func_801253FC:
        addiu $sp, $sp, -0x18
        sw $ra, 0x10($sp)
        jal 0x8012565C
        nop
L8012540C:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
# Input query: mode 0 waits (0, or -1 after a time-out); any other mode
# answers the MDEC's busy bit at once.
        .org 0xA8
func_8012541C:
        addiu $sp, $sp, -0x18
        bne $a0, $zero, L80125438
        sw $ra, 0x10($sp)
L80125428:
        jal 0x801256E8
        nop
L80125430:
        b L80125448
        nop
L80125438:
        jal 0x80125810
        nop
L80125440:
        srl $v0, $v0, 29
        andi $v0, $v0, 1
L80125448:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
# Output query: mode 0 waits for DMA 1; any other mode answers the MDEC's
# status bit 24 (its signed-output flag, not the channel's busy bit).
        .org 0xE4
func_80125458:
        addiu $sp, $sp, -0x18
        bne $a0, $zero, L80125474
        sw $ra, 0x10($sp)
L80125464:
        jal 0x8012577C
        nop
L8012546C:
        b L80125484
        nop
L80125474:
        jal 0x80125810
        nop
L8012547C:
        srl $v0, $v0, 24
        andi $v0, $v0, 1
L80125484:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
# Completion routine of DMA 0 (MDEC input).
        .org 0x120
func_80125494:
        addiu $sp, $sp, -0x18
        sw $ra, 0x10($sp)
        addu $a1, $a0, $zero
        jal 0x8010635C
        addu $a0, $zero, $zero
L801254A8:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
# Completion routine of DMA 1 (MDEC output).
        .org 0x144
func_801254B8:
        addiu $sp, $sp, -0x18
        sw $ra, 0x10($sp)
        addu $a1, $a0, $zero
        jal 0x8010635C
        addiu $a0, $zero, 1
L801254CC:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
