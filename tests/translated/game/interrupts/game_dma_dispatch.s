        .set noreorder
        .set noat
        .text
# Set-up: empty the callbacks, switch DICR off and install the dispatcher
# on source 3.
        .org 0x0
func_80106ADC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0x8013
        addiu $a0, $a0, 0x3C60  # guest_dma_callbacks
        jal 0x80106D54
        addiu $a1, $zero, 8
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)  # guest_dma_interrupt_pointer
        addiu $a0, $zero, 3
        sw $zero, 0($v0)
        lui $a1, 0x8010
        jal 0x8010632C
        addiu $a1, $a1, 0x6B28
        lui $v0, 0x8010
        addiu $v0, $v0, 0x6CA8
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Dispatcher: channels with a raised flag in ascending order, each flag
# acknowledged alone just before its callback, until no flag is left;
# then a master flag without a channel flag, or the force bit, is reported
# with every channel's register word.
        .org 0x4C
func_80106B28:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $ra, 40($sp)
        lui $s2, 0x8013
        addiu $s2, $s2, 0x3C60
        lui $s3, 0x00FF
        ori $s3, $s3, 0xFFFF  # the enables and the force bit, flags written 0
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)
        nop
        lw $v0, 0($v0)
        nop
        srl $v0, $v0, 24
        andi $s0, $v0, 0x7F
        beq $s0, $zero, report_check
        addu $s1, $zero, $zero
channel:
        slti $v0, $s1, 7
        beq $v0, $zero, flags_again
        andi $v0, $s0, 1
        beq $v0, $zero, channel_next
        addiu $v1, $s1, 24
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)
        addiu $a0, $zero, 1
        lw $a1, 0($v0)
        sllv $a0, $a0, $v1
        or $a0, $a0, $s3
        and $a1, $a1, $a0
        sw $a1, 0($v0)  # acknowledge this channel alone
        sll $v0, $s1, 2
        addu $v0, $s2, $v0
        lw $v0, 0($v0)
        nop
        beq $v0, $zero, channel_next
        nop
        jalr $ra, $v0
        nop
channel_next:
        srl $s0, $s0, 1
        bne $s0, $zero, channel
        addiu $s1, $s1, 1
flags_again:
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)
        nop
        lw $v0, 0($v0)
        nop
        srl $v0, $v0, 24
        andi $s0, $v0, 0x7F
        bne $s0, $zero, channel
        addu $s1, $zero, $zero
report_check:
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)
        nop
        lw $v0, 0($v0)
        lui $v1, 0xFF00
        and $v1, $v0, $v1
        lui $a0, 0x8000
        beq $v1, $a0, report
        andi $v0, $v0, 0x8000
        beq $v0, $zero, dispatch_ret
        nop
report:
        lui $v0, 0x8013
        lw $v0, 0x3C5C($v0)
        nop
        lw $a1, 0($v0)
        nop
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2388
        jal 0x801282DC
        nop
        addu $s5, $zero, $zero
report_channel:
        lui $v0, 0x8013
        lw $v0, 0x3C80($v0)  # guest_dma_channel_registers_pointer
        sll $v1, $s5, 4
        addu $v0, $v0, $v1
        lw $a2, 0($v0)
        addu $a1, $s5, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x23A4
        slti $v0, $s5, 6
        bne $v0, $zero, report_channel
        addiu $s5, $s5, 1
dispatch_ret:
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
# Callback setter: the previous routine back. A change rewrites DICR with
# every flag written 0 (nothing acknowledged), the master enable set and
# this channel's enable set or cleared. A channel past the last is
# refused with 0.
        .org 0x1CC
func_80106CA8:
        sltiu $v0, $a0, 7
        beq $v0, $zero, setter_ret
        sll $v1, $a0, 2
        lui $v0, 0x8013
        addiu $v0, $v0, 0x3C60
        addu $v1, $v0, $v1
        lw $v0, 0($v1)
        nop
        beq $v0, $a1, setter_ret
        addiu $t0, $a0, 16
        addiu $t1, $zero, 1
        beq $a1, $zero, setter_remove
        sllv $t1, $t1, $t0  # this channel's enable
        sw $a1, 0($v1)
        lui $t2, 0x8013
        lw $t2, 0x3C5C($t2)
        lui $t3, 0x00FF
        lw $t4, 0($t2)
        ori $t3, $t3, 0xFFFF
        and $t4, $t4, $t3
        lui $t3, 0x0080
        or $t4, $t4, $t3
        lui $t2, 0x8013
        lw $t2, 0x3C5C($t2)
        or $t4, $t4, $t1
        j setter_ret
        sw $t4, 0($t2)
setter_remove:
        sw $zero, 0($v1)
        lui $t2, 0x8013
        lw $t2, 0x3C5C($t2)
        lui $t3, 0x00FF
        lw $t4, 0($t2)
        ori $t3, $t3, 0xFFFF
        and $t4, $t4, $t3
        lui $t3, 0x0080
        or $t4, $t4, $t3
        lui $t2, 0x8013
        lw $t2, 0x3C5C($t2)
        nor $t1, $t1, $zero
        and $t4, $t4, $t1
        sw $t4, 0($t2)
setter_ret:
        jr $ra
        nop
# Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
        .org 0x278
func_80106D54:
        addiu $v0, $zero, -1
        addiu $a1, $a1, -1
clear_head:
        beq $a1, $v0, clear_done
        addiu $a1, $a1, -1
        sw $zero, 0($a0)
        j clear_head
        addiu $a0, $a0, 4
clear_done:
        jr $ra
        nop
