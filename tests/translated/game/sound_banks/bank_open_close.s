        .set noreorder
        .set noat
        .text
# Bank closing, 0x8010507C-0x801050FB, and opening into allocated sound
# memory with its placement callback, 0x8010547C-0x8010551B.
#@file Banks whose samples go into memory from the block table: the opening
#@file entry, its placement callback and the closing.
#@fn Closes a loaded bank: its block back to the table, the slot freed.
func_8010507C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        andi $v0, $a0, 0xFFFF
        sltiu $v0, $v0, 16
        beq $v0, $zero, L_801050E8
        sll $s0, $a0, 16
        sra $s0, $s0, 16
        lui $v1, 0x801B
        addu $v1, $v1, $s0
        lbu $v0, -0x5B00($v1)          # bank_state
        addiu $a0, $zero, 1
        bne $v0, $a0, L_801050E8            # only a loaded bank
        sll $v0, $s0, 2
        lui $a0, 0x801B
        addu $a0, $a0, $v0
        lw $a0, -0x5AA0($a0)           # bank_sound_addr
        jal 0x801050FC
        nop
        lui $at, 0x801B
        addu $at, $at, $s0
        sb $zero, -0x5B00($at)
        lui $a0, 0x801B
        lhu $v0, -0x5AA8($a0)          # bank_count
        nop
        addiu $v0, $v0, -1
        sh $v0, -0x5AA8($a0)
L_801050E8:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x400
#@fn The header reader with the allocating callback.
func_8010547C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $a2, 0x8010
        ori $a2, $a2, 0x54B0           # func_801054B0
        jal 0x8010585C
        addu $a3, $zero, $zero
        lw $ra, 16($sp)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        jr $ra
        addiu $sp, $sp, 24
#@fn Sound memory for a0 sample bytes from the block table; when it has none,
#@fn the reader's claim of slot a2 is undone.
func_801054B0:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x8010551C
        addu $s0, $a2, $zero
        addiu $v1, $zero, -1
        bne $v0, $v1, L_80105508
        sll $v1, $s0, 16
        sra $v1, $v1, 16
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $zero, -0x5B00($at)         # the slot free again
        nop
        nop
        jal 0x801037DC
        addu $a0, $zero, $zero
        lui $a0, 0x801B
        lhu $v1, -0x5AA8($a0)
        nop
        addiu $v1, $v1, -1
        sh $v1, -0x5AA8($a0)
        addiu $v0, $zero, -1
L_80105508:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
