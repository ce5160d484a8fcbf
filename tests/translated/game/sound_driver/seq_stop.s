        .set noreorder
        .set noat
        .text
# The stop and its direct entries, 0x80100D5C-0x80100F2F, as
# translated/game/sound_driver/seq_stop.cpp reads them; linked at 0x80100D5C.
func_80100D5C:
        addiu $sp, $sp, -24
        sll $v0, $a0, 16
        sra $v0, $v0, 14
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $t0, 0x801B
        addu $t0, $t0, $v0
        sll $t1, $a1, 1
        addu $t1, $t1, $a1
        sll $t1, $t1, 2
        subu $t1, $t1, $a1
        sll $t1, $t1, 4
        sw $s0, 16($sp)
        lw $v0, -0x6BB8($t0)
        sw $ra, 20($sp)
        addu $s0, $v0, $t1
        lw $v0, 152($s0)
        li $v1, -2
        and $v0, $v0, $v1
        sw $v0, 152($s0)
        lw $v0, -0x6BB8($t0)
        li $v1, -3
        addu $v0, $v0, $t1
        lw $a2, 152($v0)
        sll $a3, $a1, 8
        and $a2, $a2, $v1
        sw $a2, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $v1, -9
        addu $v0, $v0, $t1
        lw $a2, 152($v0)
        or $a3, $a3, $a0
        and $a2, $a2, $v1
        sw $a2, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $v1, -1025
        addu $v0, $v0, $t1
        lw $a2, 152($v0)
        sll $a3, $a3, 16
        and $a2, $a2, $v1
        sw $a2, 152($v0)
        lw $v0, -0x6BB8($t0)
        nop
        addu $v0, $v0, $t1
        lw $a2, 152($v0)
        nop
        ori $a2, $a2, 0x4
        sw $a2, 152($v0)
        jal 0x80104EE4
        sra $a0, $a3, 16
        jal 0x80102A8C
        nop
        lw $a0, 132($s0)
        lw $a1, 140($s0)
        lh $a2, 86($s0)
        lw $a3, 4($s0)
        sb $zero, 20($s0)
        sw $zero, 136($s0)
        sb $zero, 28($s0)
        sb $zero, 24($s0)
        sb $zero, 25($s0)
        sb $zero, 30($s0)
        sb $zero, 26($s0)
        sb $zero, 27($s0)
        sb $zero, 31($s0)
        sb $zero, 23($s0)
        sb $zero, 33($s0)
        sb $zero, 28($s0)
        sb $zero, 29($s0)
        sb $zero, 21($s0)
        sb $zero, 22($s0)
        sw $a0, 144($s0)
        sw $a1, 148($s0)
        sh $a2, 84($s0)
        sw $a3, 0($s0)
        sw $a3, 8($s0)
        move $v1, $zero
        li $a0, 64
        li $a1, 127
        move $a2, $s0
L_80100E9C:
        addu $v0, $s0, $v1
        sb $v1, 55($v0)
        sb $a0, 39($v0)
        sh $a1, 96($a2)
        addiu $v1, $v1, 1
        slti $v0, $v1, 16
        bne $v0, $zero, L_80100E9C
        addiu $a2, $a2, 2
        li $v0, 127
        sh $v0, 92($s0)
        sh $v0, 94($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        addiu $sp, $sp, 24
        jr $ra
        nop
        .org 0x180
func_80100EDC:
        addiu $sp, $sp, -24
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sw $ra, 16($sp)
        jal 0x80100D5C
        move $a1, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x1A8
func_80100F04:
        addiu $sp, $sp, -24
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        sw $ra, 16($sp)
        jal 0x80100D5C
        sra $a1, $a1, 16
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
