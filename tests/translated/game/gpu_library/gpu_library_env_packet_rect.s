        .set noreorder
        .set noat
        .text
# Drawing-environment packet, the builder the dispatch table holds: the same
# six environment words, and a fill of the drawing area always as a
# rectangle placed against the drawing offset; the count byte last.
        .org 0x0
func_80123250:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        move $s0, $a0
        sw $s1, 28($sp)
        move $s1, $a1
        sw $ra, 32($sp)
        lh $a0, 0($s1)
        lh $a1, 2($s1)
        jal 0x801236D8
        nop
L_80123278:
        sw $v0, 4($s0)
        lhu $v0, 0($s1)
        lhu $v1, 4($s1)
        lhu $a1, 2($s1)
        addu $a0, $v0, $v1
        addiu $a0, $a0, -1
        sll $a0, $a0, 16
        lhu $v0, 6($s1)
        sra $a0, $a0, 16
        addu $a1, $a1, $v0
        addiu $a1, $a1, -1
        sll $a1, $a1, 16
        jal 0x80123770
        sra $a1, $a1, 16
L_801232B0:
        sw $v0, 8($s0)
        lh $a0, 8($s1)
        lh $a1, 10($s1)
        jal 0x80123808
        nop
L_801232C4:
        sw $v0, 12($s0)
        lbu $a0, 23($s1)
        lbu $a1, 22($s1)
        lhu $a2, 20($s1)
        jal 0x801236B8
        nop
L_801232DC:
        sw $v0, 16($s0)
        jal 0x80123824
        addiu $a0, $s1, 12
L_801232E8:
        sw $v0, 20($s0)
        lui $v0, 0xe600
        sw $v0, 24($s0)
        lbu $v0, 24($s1)
        nop
        beq $v0, $zero, L_8012342C
        li $v1, 7
L_80123304:
        lhu $v0, 0($s1)
        lhu $v1, 2($s1)
        sh $v0, 16($sp)
        sh $v1, 18($sp)
        lhu $v0, 4($s1)
        lhu $v1, 6($s1)
        sh $v0, 20($sp)
        sh $v1, 22($sp)
        lbu $t0, 25($s1)
        lbu $t1, 26($s1)
        lbu $t2, 27($s1)
        lui $a2, 0x8014
        lh $a0, 20($sp)
        nop
        bltz $a0, L_80123368
        move $a1, $zero
L_80123344:
        lh $v0, -23264($a2)
        lhu $a1, -23264($a2)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a0
        addiu $a1, $a1, -1
        andi $a1, $a1, 0xffff
        beq $v0, $zero, L_8012336C
        nop
L_80123368:
        sh $a1, 20($sp)
L_8012336C:
        lh $a0, 22($sp)
        nop
        bltz $a0, L_801233A8
        nop
L_8012337C:
        lh $v0, -23262($a2)
        lhu $a1, -23262($a2)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a0
        addiu $a1, $a1, -1
        andi $a1, $a1, 0xffff
        beq $v0, $zero, L_801233AC
        nop
L_801233A0:
        b L_801233AC
        sh $a1, 22($sp)
L_801233A8:
        sh $zero, 22($sp)
L_801233AC:
        sll $t1, $t1, 8
        sll $t2, $t2, 16
        or $t0, $t0, $t1
        or $t0, $t0, $t2
        lui $v0, 0x6000
        or $v0, $t0, $v0
        sw $v0, 28($s0)
        lhu $v0, 16($sp)
        lhu $v1, 8($s1)
        nop
        subu $v0, $v0, $v1
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        andi $v0, $v0, 0xffff
        lhu $v1, 18($sp)
        lhu $a0, 10($s1)
        nop
        subu $v1, $v1, $a0
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        andi $v1, $v1, 0xffff
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        sw $v0, 32($s0)
        lh $v0, 20($sp)
        lh $v1, 22($sp)
        nop
        andi $v0, $v0, 0xffff
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        sw $v0, 36($s0)
        li $v1, 10
L_8012342C:
        addiu $v0, $v1, -1
        sb $v0, 3($s0)
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
