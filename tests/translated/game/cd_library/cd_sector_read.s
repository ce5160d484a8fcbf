        .set noreorder
        .set noat
        .text
# The sector read: its callbacks, (re)start, abort, start, synchronisation and setters.
        .org 0x0
func_8010978C:
        addiu $sp, $sp, -48
        sw $s0, 32($sp)
        sw $s1, 36($sp)
        sw $ra, 40($sp)
        lui $s0, 0x8013  # CdReadState and the callback words
        addu $s1, $a1, $zero  # the report's result bytes
        andi $a0, $a0, 0xFF
        addiu $v0, $zero, 1
        beq $a0, $v0, l0978C_data_ready
        sw $a1, 0x409C($s0)
        addiu $v0, $zero, -1
        j l0978C_settle
        sw $v0, 0x4080($s0)  # any other report fails the attempt
l0978C_data_ready:
        lw $v0, 0x4080($s0)
        nop
        blez $v0, l0978C_settle
        nop
        lw $v1, 0x407C($s0)
        addiu $v0, $zero, 512
        bne $v1, $v0, l0978C_data
        nop
        lw $v0, 0x3CB0($s0)  # 2048-byte sectors: the header first
        nop
        andi $v0, $v0, 1
        bne $v0, $zero, l0978C_header_by_dma
        addiu $a0, $sp, 16
        jal 0x801074B4
        addiu $a1, $zero, 3
        j l0978C_header_check
        nop
l0978C_header_by_dma:  # with no completion callback during the header's transfer
        jal 0x801074F4
        addu $a0, $zero, $zero
        addiu $a0, $sp, 16
        jal 0x801074D4
        addiu $a1, $zero, 3
        jal 0x80107518
        addu $a0, $zero, $zero
        lui $a0, 0x8011
        jal 0x801074F4
        addiu $a0, $a0, -0x65FC
l0978C_header_check:
        jal 0x8010763C
        addiu $a0, $sp, 16
        lw $v1, 0x408C($s0)
        nop
        beq $v0, $v1, l0978C_data
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2838
        addiu $v0, $zero, -1
        sw $v0, 0x4080($s0)
l0978C_data:  # the data, also after a header mismatch
        lw $v0, 0x3CB0($s0)
        lw $a0, 0x4074($s0)
        andi $v0, $v0, 1
        bne $v0, $zero, l0978C_data_by_dma
        lw $a1, 0x407C($s0)
        jal 0x801074B4
        nop
        lw $v0, 0x4074($s0)
        lw $v1, 0x407C($s0)
        nop
        sll $v1, $v1, 2
        addu $v0, $v0, $v1
        sw $v0, 0x4074($s0)
        lw $v0, 0x4080($s0)
        nop
        addiu $v0, $v0, -1
        sw $v0, 0x4080($s0)
        lw $v0, 0x408C($s0)
        nop
        addiu $v0, $v0, 1
        j l0978C_settle
        sw $v0, 0x408C($s0)
l0978C_data_by_dma:  # the completion callback keeps the count
        jal 0x801074D4
        nop
l0978C_settle:
        jal 0x801060EC
        addiu $a0, $zero, -1
        sw $v0, 0x4084($s0)
        lw $v0, 0x4080($s0)
        nop
        bgez $v0, l0978C_limit
        nop
        jal 0x80109AD8
        addiu $a0, $zero, 1
l0978C_limit:
        jal 0x801060EC
        addiu $a0, $zero, -1
        lw $v1, 0x4088($s0)
        nop
        addiu $v1, $v1, 1200
        slt $v0, $v1, $v0
        beq $v0, $zero, l0978C_count_test
        addiu $v0, $zero, -1
        sw $v0, 0x4080($s0)
l0978C_count_test:
        lw $v0, 0x4080($s0)
        nop
        beq $v0, $zero, l0978C_finish
        nop
        jal 0x801060EC
        addiu $a0, $zero, -1
        lw $v1, 0x4088($s0)
        nop
        addiu $v1, $v1, 1200
        slt $v0, $v1, $v0
        beq $v0, $zero, l0978C_exit
        nop
l0978C_finish:  # the caller's callbacks back, Pause, the read's own callback
        jal 0x801070C4
        lw $a0, 0x4094($s0)
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l0978C_pause
        nop
        jal 0x801074F4
        lw $a0, 0x4098($s0)
l0978C_pause:
        addiu $a0, $zero, 9
        addu $a1, $zero, $zero
        jal 0x80107348
        addu $a2, $zero, $zero
        jal 0x801070B0
        lw $a0, 0x4090($s0)
        lw $v0, 0x3CAC($s0)
        nop
        beq $v0, $zero, l0978C_exit
        addiu $a0, $zero, 2
        lw $v1, 0x4080($s0)
        nop
        beq $v1, $zero, l0978C_report
        addu $a1, $s1, $zero
        addiu $a0, $zero, 5
