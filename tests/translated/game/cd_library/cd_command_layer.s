        .set noreorder
        .set noat
        .text
# The waits, the command write, the audio mixer, the reset and initialisation
# and the CD interrupt handler.
        .org 0x0
func_80107C18:
        addiu $sp, $sp, -64
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $s7, 52($sp)
        sw $fp, 56($sp)
        sw $ra, 60($sp)
        addu $s0, $a0, $zero  # mode
        addu $s1, $a1, $zero  # result buffer
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $s2, 0x801B
        addiu $s2, $s2, -0x58D8  # CdWaitTimeout
        addiu $v0, $v0, 0x3C0
        sw $v0, 0($s2)
        lui $at, 0x801B
        sw $zero, -0x58D4($at)
        lui $v0, 0x800E
        addiu $v0, $v0, 0x25AC
        sw $v0, 8($s2)
        lui $s3, 0x8013
        addiu $s3, $s3, 0x4020  # status bytes
        lui $s4, 0x8013
        addiu $s4, $s4, 0x3D44  # callbacks
        lui $s5, 0x801B
        addiu $s5, $s5, -0x58F0  # result records
        lui $s6, 0x8013
        addiu $s6, $s6, 0x3D68  # command names, status names 0x80 on
l07C18_pass:  # one pass: time-out test, in-interrupt poll, status test
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x801B
        lw $v1, -0x58D8($v1)
        nop
        slt $v1, $v1, $v0
        bne $v1, $zero, l07C18_timed_out
        nop
        lw $v0, 4($s2)
        nop
        addiu $v1, $v0, 1
        sw $v1, 4($s2)
        lui $v1, 0x3C
        slt $v0, $v1, $v0
        beq $v0, $zero, l07C18_poll
        nop
l07C18_timed_out:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2524
        nop
        nop
        jal 0x80128234
        nop
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        lbu $v1, 0($s3)
        sll $v0, $v0, 2
        addu $v0, $v0, $s6
        lw $a2, 0($v0)
        sll $v1, $v1, 2
        addu $v1, $v1, $s6
        lw $a3, 0x80($v1)
        lbu $v0, 1($s3)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $s6
        lw $v0, 0x80($v0)
        lw $a1, 8($s2)
        sw $v0, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2534
        jal 0x801085F4
        nop
        j l07C18_exit
        addiu $v0, $zero, -1
l07C18_poll:  # in an interrupt handler: service the drive here
        nop
        nop
        nop
        jal 0x80106450
        nop
        beq $v0, $zero, l07C18_status
        nop
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $fp, $v0, 3  # the index selected now
l07C18_service:
        jal 0x801076BC
        nop
        beq $v0, $zero, l07C18_restore
        addu $s7, $v0, $zero
        andi $v0, $s7, 4
        beq $v0, $zero, l07C18_sync_side
        nop
        lw $v0, 4($s4)
        nop
        beq $v0, $zero, l07C18_sync_side
        nop
        lbu $a0, 1($s3)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58E8
        jalr $v0
        nop
l07C18_sync_side:
        andi $v0, $s7, 2
        beq $v0, $zero, l07C18_service
        nop
        lw $v0, 0($s4)
        nop
        beq $v0, $zero, l07C18_service
        nop
        lbu $a0, 0($s3)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58F0
        jalr $v0
        nop
        j l07C18_service
        nop
l07C18_restore:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $fp, 0($v0)
l07C18_status:  # 2 or 5: done, and 5 reads as 2 from now on
        lbu $v0, 0($s3)
        addiu $v1, $zero, 2
        beq $v0, $v1, l07C18_done
        addiu $v1, $zero, 5
        beq $v0, $v1, l07C18_done
        nop
        beq $s0, $zero, l07C18_pass
        nop
        j l07C18_exit
        addu $v0, $zero, $zero
l07C18_done:
        addiu $v1, $zero, 2
        sb $v1, 0($s3)
        addu $a1, $s5, $zero
l07C18_copy_setup:
        beq $s1, $zero, l07C18_exit
        addiu $a0, $zero, 7
        addiu $a2, $zero, -1
l07C18_copy:  # eight bytes, lowest first
        lbu $v1, 0($a1)
        addiu $a1, $a1, 1
        addiu $a0, $a0, -1
        sb $v1, 0($s1)
        bne $a0, $a2, l07C18_copy
        addiu $s1, $s1, 1
l07C18_exit:
        lw $ra, 60($sp)
        lw $fp, 56($sp)
        lw $s7, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x280
