        .set noreorder
        .set noat
        .text
# Start: mask and acknowledge everything, disable every DMA channel, clear
# the record, save the exit context the kernel's exception exit resumes
# (coming back with v0 = 1 is the way into the handler), take the exit
# over and set the vertical-blank and DMA modules up.
        .org 0x0
func_80106490:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2B84
        lhu $v0, 0($s0)  # started
        sw $ra, 20($sp)
        bne $v0, $zero, start_ret
        addu $v0, $zero, $zero
        lui $v1, 0x8013
        lw $v1, 0x3C14($v1)  # guest_interrupt_mask_pointer
        lui $a0, 0x8013
        sh $zero, 0($v1)
        lhu $v0, 0($v1)
        lw $a0, 0x3C10($a0)  # guest_interrupt_status_pointer
        lui $v1, 0x8013
        sh $v0, 0($a0)
        lw $v1, 0x3C18($v1)  # guest_dma_control_pointer
        lui $v0, 0x3333
        ori $v0, $v0, 0x3333
        sw $v0, 0($v1)  # every channel off, priority 3
        addu $a0, $s0, $zero
        addiu $a1, $zero, 1050
        jal 0x80106998
        nop
        jal 0x8012824C  # A0 13h: save the exit context
        addiu $a0, $s0, 56
        beq $v0, $zero, start_direct
        nop
        jal 0x80106568  # back from the kernel's exit: serve, never returns
        nop
start_direct:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x3B9C
        sw $v0, 60($s0)  # the exit context's sp: the interrupt stack
        addiu $a0, $s0, 56
        jal 0x80128CDC  # B0 19h
        nop
        addiu $v0, $zero, 1
        jal 0x801069BC  # started first, so its install is taken
        sh $v0, 0($s0)
        lui $v1, 0x8013
        lw $v1, 0x3C0C($v1)
        jal 0x80106ADC
        sw $v0, 20($v1)  # the vertical-blank callback setter
        lui $v1, 0x8013
        lw $v1, 0x3C0C($v1)
        jal 0x80128C34  # A0 72h
        sw $v0, 4($v1)  # the DMA callback setter
        jal 0x80128CFC  # leave the critical section
        nop
        addu $v0, $s0, $zero
start_ret:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Interrupt handler, on the interrupt stack inside the exception: serves
# every pending, enabled source that has a handler, lowest bit first, each
# acknowledged just before its handler runs, until none is left; counts
# exits that leave an unhandled source pending.
        .org 0xD8
func_80106568:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2B84
        sw $ra, 36($sp)
        sw $s4, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        lhu $v0, 0($s0)
        sw $s1, 20($sp)
        bne $v0, $zero, serve
        nop
        lui $v0, 0x8013
        lw $v0, 0x3C10($v0)
        lui $a0, 0x800E
        addiu $a0, $a0, 0x234C
        lhu $a1, 0($v0)
        nop
        jal 0x801282DC  # not started: print and leave the exception
        nop
        jal 0x80128CBC  # B0 17h
        nop
serve:
        addiu $v0, $zero, 1
        sh $v0, 2($s0)  # in interrupt
pending:
        lui $v0, 0x8013
        lw $v0, 0x3C10($v0)
        lui $v1, 0x8013
        lhu $a0, 0($v0)  # I_STAT before I_MASK
        lw $v1, 0x3C14($v1)
        lhu $a1, 48($s0)  # the enabled-source mask
        lhu $v1, 0($v1)
        and $a0, $a0, $a1
        and $s1, $a0, $v1
        beq $s1, $zero, exit_check
        addu $s2, $zero, $zero
        addiu $s4, $zero, 1
pass:
        slti $v0, $s2, 11
        beq $v0, $zero, pending
        andi $v0, $s1, 1
        beq $v0, $zero, next_source
        sllv $v0, $s4, $s2
        nor $v0, $v0, $zero
        andi $v0, $v0, 0xFFFF
        lui $v1, 0x8013
        lw $v1, 0x3C10($v1)
        nop
        sh $v0, 0($v1)  # acknowledge this source alone
        sll $s3, $s2, 2
        addu $s3, $s0, $s3
        lw $v0, 4($s3)
        nop
        beq $v0, $zero, next_source
        nop
        jalr $ra, $v0
        nop
next_source:
        addiu $s2, $s2, 1
        srl $s1, $s1, 1
        bne $s1, $zero, pass
        nop
        j pending
        nop
exit_check:
        lui $v0, 0x8013
        lw $v0, 0x3C10($v0)
        nop
        lhu $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)
        andi $a0, $a0, 0xFFFF
        lhu $v0, 0($v0)
        nop
        andi $v0, $v0, 0xFFFF
        and $v0, $a0, $v0
        beq $v0, $zero, clean_exit
        nop
        lui $v1, 0x8013
        lw $v0, 0x3C1C($v1)  # guest_unserved_interrupt_count
        nop
        addiu $a0, $v0, 1
        sw $a0, 0x3C1C($v1)
        slti $v0, $v0, 2049
        bne $v0, $zero, leave
        nop
        lui $v0, 0x8013
        lw $v0, 0x3C10($v0)
        nop
        lhu $a1, 0($v0)
        nop
        andi $a1, $a1, 0xFFFF
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)
        nop
        lhu $a2, 0($v0)
        nop
        lui $a0, 0x800E
        andi $a2, $a2, 0xFFFF
        jal 0x801282DC
        addiu $a0, $a0, 0x2368
        lui $at, 0x8013
        sw $zero, 0x3C1C($at)
        lui $v0, 0x8013
        lw $v0, 0x3C10($v0)
        nop
        j leave
        sh $zero, 0($v0)  # acknowledge every source
