        .set noreorder
        .set noat
        .text
# Queue a request that passes its block by address.
        .org 0x0
func_80124178:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a3, $a2, $zero
        jal func_8012419C
        addu $a2, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Queue add: run the request at once when nothing is in flight, else copy
# it into the ring and let the runner (the DMA 2 completion) take it.
        .org 0x24
func_8012419C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        jal func_80124938
        addu $s3, $a3, $zero
La_full:
# the ring is full while write + 1 reaches read
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $v1, -0x59B8($v1)
        addiu $v0, $v0, 1
        andi $v0, $v0, 63
        bne $v0, $v1, La_room
        nop
        jal func_8012496C
        nop
        bne $v0, $zero, La_out
        addiu $v0, $zero, -1
        jal func_8012444C
        nop
        b La_full
        nop
La_room:
        jal 0x80106478
        addu $a0, $zero, $zero
        lui $v1, 0x8014
        sw $v0, -0x59B4($v1)
        addiu $v0, $zero, 1
        sw $v0, -0x5ADC($v1)    # drawIssued
        lbu $v0, -0x5AE3($v1)    # queueMode
        nop
        beq $v0, $zero, La_now
        nop
        lw $v0, -0x59BC($v1)
        lw $a0, -0x59B8($v1)
        nop
        bne $v0, $a0, La_queue
        nop
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, La_queue
        nop
        lw $v0, -0x5AD8($v1)
        nop
        bne $v0, $zero, La_queue
        nop
La_now:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $a0, 0x0400
La_spin:
# ready for a command word; this wait has no time-out
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $a0
        beq $v0, $zero, La_spin
        nop
        addu $a0, $s1, $zero
        jalr $s0
        addu $a1, $s3, $zero
        lui $v1, 0x8014
        lw $a0, -0x59B4($v1)
        jal 0x80106478
        nop
        b La_out
        addu $v0, $zero, $zero
La_queue:
        lui $a1, 0x8012
        addiu $a1, $a1, 0x444C
        jal 0x8010635C
        addiu $a0, $zero, 2
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        addiu $a0, $zero, 96
        mult $v0, $a0
        lui $a0, 0x801B
        addiu $a0, $a0, 0x1458
        mflo $v0
        addu $a0, $a0, $v0
        beq $s2, $zero, La_args
        sw $s1, 4($a0)
# size / 4 words, a signed division, unbounded
        bgez $s2, La_size
        addu $v0, $s2, $zero
        addiu $v0, $s2, 3
La_size:
        sra $v0, $v0, 2
        addiu $a1, $a0, 12
        sw $a1, 4($a0)
        beq $v0, $zero, La_args
        addu $a2, $s1, $zero
La_copy:
        lw $a3, 0($a2)
        addiu $a2, $a2, 4
        addiu $v0, $v0, -1
        sw $a3, 0($a1)
        bne $v0, $zero, La_copy
        addiu $a1, $a1, 4
La_args:
        sw $s3, 8($a0)
        sw $s0, 0($a0)
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        nop
        addiu $v0, $v0, 1
        andi $v0, $v0, 63
        sw $v0, -0x59BC($v1)
        lw $a0, -0x59B4($v1)
        jal 0x80106478
        nop
        jal func_8012444C
        nop
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $v1, -0x59B8($v1)
        nop
        subu $v0, $v0, $v1
        andi $v0, $v0, 63
La_out:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Queue runner and DMA 2 completion: run waiting entries while the channel
# is idle, then the draw-completion callback once everything is done.
        .org 0x2D4
func_8012444C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $v1, 0x8014
        lw $v1, -0x59D0($v1)
        nop
        lw $v0, 0($v1)
        lui $at, 0x0100
        and $v0, $v0, $at
        beq $v0, $zero, Lr_go
        nop
        b Lr_out
        addiu $v0, $zero, 1
Lr_go:
        jal 0x80106478
        addu $a0, $zero, $zero
        lui $v1, 0x8014
        sw $v0, -0x59B0($v1)
Lr_loop:
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $a0, -0x59B8($v1)
        nop
        beq $v0, $a0, Lr_done
        nop
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, Lr_done
        nop
# the last waiting entry with no draw callback: drop the completion
        lw $v0, -0x59BC($v1)
        addiu $a1, $a0, 1
        andi $a1, $a1, 63
        bne $a1, $v0, Lr_call
        nop
        lw $v0, -0x5AD8($v1)
        nop
        bne $v0, $zero, Lr_call
        addiu $a0, $zero, 2
        jal 0x8010635C
        addu $a1, $zero, $zero