func_80107E98:
        addiu $sp, $sp, -64
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $s7, 52($sp)
        sw $fp, 56($sp)
        sw $ra, 60($sp)
        addu $s0, $a0, $zero  # mode
        addu $s1, $a1, $zero  # result buffer
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $s2, 0x801B
        addiu $s2, $s2, -0x58D8  # CdWaitTimeout
        addiu $v0, $v0, 0x3C0
        sw $v0, 0($s2)
        lui $at, 0x801B
        sw $zero, -0x58D4($at)
        lui $v0, 0x800E
        addiu $v0, $v0, 0x25B4
        sw $v0, 8($s2)
        lui $s3, 0x8013
        addiu $s3, $s3, 0x4020  # status bytes
        lui $s4, 0x8013
        addiu $s4, $s4, 0x3D44  # callbacks
        lui $s5, 0x801B
        addiu $s5, $s5, -0x58F0  # result records
        lui $s6, 0x8013
        addiu $s6, $s6, 0x3D68  # command names, status names 0x80 on
l07E98_pass:  # one pass: time-out test, in-interrupt poll, status test
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x801B
        lw $v1, -0x58D8($v1)
        nop
        slt $v1, $v1, $v0
        bne $v1, $zero, l07E98_timed_out
        nop
        lw $v0, 4($s2)
        nop
        addiu $v1, $v0, 1
        sw $v1, 4($s2)
        lui $v1, 0x3C
        slt $v0, $v1, $v0
        beq $v0, $zero, l07E98_poll
        nop
l07E98_timed_out:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2524
        nop
        nop
        jal 0x80128234
        nop
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        lbu $v1, 0($s3)
        sll $v0, $v0, 2
        addu $v0, $v0, $s6
        lw $a2, 0($v0)
        sll $v1, $v1, 2
        addu $v1, $v1, $s6
        lw $a3, 0x80($v1)
        lbu $v0, 1($s3)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $s6
        lw $v0, 0x80($v0)
        lw $a1, 8($s2)
        sw $v0, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2534
        jal 0x801085F4
        nop
        j l07E98_exit
        addiu $v0, $zero, -1
l07E98_poll:  # in an interrupt handler: service the drive here
        nop
        nop
        nop
        jal 0x80106450
        nop
        beq $v0, $zero, l07E98_status
        nop
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $fp, $v0, 3  # the index selected now
l07E98_service:
        jal 0x801076BC
        nop
        beq $v0, $zero, l07E98_restore
        addu $s7, $v0, $zero
        andi $v0, $s7, 4
        beq $v0, $zero, l07E98_sync_side
        nop
        lw $v0, 4($s4)
        nop
        beq $v0, $zero, l07E98_sync_side
        nop
        lbu $a0, 1($s3)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58E8
        jalr $v0
        nop
l07E98_sync_side:
        andi $v0, $s7, 2
        beq $v0, $zero, l07E98_service
        nop
        lw $v0, 0($s4)
        nop
        beq $v0, $zero, l07E98_service
        nop
        lbu $a0, 0($s3)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58F0
        jalr $v0
        nop
        j l07E98_service
        nop
l07E98_restore:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $fp, 0($v0)
l07E98_status:  # the data-end byte first, then the ready byte
        lbu $v0, 2($s3)
        nop
        beq $v0, $zero, l07E98_ready_byte
        nop
        sb $zero, 2($s3)
        j l07E98_copy_setup
        addiu $a1, $s5, 16
l07E98_ready_byte:
        lbu $v0, 1($s3)
        nop
        beq $v0, $zero, l07E98_nothing
        nop
        sb $zero, 1($s3)
        j l07E98_copy_setup
        addiu $a1, $s5, 8
l07E98_nothing:
        beq $s0, $zero, l07E98_pass
        nop
        j l07E98_exit
        addu $v0, $zero, $zero
l07E98_copy_setup:
        beq $s1, $zero, l07E98_exit
        addiu $a0, $zero, 7
        addiu $a2, $zero, -1
l07E98_copy:  # eight bytes, lowest first
        lbu $v1, 0($a1)
        addiu $a1, $a1, 1
        addiu $a0, $a0, -1
        sb $v1, 0($s1)
        bne $a0, $a2, l07E98_copy
        addiu $s1, $s1, 1
l07E98_exit:
        lw $ra, 60($sp)
        lw $fp, 56($sp)
        lw $s7, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x548