clean_exit:
        lui $at, 0x8013
        sw $zero, 0x3C1C($at)
leave:
        jal 0x80128CBC  # B0 17h: back to the interrupted code
        sh $zero, 2($s0)
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Install or remove a handler: masks every source while it changes the
# table, the enabled mask and the kernel's acknowledge modes, then puts the
# mask back with this source's bit set or cleared. A source past the last
# one is refused with 0.
        .org 0x2A8
func_80106738:
        addiu $sp, $sp, -40
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        sw $s2, 24($sp)
        addu $s2, $a1, $zero
        sw $s0, 16($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sltiu $v0, $s1, 11
        beq $v0, $zero, install_ret
        sw $ra, 36($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2B84
        sll $v1, $s1, 2
        addu $v1, $s0, $v1
        lw $s3, 4($v1)  # the old handler
        lhu $v1, 0($s0)
        beq $s2, $s3, install_ret
        addu $v0, $s3, $zero
        beq $v1, $zero, install_ret
        lui $a0, 0x8013
        lw $a0, 0x3C14($a0)
        addiu $a1, $zero, 1
        lhu $s4, 0($a0)  # the mask, put back at the end
        sllv $a1, $a1, $s1
        sh $zero, 0($a0)
        sll $v1, $s1, 2
        addu $v1, $s0, $v1
        lhu $v0, 48($s0)
        bne $s2, $zero, install_set
        sw $s2, 4($v1)
        nor $a1, $a1, $zero
        and $s4, $s4, $a1
        j install_kernel
        and $v0, $v0, $a1
install_set:
        or $s4, $s4, $a1
        or $v0, $v0, $a1
install_kernel:
        sh $v0, 48($s0)
        addiu $v0, $zero, 4
        beq $s1, $v0, install_counter0
        addiu $v0, $zero, 5
        beq $s1, $v0, install_counter1
        addiu $v0, $zero, 6
        beq $s1, $v0, install_counter2
        nop
        bne $s1, $zero, install_mask
        nop
        jal 0x80128D9C  # B0 5Bh(removed)
        sltiu $a0, $s2, 1
        addiu $a0, $zero, 3
        jal 0x80128DBC  # C0 0Ah(3, removed)
        sltiu $a1, $s2, 1
        j install_mask
        nop
install_counter0:
        sltiu $a1, $s2, 1
        addu $a0, $zero, $zero
        jal 0x80128DBC
        nop
        j install_mask
        nop
install_counter1:
        sltiu $a1, $s2, 1
        addiu $a0, $zero, 1
        jal 0x80128DBC
        nop
        j install_mask
        nop
install_counter2:
        sltiu $a1, $s2, 1
        jal 0x80128DBC
        addiu $a0, $zero, 2
install_mask:
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)
        nop
        sh $s4, 0($v0)
        addu $v0, $s3, $zero
install_ret:
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Stop: inside a critical section it keeps, saves and clears the mask,
# acknowledges everything, disables every DMA channel and gives the
# exception exit back to the kernel.
        .org 0x3F0
func_80106880:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2B84
        lhu $v1, 0($s0)
        sw $ra, 20($sp)
        beq $v1, $zero, stop_ret
        addu $v0, $zero, $zero
        nop
        jal 0x80128CEC  # enter the critical section
        nop
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)
        lui $a0, 0x8013
        lhu $v1, 0($v0)
        lw $a0, 0x3C18($a0)
        sh $v1, 50($s0)
        lw $v1, 0($a0)
        lui $a1, 0x8013
        sw $v1, 52($s0)
        sh $zero, 0($v0)
        lhu $v1, 0($v0)
        lw $a1, 0x3C10($a1)
        lui $a0, 0x8013
        sh $v1, 0($a1)
        lw $a0, 0x3C18($a0)
        lui $v0, 0x7777
        lw $v1, 0($a0)
        ori $v0, $v0, 0x7777
        and $v1, $v1, $v0
        sw $v1, 0($a0)  # every channel off, priorities kept
        nop
        jal 0x80128CCC  # B0 18h
        nop
        addu $v0, $s0, $zero
        sh $zero, 0($s0)
stop_ret:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Restart: the exit, the mask and the DMA control word of before the stop,
# with the handlers kept.
        .org 0x490
func_80106920:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2B84
        lhu $v1, 0($s0)
        sw $ra, 20($sp)
        bne $v1, $zero, restart_ret
        addu $v0, $zero, $zero
        addiu $a0, $s0, 56
        jal 0x80128CDC  # B0 19h
        nop
        addiu $v0, $zero, 1
        sh $v0, 0($s0)
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)
        lhu $v1, 50($s0)
        nop
        sh $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x3C18($v0)
        lw $v1, 52($s0)
        jal 0x80128CFC  # leave the critical section
        sw $v1, 0($v0)
        j restart_ret
        addu $v0, $s0, $zero
restart_ret:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
        .org 0x508
func_80106998:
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