l0978C_report:
        jalr $v0
        nop
l0978C_exit:
        lw $ra, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org 0x278
func_80109A04:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $s0, 0x8013
        lw $v0, 0x4074($s0)
        lw $v1, 0x407C($s0)
        nop
        sll $v1, $v1, 2
        addu $v0, $v0, $v1
        sw $v0, 0x4074($s0)
        lw $v0, 0x4080($s0)
        nop
        addiu $v0, $v0, -1
        sw $v0, 0x4080($s0)
        lw $v1, 0x408C($s0)
        nop
        addiu $v1, $v1, 1
        bne $v0, $zero, l09A04_exit
        sw $v1, 0x408C($s0)
        jal 0x801070C4
        lw $a0, 0x4094($s0)
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09A04_pause
        nop
        jal 0x801074F4
        lw $a0, 0x4098($s0)
l09A04_pause:
        addiu $a0, $zero, 9
        addu $a1, $zero, $zero
        jal 0x80107348
        addu $a2, $zero, $zero
        jal 0x801070B0
        lw $a0, 0x4090($s0)
        lw $v0, 0x3CAC($s0)
        nop
        beq $v0, $zero, l09A04_exit
        addiu $a0, $zero, 2
        jalr $v0
        lw $a1, 0x409C($s0)
l09A04_exit:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x34C
func_80109AD8:
        addiu $sp, $sp, -40
        sw $s0, 20($sp)
        sw $s1, 24($sp)
        sw $s2, 28($sp)
        sw $ra, 32($sp)
        addu $s1, $a0, $zero  # retry
        lui $s0, 0x8013  # CdReadState and the callback words
        jal 0x801070B0
        addu $a0, $zero, $zero
        jal 0x801070C4
        addu $a0, $zero, $zero
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09AD8_cleared
        nop
        jal 0x801074F4
        addu $a0, $zero, $zero
l09AD8_cleared:  # no sector is taken from here until the callbacks are back
        jal 0x80106F2C
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, l09AD8_closed
        nop
        jal 0x801060EC  # shell open: a message every 64 blanks, Getstat, and the start time renewed
        addiu $a0, $zero, -1
        andi $v0, $v0, 0x3F
        bne $v0, $zero, l09AD8_getstat
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2850
l09AD8_getstat:
        addiu $a0, $zero, 1
        jal 0x80107214
        addu $a1, $zero, $zero
        jal 0x801060EC
        addiu $a0, $zero, -1
        j l09AD8_failed
        sw $v0, 0x4088($s0)
l09AD8_closed:
        beq $s1, $zero, l09AD8_reset
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2868
        addiu $a0, $zero, 9
        addu $a1, $zero, $zero
        jal 0x801070D8
        addu $a2, $zero, $zero
        jal 0x80106F5C
        nop
        addiu $a0, $zero, 2
        addu $a1, $v0, $zero
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, l09AD8_failed
        nop
l09AD8_reset:
        jal 0x80106FD4
        nop
        lbu $v0, 0x4078($s0)
        nop
        sb $v0, 16($sp)  # the Setmode parameter
        bne $s1, $zero, l09AD8_setmode
        nop
        jal 0x80106F3C
        nop
        lbu $v1, 16($sp)
        nop
        beq $v0, $v1, l09AD8_located
        nop
l09AD8_setmode:
        addiu $a0, $zero, 14
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, l09AD8_failed
        nop
l09AD8_located:
        jal 0x80106F5C
        nop
        jal 0x8010763C
        addu $a0, $v0, $zero
        sw $v0, 0x408C($s0)  # the sector the first header must carry
        lui $a0, 0x8011
        jal 0x801070C4
        addiu $a0, $a0, -0x6874
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09AD8_rewind
        lui $a0, 0x8011
        jal 0x801074F4
        addiu $a0, $a0, -0x65FC
l09AD8_rewind:
        lw $v0, 0x4070($s0)
        nop
        sw $v0, 0x4074($s0)
        addiu $a0, $zero, 6
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 0x406C($s0)
        nop
        sw $v0, 0x4080($s0)  # every sector outstanding again
        jal 0x801060EC
        addiu $a0, $zero, -1
        sw $v0, 0x4084($s0)
        lw $v0, 0x4080($s0)
        j l09AD8_exit
        nop
l09AD8_failed:
        addiu $v0, $zero, -1
        sw $v0, 0x4080($s0)