func_80108160:
        addiu $sp, $sp, -56
        sw $s0, 24($sp)
        andi $s0, $a0, 0xFF  # the code
        sw $s1, 28($sp)
        addu $s1, $a1, $zero  # parameters
        sw $s2, 32($sp)
        addu $s2, $a2, $zero  # result buffer
        sw $s3, 36($sp)
        addu $s3, $a3, $zero  # no-wait
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $ra, 52($sp)
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l08160_check_parameters
        lui $a0, 0x800E
        sll $v0, $s0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $a1, 0x3D68($at)
        jal 0x801282DC
        addiu $a0, $a0, 0x25C0
l08160_check_parameters:  # a count needs a parameter address
        sll $v0, $s0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $v0, 0x3F88($at)
        nop
        beq $v0, $zero, l08160_wait_previous
        addu $a1, $zero, $zero
        bne $s1, $zero, l08160_wait_previous
        nop
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l08160_missing
        sll $v0, $s0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $a1, 0x3D68($at)
        lui $a0, 0x800E
        nop
        jal 0x801282DC
        addiu $a0, $a0, 0x25C8
l08160_missing:
        j l08160_exit
        addiu $v0, $zero, -2
l08160_wait_previous:  # the last command completes (or is reset) first
        jal 0x80107C18
        addu $a0, $zero, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, l08160_not_setloc
        addiu $v0, $zero, 14
        lbu $v0, 0($s1)
        lui $at, 0x8013
        sb $v0, 0x3D5C($at)
        lbu $v0, 1($s1)
        nop
        sb $v0, 0x3D5D($at)
        lbu $v0, 2($s1)
        nop
        sb $v0, 0x3D5E($at)
        lbu $v0, 3($s1)
        j l08160_statuses
        sb $v0, 0x3D5F($at)
l08160_not_setloc:
        bne $s0, $v0, l08160_statuses
        nop
        lbu $v0, 0($s1)
        lui $at, 0x8013
        sb $v0, 0x3D60($at)
l08160_statuses:
        lui $s4, 0x8013
        addiu $s4, $s4, 0x4020  # status bytes
        sb $zero, 0($s4)
        sll $s5, $s0, 2
        lui $at, 0x8013
        addu $at, $at, $s5
        lw $v0, 0x3E88($at)
        nop
        beq $v0, $zero, l08160_select
        nop
        sb $zero, 1($s4)
l08160_select:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $zero, 0($v0)
        lui $at, 0x8013
        addu $at, $at, $s5
        lw $v0, 0x3F88($at)
        nop
        blez $v0, l08160_command
        addu $v1, $zero, $zero
l08160_parameters:
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        addu $a0, $s1, $v1
        lbu $a0, 0($a0)
        addiu $v1, $v1, 1
        sb $a0, 0($v0)
        lui $at, 0x8013
        addu $at, $at, $s5
        lw $v0, 0x3F88($at)
        nop
        slt $v0, $v1, $v0
        bne $v0, $zero, l08160_parameters
        nop
l08160_command:  # the code is recorded before the drive sees it
        lui $v0, 0x8013
        lw $v0, 0x400C($v0)
        lui $at, 0x8013
        sb $s0, 0x3D61($at)
        sb $s0, 0($v0)
        bne $s3, $zero, l08160_exit
        addu $v0, $zero, $zero
        jal 0x801060EC
        addiu $a0, $zero, -1
        addiu $v0, $v0, 0x3C0
        lui $at, 0x801B
        sw $v0, -0x58D8($at)
        lui $at, 0x801B
        sw $zero, -0x58D4($at)
        lui $v0, 0x800E
        addiu $v0, $v0, 0x25D8
        lui $at, 0x801B
        sw $v0, -0x58D0($at)
        lbu $v0, 0($s4)
        nop
        bne $v0, $zero, l08160_result
        nop
        lui $s1, 0x801B
        addiu $s1, $s1, -0x58D8  # CdWaitTimeout
        lui $s5, 0x8013
        addiu $s5, $s5, 0x3D44  # callbacks
        lui $s0, 0x8013
        addiu $s0, $s0, 0x3D68  # command names, status names 0x80 on
        nop
l08160_pass:  # one pass: time-out test, in-interrupt poll, first response?
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x801B
        lw $v1, -0x58D8($v1)
        nop
        slt $v1, $v1, $v0
        bne $v1, $zero, l08160_timed_out
        nop
        lw $v0, 4($s1)
        nop
        addiu $v1, $v0, 1
        sw $v1, 4($s1)
        lui $v1, 0x3C
        slt $v0, $v1, $v0
        beq $v0, $zero, l08160_poll
        nop