Lr_call:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $a0, 0x0400
Lr_spin:
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $a0
        beq $v0, $zero, Lr_spin
        nop
        lui $v1, 0x8014
        lw $v0, -0x59B8($v1)
        addiu $a0, $zero, 96
        mult $v0, $a0
        lui $s0, 0x801B
        addiu $s0, $s0, 0x1458
        mflo $v0
        addu $s0, $s0, $v0
        lw $v0, 0($s0)
        lw $a0, 4($s0)
        lw $a1, 8($s0)
        jalr $v0
        nop
        lui $v1, 0x8014
        lw $v0, -0x59B8($v1)
        nop
        addiu $v0, $v0, 1
        andi $v0, $v0, 63
        b Lr_loop
        sw $v0, -0x59B8($v1)
Lr_done:
        lui $v1, 0x8014
        lw $a0, -0x59B0($v1)
        jal 0x80106478
        nop
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $a0, -0x59B8($v1)
        nop
        bne $v0, $a0, Lr_count
        nop
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, Lr_count
        nop
        lw $v0, -0x5ADC($v1)
        nop
        beq $v0, $zero, Lr_count
        nop
        lw $a0, -0x5AD8($v1)
        nop
        beq $a0, $zero, Lr_count
        nop
        sw $zero, -0x5ADC($v1)
        jalr $a0
        nop
Lr_count:
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $v1, -0x59B8($v1)
        nop
        subu $v0, $v0, $v1
        andi $v0, $v0, 63
Lr_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Queue reset: modes 0 and 5 reset the GPU and clear the shadows and the
# ring, 1 and 3 reset its command side; mode 0 reports the GPU version.
        .org 0x534
func_801246AC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        addu $s0, $a0, $zero
        jal 0x80106478
        addu $a0, $zero, $zero
        lui $v1, 0x8014
        sw $v0, -0x59AC($v1)
        sw $zero, -0x59B8($v1)
        sw $zero, -0x59BC($v1)
        andi $v0, $s0, 7
        beq $v0, $zero, Lq_full
        addiu $at, $zero, 5
        beq $v0, $at, Lq_full
        addiu $at, $zero, 1
        beq $v0, $at, Lq_cmd
        addiu $at, $zero, 3
        beq $v0, $at, Lq_cmd
        nop
        b Lq_restore
        nop
Lq_full:
        lw $v0, -0x59D0($v1)
        addiu $a0, $zero, 1025
        sw $a0, 0($v0)
        lw $v0, -0x59C0($v1)
        nop
        lw $a0, 0($v0)
        nop
        ori $a0, $a0, 0x800
        sw $a0, 0($v0)
        lw $v0, -0x59DC($v1)
        nop
        sw $zero, 0($v0)
        lui $a0, 0x801B
        addiu $a0, $a0, 0x1350
        addu $a1, $zero, $zero
        jal 0x80124F90
        addiu $a2, $zero, 256
        lui $a0, 0x801B
        addiu $a0, $a0, 0x1458
        addu $a1, $zero, $zero
        jal 0x80124F90
        addiu $a2, $zero, 6144
        b Lq_restore
        nop
Lq_cmd:
        lw $v0, -0x59D0($v1)
        addiu $a0, $zero, 1025
        sw $a0, 0($v0)
        lw $v0, -0x59C0($v1)
        nop
        lw $a0, 0($v0)
        nop
        ori $a0, $a0, 0x800
        sw $a0, 0($v0)
        lw $v0, -0x59DC($v1)
        lui $a0, 0x0200
        sw $a0, 0($v0)
        lui $a0, 0x0100
        sw $a0, 0($v0)
Lq_restore:
        lui $v1, 0x8014
        lw $a0, -0x59AC($v1)
        jal 0x80106478
        nop
        andi $v0, $s0, 7
        bne $v0, $zero, Lq_out
        addu $v0, $zero, $zero
        jal func_80124AB0
        addu $a0, $s0, $zero
Lq_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Drawing sync: a non-zero mode only asks, mode 0 waits for the ring, the
# channel and the GPU under the time-out.
        .org 0x684
func_801247FC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        beq $a0, $zero, Ly_wait
        nop
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $v1, -0x59B8($v1)
        nop
        subu $v0, $v0, $v1
        andi $s0, $v0, 63
        beq $s0, $zero, Ly_idle
        nop
        jal func_8012444C
        nop
        b Ly_out
        addu $v0, $s0, $zero
