        .set noreorder
        .set noat
        .text
# Start-up: mode 0 restarts the interrupt system first; every mode then
# goes to the reset, whose v0 is returned.
        .org 0x0
func_8012521C:
        addiu $sp, $sp, -0x18
        sw $s0, 0x10($sp)
        addu $s0, $a0, $zero
        bne $a0, $zero, L80125238
        sw $ra, 0x14($sp)
L80125230:
        jal 0x801062FC
        nop
L80125238:
        jal 0x801254DC
        addu $a0, $s0, $zero
L80125240:
        lw $ra, 0x14($sp)
        lw $s0, 0x10($sp)
        jr $ra
        addiu $sp, $sp, 0x18
# Read-back: both quantisation tables and the scale table into the
# caller's 256 bytes, without their command words; returns the buffer.
        .org 0x34
func_80125250:
        lui $v1, 0x8014
        addiu $v1, $v1, -0x5990
        addu $a1, $a0, $zero
        addiu $a2, $zero, 0xF
        addiu $a3, $zero, -0x1
L80125264:
        lw $v0, 0($v1)
        addiu $v1, $v1, 4
        addiu $a2, $a2, -0x1
        sw $v0, 0($a1)
        bne $a2, $a3, L80125264
        addiu $a1, $a1, 4
L8012527C:
        lui $v1, 0x8014
        addiu $v1, $v1, -0x5950
        addiu $a1, $a0, 0x40
        addiu $a2, $zero, 0xF
        addiu $a3, $zero, -0x1
L80125290:
        lw $v0, 0($v1)
        addiu $v1, $v1, 4
        addiu $a2, $a2, -0x1
        sw $v0, 0($a1)
        bne $a2, $a3, L80125290
        addiu $a1, $a1, 4
L801252A8:
        lui $v1, 0x8014
        addiu $v1, $v1, -0x590C
        addiu $a1, $a0, 0x80
        addiu $a2, $zero, 0x1F
        addiu $a3, $zero, -0x1
L801252BC:
        lw $v0, 0($v1)
        addiu $v1, $v1, 4
        addiu $a2, $a2, -0x1
        sw $v0, 0($a1)
        bne $a2, $a3, L801252BC
        addiu $a1, $a1, 4
L801252D4:
        jr $ra
        addu $v0, $a0, $zero
# Load: the caller's two quantisation tables replace the image's for good,
# then both blocks go to the MDEC (the scale block unchanged); returns the
# buffer.
        .org 0xC0
func_801252DC:
        addiu $sp, $sp, -0x18
        sw $s0, 0x10($sp)
        sw $ra, 0x14($sp)
        addu $s0, $a0, $zero
        lui $v1, 0x8014
        addiu $v1, $v1, -0x5990
        addiu $a2, $zero, 0xF
        addiu $a3, $zero, -0x1
L801252FC:
        lw $v0, 0($a0)
        addiu $a0, $a0, 4
        addiu $a2, $a2, -0x1
        sw $v0, 0($v1)
        bne $a2, $a3, L801252FC
        addiu $v1, $v1, 4
L80125314:
        lui $v1, 0x8014
        addiu $v1, $v1, -0x5950
        addiu $a0, $s0, 0x40
        addiu $a2, $zero, 0xF
        addiu $a3, $zero, -0x1
L80125328:
        lw $v0, 0($a0)
        addiu $a0, $a0, 4
        addiu $a2, $a2, -0x1
        sw $v0, 0($v1)
        bne $a2, $a3, L80125328
        addiu $v1, $v1, 4
L80125340:
        lui $a0, 0x8014
        addiu $a0, $a0, -0x5994
        jal 0x801255CC
        addiu $a1, $zero, 0x20
L80125350:
        lui $a0, 0x8014
        addiu $a0, $a0, -0x5910
        jal 0x801255CC
        addiu $a1, $zero, 0x20
L80125360:
        addu $v0, $s0, $zero
        lw $ra, 0x14($sp)
        lw $s0, 0x10($sp)
        jr $ra
        addiu $sp, $sp, 0x18