l08160_timed_out:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2524
        nop
        nop
        jal 0x80128234
        nop
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        lbu $v1, 0($s4)
        sll $v0, $v0, 2
        addu $v0, $v0, $s0
        lw $a2, 0($v0)
        sll $v1, $v1, 2
        addu $v1, $v1, $s0
        lw $a3, 0x80($v1)
        lbu $v0, 1($s4)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $s0
        lw $v0, 0x80($v0)
        lw $a1, 8($s1)
        sw $v0, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2534
        jal 0x801085F4
        nop
        j l08160_exit
        addiu $v0, $zero, -1
l08160_poll:  # in an interrupt handler: service the drive here
        nop
        nop
        nop
        jal 0x80106450
        nop
        beq $v0, $zero, l08160_status
        nop
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $s6, $v0, 3  # the index selected now
l08160_service:
        jal 0x801076BC
        nop
        beq $v0, $zero, l08160_restore
        addu $s3, $v0, $zero
        andi $v0, $s3, 4
        beq $v0, $zero, l08160_sync_side
        nop
        lw $v0, 4($s5)
        nop
        beq $v0, $zero, l08160_sync_side
        nop
        lbu $a0, 1($s4)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58E8
        jalr $v0
        nop
l08160_sync_side:
        andi $v0, $s3, 2
        beq $v0, $zero, l08160_service
        nop
        lw $v0, 0($s5)
        nop
        beq $v0, $zero, l08160_service
        nop
        lbu $a0, 0($s4)
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58F0
        jalr $v0
        nop
        j l08160_service
        nop
l08160_restore:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $s6, 0($v0)
l08160_status:
        lbu $v0, 0($s4)
        nop
        beq $v0, $zero, l08160_pass
        nop
l08160_result:
        beq $s2, $zero, l08160_outcome
        lui $a1, 0x801B
        addiu $a1, $a1, -0x58F0
        addiu $a0, $zero, 7
        addiu $a2, $zero, -1
l08160_copy:  # eight bytes, lowest first
        lbu $v1, 0($a1)
        addiu $a1, $a1, 1
        addiu $a0, $a0, -1
        sb $v1, 0($s2)
        bne $a0, $a2, l08160_copy
        addiu $s2, $s2, 1
l08160_outcome:  # a drive error fails the call
        lbu $v1, 0($s4)
        addiu $v0, $zero, 5
        bne $v1, $v0, l08160_exit
        addu $v0, $zero, $zero
        addiu $v0, $zero, -1
l08160_exit:
        lw $ra, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
        .org 0x954
func_8010856C:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $v1, $zero, 2
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        lbu $v1, 0($a0)  # CD left to SPU left
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        lbu $v1, 1($a0)  # CD left to SPU right
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $v1, $zero, 3
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x400C($v0)
        lbu $v1, 2($a0)  # CD right to SPU right
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        lbu $v1, 3($a0)  # CD right to SPU left
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        addiu $v1, $zero, 0x20  # apply
        sb $v1, 0($v0)
        jr $ra
        addu $v0, $zero, $zero
        .org 0x9DC
func_801085F4:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $a0, $zero, 1
        sb $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 7
        beq $v0, $zero, l085F4_settled
        addiu $v1, $zero, 7
l085F4_flush:  # acknowledge until nothing is pending
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 7
        bne $v0, $zero, l085F4_flush
        nop
l085F4_settled:  # sync 2, ready and data end 0, no data wanted
        lui $at, 0x8013
        sb $zero, 0x4022($at)
        lbu $v0, 0x4022($at)
        addiu $v1, $zero, 2
        sb $v0, 0x4021($at)
        sb $v1, 0x4020($at)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v1, 0x4018($v0)
        addiu $v0, $zero, 0x1325
        jr $ra
        sw $v0, 0($v1)
        .org 0xAB0
func_801086C8:
        lui $v0, 0x8013
        lw $v0, 0x401C($v0)
        addiu $sp, $sp, -8
        lhu $v1, 0x1B8($v0)
        nop
        bne $v1, $zero, l086C8_cd_input
        nop
        lhu $v1, 0x1BA($v0)
        nop
        bne $v1, $zero, l086C8_cd_input
        addiu $v1, $zero, 0x3FFF
        sh $v1, 0x180($v0)
        sh $v1, 0x182($v0)
        lui $v0, 0x8013
        lw $v0, 0x401C($v0)
