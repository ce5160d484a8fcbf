        .set noreorder
        .set noat
        .text
# The archive entry loads through selector tables, 0x800F75E4-0x800F78E3;
# linked at 0x800F75E4.
func_800F75E4:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a2, $zero
        sw $ra, 24($sp)
        sw $s0, 16($sp)
        slti $v0, $a1, 4
        beq $v0, $zero, L_800F7608
        addiu $s0, $zero, 7
        addiu $s0, $zero, 4
L_800F7608:
        sltiu $v0, $a1, 8
        beq $v0, $zero, L_800F76B8
        sll $v0, $a1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1D6C($at)
        sll $s0, $s0, 2
        lui $at, 0x8018
        jr $v0
        addu $s0, $s0, $at
        lui $v0, 0x8013
        j L_800F765C
        addiu $v0, $v0, 0x16E4
        lui $v0, 0x8013
        j L_800F765C
        addiu $v0, $v0, 0x1764
        lui $v0, 0x8013
        j L_800F765C
        addiu $v0, $v0, 0x17A4
        lui $v0, 0x8013
        addiu $v0, $v0, 0x17E4
L_800F765C:
        lw $v1, 0x4858($s0)
        sll $a0, $a0, 3
        addu $s0, $v0, $a0
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        addu $a2, $s1, $zero
        addu $a0, $v1, $a0
        jal 0x800F70AC
        nop
L_800F7680:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F76A0
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7680
        nop
L_800F76A0:
        lw $v0, 4($s0)
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
L_800F76B8:
        addu $v0, $zero, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_800F76D0:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a2, $zero
        sw $ra, 24($sp)
        sw $s0, 16($sp)
        slti $v0, $a0, 8
        beq $v0, $zero, L_800F77A4
        nop
        slti $v0, $a1, 4
        beq $v0, $zero, L_800F7700
        addiu $s0, $zero, 8
        addiu $s0, $zero, 5
L_800F7700:
        sltiu $v0, $a1, 8
        beq $v0, $zero, L_800F77A4
        sll $v0, $a1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1D8C($at)
        nop
        sll $s0, $s0, 2
        lui $at, 0x8018
        jr $v0
        addu $s0, $s0, $at
        lui $v0, 0x8013
        j L_800F7758
        addiu $v0, $v0, 0x1824
        lui $v0, 0x8013
        j L_800F7758
        addiu $v0, $v0, 0x1864
        lui $v0, 0x8013
        j L_800F7758
        addiu $v0, $v0, 0x18A4
        lui $v0, 0x8013
        addiu $v0, $v0, 0x18E4
L_800F7758:
        lw $v1, 0x4858($s0)
        nop
        sll $a0, $a0, 3
        addu $s0, $v0, $a0
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        addu $a2, $s1, $zero
        jal 0x800F70AC
        addu $a0, $v1, $a0
L_800F777C:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F779C
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F777C
        nop
L_800F779C:
        j L_800F77A8
        lw $v0, 4($s0)
L_800F77A4:
        addu $v0, $zero, $zero
L_800F77A8:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
        .org 0x1DC
func_800F77C0:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a3, $zero
        sw $ra, 24($sp)
        sw $s0, 16($sp)
        slti $v0, $a1, 4
        beq $v0, $zero, L_800F77E4
        addiu $s0, $zero, 6
        addiu $s0, $zero, 3
L_800F77E4:
        sll $s0, $s0, 2
        lui $at, 0x8018
        addu $s0, $s0, $at
        slti $v0, $a0, 8
        bne $v0, $zero, L_800F780C
        sll $v0, $a0, 2
        lui $v0, 0x8013
        addiu $v0, $v0, 0x1664
        j L_800F7884
        nop
L_800F780C:
        addu $v0, $v0, $a0
        sll $v0, $v0, 1
        addu $a0, $v0, $a2
        nop
        sltiu $v0, $a1, 8
        beq $v0, $zero, L_800F7840
        sll $v0, $a1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1DAC($at)
        nop
        jr $v0
        nop
L_800F7840:
        addu $v0, $zero, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
        lui $v0, 0x8013
        j L_800F7884
        addiu $v0, $v0, 0x0CA4
        lui $v0, 0x8013
        j L_800F7884
        addiu $v0, $v0, 0x0F24
        lui $v0, 0x8013
        j L_800F7884
        addiu $v0, $v0, 0x11A4
        lui $v0, 0x8013
        addiu $v0, $v0, 0x1424
L_800F7884:
        sll $a0, $a0, 3
        addu $v0, $v0, $a0
        lw $v1, 0x4858($s0)
        lhu $a0, 0($v0)
        lhu $a1, 2($v0)
        lw $s0, 4($v0)
        addu $a2, $s1, $zero
        addu $a0, $v1, $a0
        jal 0x800F70AC
        nop
L_800F78AC:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F78CC
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F78AC
        nop
L_800F78CC:
        addu $v0, $s0, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
