        .set noreorder
        .set noat
        .text
# The pause, 0x800FE67C-0x800FE713, as
# translated/game/sound_driver/seq_pause.cpp reads it; linked at 0x800FE67C.
func_800FE67C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        sll $v0, $a0, 16
        sra $v0, $v0, 16
        sll $v1, $a1, 16
        sra $v1, $v1, 16
        sll $a0, $v1, 8
        or $a0, $a0, $v0
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $v0, $v0, 2
        lui $s0, 0x801B
        addu $s0, $s0, $v0
        sll $s1, $v1, 1
        addu $s1, $s1, $v1
        sll $s1, $s1, 2
        subu $s1, $s1, $v1
        sll $s1, $s1, 4
        lw $s2, -0x6BB8($s0)
        jal 0x80104EE4
        addu $s2, $s2, $s1
        sb $zero, 20($s2)
        lw $v0, -0x6BB8($s0)
        li $v1, -3
        addu $v0, $v0, $s1
        lw $a0, 152($v0)
        nop
        and $a0, $a0, $v1
        sw $a0, 152($v0)
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