l086C8_cd_input:
        addiu $v1, $zero, 0x3FFF
        sh $v1, 0x1B0($v0)
        sh $v1, 0x1B2($v0)
        ori $v1, $zero, 0xC001
        sh $v1, 0x1AA($v0)
        addiu $v0, $zero, 0x80
        sb $v0, 2($sp)
        sb $v0, 0($sp)
        sb $zero, 3($sp)
        sb $zero, 1($sp)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $v1, $zero, 2
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        lbu $v1, 0($sp)  # CD left to SPU left
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        lbu $v1, 1($sp)  # CD left to SPU right
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $v1, $zero, 3
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x400C($v0)
        lbu $v1, 2($sp)  # CD right to SPU right
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        lbu $v1, 3($sp)  # CD right to SPU left
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        addiu $v1, $zero, 0x20  # apply
        sb $v1, 0($v0)
        addu $v0, $zero, $zero
        jr $ra
        addiu $sp, $sp, 8
        .org 0xBA0
func_801087B8:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $at, 0x8013
        sw $zero, 0x3D48($at)
        sw $zero, 0x3D44($at)
        sw $zero, 0x3D54($at)
        jal 0x801062FC
        sw $zero, 0x3D50($at)
        addiu $a0, $zero, 2
        lui $a1, 0x8011
        jal 0x8010632C
        addiu $a1, $a1, -0x72BC
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xBEC
func_80108804:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2618
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2624
        lui $a1, 0x8013
        jal 0x801282DC
        addiu $a1, $a1, 0x4024
        lui $at, 0x8013
        sb $zero, 0x3D61($at)
        sb $zero, 0x3D60($at)
        sw $zero, 0x3D48($at)
        sw $zero, 0x3D44($at)
        sw $zero, 0x3D54($at)
        jal 0x801062FC
        sw $zero, 0x3D50($at)
        addiu $a0, $zero, 2
        lui $a1, 0x8011
        jal 0x8010632C
        addiu $a1, $a1, -0x72BC
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $a0, $zero, 1
        sb $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 7
        beq $v0, $zero, l08804_settled
        addiu $v1, $zero, 7
l08804_flush:  # acknowledge until nothing is pending
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        nop
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 7
        bne $v0, $zero, l08804_flush
        nop
l08804_settled:  # sync 2, ready and data end 0, no data wanted
        lui $at, 0x8013
        sb $zero, 0x4022($at)
        lbu $v0, 0x4022($at)
        addiu $v1, $zero, 2
        sb $v0, 0x4021($at)
        sb $v1, 0x4020($at)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v1, 0x4018($v0)
        addiu $v0, $zero, 0x1325
        addiu $a0, $zero, 1  # Getstat; the delay store goes out first
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x80108160
        sw $v0, 0($v1)
        lui $v0, 0x8013
        lw $v0, 0x3D50($v0)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, l08804_init
        addiu $a0, $zero, 1
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
l08804_init:
        addiu $a0, $zero, 0x0A
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l08804_failed
        addiu $a0, $zero, 0x0C
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l08804_failed
        addu $a0, $zero, $zero
        jal 0x80107C18
        addu $a1, $zero, $zero
        addiu $v1, $zero, 2
        beq $v0, $v1, l08804_exit
        addu $v0, $zero, $zero
l08804_failed:
        addiu $v0, $zero, -1
l08804_exit:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x1120
func_80108D38:
        lui $at, 0x8013
        jr $ra
        sw $a0, 0x3FEC($at)
        .org 0x112C
func_80108D44:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        lui $s1, 0x8013
        addiu $s1, $s1, 0x4021  # ready status
        lui $s3, 0x8013
        addiu $s3, $s3, 0x4020  # sync status
        lbu $v0, 0($v0)
        nop
        andi $s2, $v0, 3  # the entry index
l08D44_service:
        jal 0x801076BC
        nop
        beq $v0, $zero, l08D44_leave
        addu $s0, $v0, $zero
        andi $v0, $s0, 4
        beq $v0, $zero, l08D44_sync_side
        nop
        lui $v0, 0x8013
        lw $v0, 0x3D48($v0)
        lbu $a0, 0($s1)
        beq $v0, $zero, l08D44_sync_side
        lui $a1, 0x801B
        jalr $v0
        addiu $a1, $a1, -0x58E8
l08D44_sync_side:
        andi $v0, $s0, 2
        beq $v0, $zero, l08D44_service
        nop
        lui $v0, 0x8013
        lw $v0, 0x3D44($v0)
        lbu $a0, 0($s3)
        beq $v0, $zero, l08D44_service
        lui $a1, 0x801B
        jalr $v0
        addiu $a1, $a1, -0x58F0
        j l08D44_service
        nop
l08D44_leave:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $s2, 0($v0)
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
