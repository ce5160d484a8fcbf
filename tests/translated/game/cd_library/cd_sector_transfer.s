        .set noreorder
        .set noat
        .text
# DMA channel 3: the completion wait and the two transfers.
        .org 0x0
func_801089E4:
        addiu $sp, $sp, -48
        sw $s2, 32($sp)
        addu $s2, $a0, $zero  # mode
        sw $ra, 44($sp)
        sw $s4, 40($sp)
        sw $s3, 36($sp)
        sw $s1, 28($sp)
        sw $s0, 24($sp)
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $s4, 0x3C  # pass bound
        lui $s3, 0x8013
        addiu $s3, $s3, 0x3D68  # command names
        lui $s1, 0x8013
        addiu $s1, $s1, 0x4020  # status bytes
        lui $s0, 0x8013
        addiu $s0, $s0, 0x3DE8  # status names
        addiu $v0, $v0, 960
        lui $at, 0x801B
        sw $v0, -0x58D8($at)
        lui $at, 0x801B
        sw $zero, -0x58D4($at)
        lui $v0, 0x800E
        addiu $v0, $v0, 0x2630
        lui $at, 0x801B
        sw $v0, -0x58D0($at)
l089E4_pass:  # one pass: the time-out tests, then the channel
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x801B
        lw $v1, -0x58D8($v1)
        nop
        slt $v1, $v1, $v0
        bne $v1, $zero, l089E4_timed_out
        nop
        lui $v1, 0x801B
        lw $v1, -0x58D4($v1)
        nop
        addiu $v0, $v1, 1
        lui $at, 0x801B
        sw $v0, -0x58D4($at)
        slt $v1, $s4, $v1
        bne $v1, $zero, l089E4_timed_out
        nop
        lui $v0, 0x8013
        lw $v0, 0x404C($v0)
        nop
        lw $v0, 0($v0)
        lui $v1, 0x100
        and $v0, $v0, $v1
        beq $v0, $zero, l089E4_exit  # idle: 0
        nop
        beq $s2, $zero, l089E4_pass
        nop
        j l089E4_exit
        addiu $v0, $zero, 1
l089E4_timed_out:
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2524
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        lbu $v1, 0($s1)
        sll $v0, $v0, 2
        addu $v0, $v0, $s3
        lw $a2, 0($v0)
        sll $v1, $v1, 2
        addu $v1, $v1, $s0
        lw $a3, 0($v1)
        lbu $v0, 1($s1)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $s0
        lw $v0, 0($v0)
        lui $a1, 0x801B
        lw $a1, -0x58D0($a1)
        sw $v0, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2534
        jal 0x801085F4
        nop
        addiu $v0, $zero, -1
l089E4_exit:
        lw $ra, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org 0x168
func_80108B4C:
        lui $v1, 0x8013
        lw $v1, 0x4008($v1)
        nop
        sb $zero, 0($v1)  # index 0
        lui $v1, 0x8013
        lw $v1, 0x4014($v1)
        addiu $v0, $zero, 0x80
        sb $v0, 0($v1)  # data wanted
        lui $v1, 0x8013
        lw $v1, 0x403C($v1)
        lui $v0, 0x2
        ori $v0, $v0, 0x943
        sw $v0, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x4018($v1)
        addiu $v0, $zero, 0x1323
        sw $v0, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x4040($v1)
        nop
        lw $v0, 0($v1)
        nop
        ori $v0, $v0, 0x8000  # channel 3 on, the rest kept
        sw $v0, 0($v1)
        lui $v0, 0x8013
        lw $v0, 0x4044($v0)
        lui $v1, 0x1
        sw $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4048($v0)
        or $v1, $a1, $v1  # one block of a1 words
        sw $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
l08B4C_fifo:  # until the FIFO holds data
        lbu $v1, 0($v0)
        nop
        andi $v1, $v1, 0x40
        beq $v1, $zero, l08B4C_fifo
        nop
        lui $v1, 0x8013
        lw $v1, 0x404C($v1)
        lui $v0, 0x1100
        sw $v0, 0($v1)
        lui $v0, 0x8013
        lw $v0, 0x404C($v0)
        lui $a0, 0x100
l08B4C_busy:  # until the channel is idle
        lw $v1, 0($v0)
        nop
        and $v1, $v1, $a0
        bne $v1, $zero, l08B4C_busy
        nop
        lui $v1, 0x8013
        lw $v1, 0x4018($v1)
        addiu $v0, $zero, 0x1325
        sw $v0, 0($v1)
        jr $ra
        addu $v0, $zero, $zero
        .org 0x268
func_80108C4C:
        addiu $sp, $sp, -8
        lui $v1, 0x8013
        lw $v1, 0x4008($v1)
        nop
        sb $zero, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x4014($v1)
        addiu $v0, $zero, 0x80
        sb $v0, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x403C($v1)
        lui $v0, 0x2102
        ori $v0, $v0, 0x843
        sw $v0, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x4018($v1)
        addiu $v0, $zero, 0x1325
        sw $v0, 0($v1)
        lui $v1, 0x8013
        lw $v1, 0x4040($v1)
        nop
        lw $v0, 0($v1)
        nop
        ori $v0, $v0, 0x8000
        sw $v0, 0($v1)
        lui $v0, 0x8013
        lw $v0, 0x4044($v0)
        lui $v1, 0x1
        sw $a0, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4048($v0)
        or $v1, $a1, $v1
        sw $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
l08C4C_fifo:
        lbu $v1, 0($v0)
        nop
        andi $v1, $v1, 0x40
        beq $v1, $zero, l08C4C_fifo
        nop
        lui $v1, 0x8013
        lw $v1, 0x404C($v1)
        lui $v0, 0x1140
        ori $v0, $v0, 0x100
        sw $v0, 0($v1)
        lui $v0, 0x8013
        lw $v0, 0x404C($v0)
        nop
        lw $v0, 0($v0)
        nop
        sw $v0, 0($sp)  # the channel's state, kept in the frame
        addu $v0, $zero, $zero
        jr $ra
        addiu $sp, $sp, 8
