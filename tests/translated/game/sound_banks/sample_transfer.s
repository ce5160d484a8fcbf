        .set noreorder
        .set noat
        .text
# The sample transfer and its completion test, 0x80105C3C-0x80105ECB.
#@file A bank's sample data into sound memory: the transfer start with its
#@file mode and address, and the completion test on the driver's event.
#@fn Starts the transfer of bank a1's samples from a0; the id, or -1.
func_80105C3C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s3, $a0, $zero
        andi $v0, $a1, 0xFFFF
        sltiu $v0, $v0, 16
        beq $v0, $zero, L_80105CD4
        sll $s0, $a1, 16
        sra $s0, $s0, 16
        lui $v1, 0x801B
        addu $v1, $v1, $s0
        lbu $v0, -0x5B00($v1)          # bank_state
        addiu $v1, $zero, 2
        bne $v0, $v1, L_80105CD4           # only a bank whose header was read
        sll $s1, $s0, 2
        lui $v0, 0x801B
        addu $v0, $v0, $s1
        lw $s2, -0x5AA0($v0)           # bank_sound_addr
        jal 0x80105DBC
        addu $a0, $zero, $zero
        jal 0x80105D5C
        addu $a0, $s2, $zero
        beq $v0, $zero, L_80105CD4
        lui $v0, 0x801B
        addu $v0, $v0, $s1
        lw $a1, -0x5AE8($v0)           # bank_data_size
        nop
        jal 0x80105CFC
        addu $a0, $s3, $zero
        lui $at, 0x801B
        addu $at, $at, $s0
        addiu $v0, $zero, 1
        sb $v0, -0x5B00($at)           # loaded, the transfer may still run
        b L_80105CE0
        addu $v0, $s0, $zero
L_80105CD4:
        jal 0x801037DC
        addu $a0, $zero, $zero
        addiu $v0, $zero, -1
L_80105CE0:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0xC0
#@fn One transfer of a1 bytes (at most 0x7EFF0) from a0; busy unless a
#@fn completion hook takes the end.
func_80105CFC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $v0, 0x0007
        ori $v0, $v0, 0xEFF0
        sltu $v1, $v0, $a1
        beq $v1, $zero, L_80105D20
        addu $s0, $a1, $zero
        addu $s0, $v0, $zero
L_80105D20:
        addu $a1, $s0, $zero
        jal 0x800FFD10
        nop
        lui $v0, 0x8013
        lw $v0, 0x2358($v0)            # transfer_done_hook
        nop
        bne $v0, $zero, L_80105D48
        addu $v0, $s0, $zero
        lui $at, 0x8013
        sw $zero, 0x2354($at)          # transfer_idle
L_80105D48:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x120
#@fn The transfer start address: a0 from 0x1010 to 0x7FFF8, in units; the
#@fn address set in bytes, or 0.
func_80105D5C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addiu $v0, $a0, -0x1010
        lui $v1, 0x0007
        ori $v1, $v1, 0xEFE8
        sltu $v0, $v1, $v0
        bne $v0, $zero, L_80105DA4
        addu $a1, $a0, $zero
        jal 0x800FFE3C
        addiu $a0, $zero, -1
        lui $at, 0x8013
        sh $v0, 0x2338($at)            # transfer_start
        lui $v0, 0x8013
        lhu $v1, 0x2338($v0)
        lw $v0, 0x2348($v0)            # guest_sound_addr_shift
        nop
        b L_80105DA8
        sllv $v0, $v1, $v0
L_80105DA4:
        addu $v0, $zero, $zero
L_80105DA8:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x180
#@fn The transfer mode: 1 writes through the data port.
func_80105DBC:
        addiu $v1, $zero, 1
        xor $v0, $a0, $v1
        sltiu $v0, $v0, 1
        lui $at, 0x8013
        sw $a0, 0x23D0($at)            # transfer_mode
        jr $ra
        sw $v0, 0x233C($at)            # transfer_port_mode
        .org 0x1B0
#@fn The completion test with a 16-bit wait flag.
func_80105DEC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        sll $a0, $a0, 16
        jal 0x80105E1C
        sra $a0, $a0, 16
        lw $ra, 16($sp)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        jr $ra
        addiu $sp, $sp, 24
        .org 0x1E0
#@fn 1 once the transfer is complete (waiting for it when a0 is 1), 0 while
#@fn it runs; with a completion hook no event comes, so the transfer counts
#@fn complete once it was started.
func_80105E1C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        addu $s0, $a0, $zero
        lui $v1, 0x8013
        lw $v0, 0x23D0($v1)            # transfer_mode
        addiu $a0, $zero, 1
        beq $v0, $a0, L_80105EA8        # port writes end with the call
        addiu $v0, $zero, 1
        lw $v1, 0x2354($v1)            # transfer_idle
        nop
        beq $v1, $a0, L_80105EA8        # nothing in progress
        lui $v1, 0x8013
        lw $v1, 0x2358($v1)            # transfer_done_hook
        nop
        bne $v1, $zero, L_80105E9C
        lui $a0, 0x8013
        lw $a0, 0x23C8($a0)            # transfer_event
        jal 0x80128C8C
        nop
        addiu $v1, $zero, 1
        bne $s0, $v1, L_80105E94
        nop
L_80105E78:
        bne $v0, $zero, L_80105E9C
        lui $a0, 0x8013
        lw $a0, 0x23C8($a0)
        jal 0x80128C8C
        nop
        b L_80105E78
        nop
L_80105E94:
        beq $v0, $zero, L_80105EA8      # still running
        nop
L_80105E9C:
        addiu $v0, $zero, 1
        lui $at, 0x8013
        sw $v0, 0x2354($at)
L_80105EA8:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