Ly_idle:
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, Ly_out
        addiu $v0, $zero, 1
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        beq $v0, $zero, Ly_out
        addiu $v0, $zero, 1
        b Ly_out
        addu $v0, $zero, $zero
Ly_wait:
        jal func_80124938
        nop
Ly_queue:
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $v1, -0x59B8($v1)
        nop
        beq $v0, $v1, Ly_hw
        nop
        jal func_8012444C
        nop
        jal func_8012496C
        nop
        beq $v0, $zero, Ly_queue
        nop
        b Ly_out
        addiu $v0, $zero, -1
Ly_hw:
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, Ly_check
        nop
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, Ly_out
        addu $v0, $zero, $zero
Ly_check:
        jal func_8012496C
        nop
        beq $v0, $zero, Ly_hw
        nop
        addiu $v0, $zero, -1
Ly_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Time-out start: 240 vertical blanks from now, no checks yet.
        .org 0x7C0
func_80124938:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801060EC
        addiu $a0, $zero, -1
        addiu $v0, $v0, 240
        lui $v1, 0x8014
        sw $v0, -0x59A8($v1)
        sw $zero, -0x59A4($v1)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Time-out check: past the deadline or over 0xF0000 checks, report the
# stuck state, empty the ring, stop and re-enable DMA 2, reset the GPU's
# command side and give -1.
        .org 0x7F4
func_8012496C:
        addiu $sp, $sp, -32
        sw $ra, 24($sp)
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x8014
        lw $a0, -0x59A8($v1)
        nop
        slt $v0, $a0, $v0
        bne $v0, $zero, Lt_timeout
        nop
        lw $v0, -0x59A4($v1)
        nop
        addiu $a0, $v0, 1
        sw $a0, -0x59A4($v1)
        lui $a0, 0x000F
        slt $v0, $a0, $v0
        bne $v0, $zero, Lt_timeout
        nop
        b Lt_ret
        addu $v0, $zero, $zero
Lt_timeout:
        lui $v1, 0x8014
        lw $v0, -0x59BC($v1)
        lw $a1, -0x59B8($v1)
        nop
        subu $a1, $v0, $a1
        andi $a1, $a1, 63
        lw $v0, -0x59DC($v1)
        nop
        lw $a2, 0($v0)
        lw $v0, -0x59D0($v1)
        nop
        lw $a3, 0($v0)
        lw $v0, -0x59D8($v1)
        nop
        lw $v0, 0($v0)
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2E88
        jal 0x801282DC
        sw $v0, 16($sp)
        jal 0x80106478
        addu $a0, $zero, $zero
        lui $v1, 0x8014
        sw $v0, -0x59AC($v1)
        sw $zero, -0x59B8($v1)
        sw $zero, -0x59BC($v1)
        lw $v0, -0x59D0($v1)
        addiu $a0, $zero, 1025
        sw $a0, 0($v0)
        lw $v0, -0x59C0($v1)
        nop
        lw $a0, 0($v0)
        nop
        ori $a0, $a0, 0x800
        sw $a0, 0($v0)
        lw $v0, -0x59DC($v1)
        lui $a0, 0x0200
        sw $a0, 0($v0)
        lui $a0, 0x0100
        sw $a0, 0($v0)
        lw $a0, -0x59AC($v1)
        jal 0x80106478
        nop
        addiu $v0, $zero, -1
Lt_ret:
        lw $ra, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
# GPU version: information 7 answers 2 on the later GPU, which mode bit 3
# switches to its extended mode; the first one gets the draw-mode word.
        .org 0x938
func_80124AB0:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x1000
        ori $v0, $v0, 7
        sw $v0, 0($v1)
        lui $v0, 0x8014
        lw $v0, -0x59E0($v0)
        lui $at, 0xFF
        lw $v0, 0($v0)
        ori $at, $at, 0xFFFF
        and $v0, $v0, $at
        addiu $at, $zero, 2
        bne $v0, $at, Lv_old
        andi $a0, $a0, 8
        beq $a0, $zero, Lv_out
        addiu $v0, $zero, 1
        lui $v0, 0x0900
        ori $v0, $v0, 1
        sw $v0, 0($v1)
        b Lv_out
        addiu $v0, $zero, 2
Lv_old:
        lw $v0, 0($v1)
        lui $a0, 0x8014
        lw $a0, -0x59E0($a0)
        andi $v0, $v0, 0x3FFF
        lui $at, 0xE100
        ori $at, $at, 0x1000
        or $v0, $v0, $at
        sw $v0, 0($a0)
        addu $v0, $zero, $zero
Lv_out:
        jr $ra
        nop