l09AD8_exit:
        lw $ra, 32($sp)
        lw $s2, 28($sp)
        lw $s1, 24($sp)
        lw $s0, 20($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x534
func_80109CC0:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $s0, 0x8013
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09CC0_stop
        nop
        jal 0x80107518
        addu $a0, $zero, $zero
l09CC0_stop:
        sw $zero, 0x4080($s0)
        jal 0x801070C4
        lw $a0, 0x4094($s0)
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09CC0_pause
        nop
        jal 0x801074F4
        lw $a0, 0x4098($s0)
l09CC0_pause:
        addiu $a0, $zero, 9
        addu $a1, $zero, $zero
        jal 0x80107348
        addu $a2, $zero, $zero
        jal 0x801070B0
        lw $a0, 0x4090($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x5C0
func_80109D4C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $s0, 0x8013
        sw $a2, 0x4078($s0)
        andi $v0, $a2, 0x30
        beq $v0, $zero, l09D4C_words_known
        addiu $v1, $zero, 512
        addiu $v1, $zero, 0x20
        beq $v0, $v1, l09D4C_words_known
        addiu $v1, $zero, 585
        addiu $v1, $zero, 582
l09D4C_words_known:
        sw $v1, 0x407C($s0)
        ori $v0, $a2, 0x20  # whole sectors: header and subheader come first
        sw $v0, 0x4078($s0)
        sw $a1, 0x4070($s0)
        sw $a0, 0x406C($s0)
        jal 0x801070B0
        addu $a0, $zero, $zero
        sw $v0, 0x4090($s0)
        jal 0x801070C4
        addu $a0, $zero, $zero
        sw $v0, 0x4094($s0)
        lw $v0, 0x3CB0($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, l09D4C_started
        nop
        jal 0x801074F4
        addu $a0, $zero, $zero
        sw $v0, 0x4098($s0)
l09D4C_started:
        jal 0x801060EC
        addiu $a0, $zero, -1
        sw $v0, 0x4088($s0)
        jal 0x80106F2C
        nop
        andi $v0, $v0, 0xE0
        beq $v0, $zero, l09D4C_first
        addiu $a0, $zero, 9
        addu $a1, $zero, $zero
        jal 0x80107348
        addu $a2, $zero, $zero
l09D4C_first:
        jal 0x80109AD8
        addu $a0, $zero, $zero
        slt $v0, $zero, $v0
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x6C0
func_80109E4C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 32($sp)
        addu $s2, $a0, $zero  # mode
        sw $a1, 44($sp)  # the result buffer, in the caller's argument word
        lui $s0, 0x8013  # CdReadState and the callback words
l09E4C_pass:
        jal 0x801060EC
        addiu $a0, $zero, -1
        lw $s1, 0x4088($s0)
        lw $v1, 0x4080($s0)
        addiu $s1, $s1, 1200
        slt $v0, $s1, $v0
        bne $v0, $zero, l09E4C_limit  # 1200 blanks since the start
        addiu $s1, $zero, -1
        bltz $v1, l09E4C_restart
        lw $s1, 0x4084($s0)
        jal 0x801060EC
        addiu $a0, $zero, -1
        addiu $s1, $s1, 60
        slt $v0, $s1, $v0
        beq $v0, $zero, l09E4C_passed
        lw $s1, 0x4080($s0)
l09E4C_restart:  # a failed read or 60 blanks without a sector
        jal 0x80109AD8
        addiu $a0, $zero, 1
        j l09E4C_passed
        lw $s1, 0x406C($s0)
l09E4C_limit:  # a read still installed is ended here as its callback would
        lw $v0, 0x3D48($s0)
        lui $v1, 0x8011
        addiu $v1, $v1, -0x6874
        bne $v0, $v1, l09E4C_passed
        lw $a1, 0x409C($s0)
        sw $zero, 0x4080($s0)
        jal 0x8010978C
        addiu $a0, $zero, 1
l09E4C_passed:
        bne $s2, $zero, l09E4C_report
        addiu $a0, $zero, 1
        bgtz $s1, l09E4C_pass
        nop
l09E4C_report:
        jal 0x80107090
        lw $a1, 44($sp)
        addu $v0, $s1, $zero
        lw $ra, 32($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x788
func_80109F14:
        lui $v1, 0x8013
        lw $v0, 0x3CAC($v1)
        nop
        jr $ra
        sw $a0, 0x3CAC($v1)
        .org 0x79C
func_80109F28:
        lui $v1, 0x8013
        lw $v0, 0x3CB0($v1)
        nop
        jr $ra
        sw $a0, 0x3CB0($v1)
