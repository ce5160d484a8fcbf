        .set noreorder
        .set noat
        .text
# Rectangle fill: the clamped size goes back into the rectangle; a fill on
# 64-pixel columns is one VRAM fill, any other a rectangle drawn with the
# drawing area opened, followed by a packet that puts area and offset back.
        .org 0x0
func_8012399C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        lh $v0, 4($s0)
        lui $v1, 0x8014
        lhu $v1, -0x5AE0($v1)
        bgez $v0, Lf_w1
        addiu $v1, $v1, -1
        addu $v0, $zero, $zero
Lf_w1:
        slt $at, $v1, $v0
        beq $at, $zero, Lf_w2
        nop
        addu $v0, $v1, $zero
Lf_w2:
        sh $v0, 4($s0)
        addu $t2, $v0, $zero
        lh $v0, 6($s0)
        lui $v1, 0x8014
        lhu $v1, -0x5ADE($v1)
        bgez $v0, Lf_h1
        addiu $v1, $v1, -1
        addu $v0, $zero, $zero
Lf_h1:
        slt $at, $v1, $v0
        beq $at, $zero, Lf_h2
        nop
        addu $v0, $v1, $zero
Lf_h2:
        sh $v0, 6($s0)
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        nop
        lw $v0, 0($v1)
        srl $a0, $s1, 31
        andi $v0, $v0, 0x7FF
        sll $a0, $a0, 10
        or $v0, $v0, $a0
        lui $at, 0xE100
        or $s2, $v0, $at
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t0, $s1, $at
        lui $t1, 0x801B
        addiu $t1, $t1, 0x1308
        lhu $v0, 0($s0)
        nop
        or $v0, $v0, $t2
        andi $v0, $v0, 63
        bne $v0, $zero, Lf_long
        nop
        lui $v0, 0x05FF
        ori $v0, $v0, 0xFFFF
        sw $v0, 0($t1)
        lui $v0, 0xE600
        sw $v0, 4($t1)
        sw $s2, 8($t1)
        lui $v0, 0x0200
        or $v0, $t0, $v0
        sw $v0, 12($t1)
        lw $v0, 0($s0)
        nop
        sw $v0, 16($t1)
        lw $v0, 4($s0)
        b Lf_send
        sw $v0, 20($t1)
Lf_long:
        lui $v0, 0x081B
        ori $v0, $v0, 0x1330
        sw $v0, 0($t1)
        lui $v0, 0xE300
        sw $v0, 4($t1)
        lui $v0, 0xE4FF
        ori $v0, $v0, 0xFFFF
        sw $v0, 8($t1)
        lui $v0, 0xE500
        sw $v0, 12($t1)
        lui $v0, 0xE600
        sw $v0, 16($t1)
        sw $s2, 20($t1)
        lui $v0, 0x6000
        or $v0, $t0, $v0
        sw $v0, 24($t1)
        lw $v0, 0($s0)
        nop
        sw $v0, 28($t1)
        lw $v0, 4($s0)
        nop
        sw $v0, 32($t1)
        lui $v0, 0x03FF
        ori $v0, $v0, 0xFFFF
        sw $v0, 40($t1)
        jal 0x80124148
        addiu $a0, $zero, 3
        lui $at, 0xE300
        or $v0, $v0, $at
        lui $v1, 0x801B
        sw $v0, 0x1334($v1)
        jal 0x80124148
        addiu $a0, $zero, 4
        lui $at, 0xE400
        or $v0, $v0, $at
        lui $v1, 0x801B
        sw $v0, 0x1338($v1)
        jal 0x80124148
        addiu $a0, $zero, 5
        lui $at, 0xE500
        or $v0, $v0, $at
        lui $v1, 0x801B
        sw $v0, 0x133C($v1)
Lf_send:
        lui $a0, 0x801B
        jal 0x80124100
        addiu $a0, $a0, 0x1308
        addu $v0, $zero, $zero
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# RAM to VRAM, first piece: time-out start, the clamped size back into the
# rectangle, the ready wait and the command side; a0 the transfer command.
        .org 0x230
func_80123BCC:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $ra, 40($sp)
        addu $s1, $a0, $zero
        jal 0x80124938
        addu $s2, $a1, $zero
        lh $v0, 4($s1)
        lui $v1, 0x8014
        lhu $v1, -0x5AE0($v1)
        bgez $v0, Lu_w1
        nop
        addu $v0, $zero, $zero
Lu_w1:
        slt $at, $v1, $v0
        beq $at, $zero, Lu_w2
        nop
        addu $v0, $v1, $zero
Lu_w2:
        sh $v0, 4($s1)
        addu $s3, $v0, $zero
        lh $v0, 6($s1)
        lui $v1, 0x8014
        lhu $v1, -0x5ADE($v1)
        bgez $v0, Lu_h1
        nop
        addu $v0, $zero, $zero
Lu_h1:
        slt $at, $v1, $v0
        beq $at, $zero, Lu_h2
        nop
        addu $v0, $v1, $zero
Lu_h2:
        sh $v0, 6($s1)
        mult $s3, $v0
        mflo $v0
        addiu $v0, $v0, 1
        sra $v0, $v0, 1
        bne $v0, $zero, Lu_go
        sra $s4, $v0, 4
        b func_80123DE4
        addiu $v0, $zero, -1
Lu_go:
        andi $s0, $v0, 15
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $s3, 0x0400
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $s3
        bne $v0, $zero, Lu_ready
        nop
Lu_wait:
        jal 0x8012496C
        nop
        bne $v0, $zero, func_80123DE4
        addiu $v0, $zero, -1
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        nop
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $s3
        beq $v0, $zero, Lu_wait
        nop
Lu_ready:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59E0($v1)
        lui $v0, 0x0100
        sw $v0, 0($v1)
        addu $v0, $v1, $zero
        addu $s5, $zero, $zero
        lui $a0, 0xA000
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
# Command selector: s5 0 keeps the upload command.
        .org 0x394
func_80123D30:
        beq $s5, $zero, func_80123D3C
        nop
        .org 0x39C
func_80123D38:
        lui $a0, 0xB000
# Second piece: command, position and size, the single words by the CPU
# and the 16-word blocks by DMA 2 (not waited for).
        .org 0x3A0
func_80123D3C:
        sw $a0, 0($v0)
        lw $v1, 0($s1)
        nop
        sw $v1, 0($v0)
        lw $v1, 4($s1)
        nop
        sw $v1, 0($v0)
        beq $s0, $zero, Lu_blocks
        addiu $s0, $s0, -1
Lu_single:
        lw $v1, 0($s2)
        addiu $s2, $s2, 4
        sw $v1, 0($v0)
        bne $s0, $zero, Lu_single
        addiu $s0, $s0, -1
Lu_blocks:
        beq $s4, $zero, Lu_done
        nop
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        ori $v0, $v0, 2
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D8($v1)
        sll $v0, $s4, 16
        sw $s2, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D4($v1)
        ori $v0, $v0, 16
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D0($v1)
        lui $v0, 0x0100
        ori $v0, $v0, 0x201
        sw $v0, 0($v1)
Lu_done:
        addu $v0, $zero, $zero
        nop
        nop
        nop
        nop
        nop
        nop
        nop
# The upload's common exit.
        .org 0x448
func_80123DE4:
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
