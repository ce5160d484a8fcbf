# The line sorter, the link step and the rectangle sorter, 0x80111C2C-0x80111E83,
# as translated/game/draw2d/draw2d_sorters.cpp reads them; linked at 0x80111C2C.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_80111C2C:
L80111C2C:    addiu $sp, $sp, -24
              addu $a3, $a0, $zero
              addu $t0, $a1, $zero
              sw $ra, 16($sp)
              lw $a1, 0($a3)
              nop
              bltz $a1, L80111CF4
              lui $v1, 0xE100
L80111C4C:    ori $v1, $v1, 0x200
              sra $v0, $a1, 23
              andi $v0, $v0, 0x60
              lui $a0, 0x801B
              lw $a0, -0x3250($a0)
              or $v0, $v1, $v0
              sw $v0, 4($a0)
              lbu $v0, 12($a3)
              nop
              sb $v0, 8($a0)
              lbu $v0, 13($a3)
              nop
              sb $v0, 9($a0)
              sra $v0, $a1, 29
              lbu $v1, 14($a3)
              andi $v0, $v0, 2
              ori $v0, $v0, 0x40
              sb $v0, 11($a0)
              sb $v1, 10($a0)
              lhu $v0, 4($a3)
              lui $a1, 0x801B
              lhu $a1, -0x33E4($a1)
              lui $v1, 0x801B
              lhu $v1, -0x33E2($v1)
              addu $v0, $v0, $a1
              sh $v0, 12($a0)
              lhu $v0, 6($a3)
              nop
              addu $v0, $v0, $v1
              sh $v0, 14($a0)
              lhu $v0, 8($a3)
              andi $a2, $a2, 0xFFFF
              addu $v0, $v0, $a1
              addu $a1, $t0, $zero
              sh $v0, 16($a0)
              lhu $v0, 10($a3)
              addiu $a3, $zero, 4
              addu $v0, $v0, $v1
              jal 0x80111D0C
              sh $v0, 18($a0)
L80111CEC:    lui $at, 0x801B
              sw $v0, -0x3250($at)
L80111CF4:    lw $ra, 16($sp)
              addiu $sp, $sp, 24
              jr $ra
              nop
        .org 0xE0
func_80111D0C:
L80111D0C:    addiu $sp, $sp, -40
              sw $s0, 16($sp)
              addu $s0, $a0, $zero
              sw $s2, 24($sp)
              addu $s2, $a1, $zero
              sw $s4, 32($sp)
              addu $s4, $a3, $zero
              sw $s3, 28($sp)
              sw $ra, 36($sp)
              sw $s1, 20($sp)
              lw $v0, 8($a1)
              andi $a2, $a2, 0xFFFF
              subu $s1, $a2, $v0
              bgez $s1, L80111D54
              lui $a0, 0x800E
L80111D48:    addu $s1, $zero, $zero
              jal 0x801282DC
              addiu $a0, $a0, 0x28D8
L80111D54:    lw $v1, 4($s2)
              sll $v0, $s1, 2
              addu $v1, $v1, $v0
              andi $v0, $s4, 0xFF
              sll $v0, $v0, 2
              addiu $v0, $v0, 4
              lw $a0, 0($v1)
              addu $v0, $v0, $s0
              sw $a0, 0($s0)
              sb $s4, 3($s0)
              sw $s0, 0($v1)
              sb $zero, 3($v1)
              lw $ra, 36($sp)
              lw $s4, 32($sp)
              lw $s3, 28($sp)
              lw $s2, 24($sp)
              lw $s1, 20($sp)
              lw $s0, 16($sp)
              jr $ra
              addiu $sp, $sp, 40
        .org 0x180
func_80111DAC:
L80111DAC:    addiu $sp, $sp, -24
              addu $a3, $a0, $zero
              sw $ra, 16($sp)
              lw $t0, 0($a3)
              nop
              bltz $t0, L80111E74
              lui $a0, 0xE100
L80111DC8:    ori $a0, $a0, 0x200
              sra $v1, $t0, 17
              andi $v1, $v1, 0x180
              sra $v0, $t0, 23
              andi $v0, $v0, 0x60
              or $v0, $v0, $a0
              lui $a0, 0x801B
              lw $a0, -0x3250($a0)
              or $v1, $v0, $v1
              sw $v1, 4($a0)
              lbu $v0, 12($a3)
              nop
              sb $v0, 8($a0)
              lbu $v0, 13($a3)
              nop
              sb $v0, 9($a0)
              sra $v0, $t0, 29
              lbu $v1, 14($a3)
              andi $v0, $v0, 2
              ori $v0, $v0, 0x60
              sb $v0, 11($a0)
              sb $v1, 10($a0)
              lhu $v0, 4($a3)
              lui $v1, 0x801B
              lhu $v1, -0x33E4($v1)
              nop
              addu $v0, $v0, $v1
              sh $v0, 12($a0)
              lhu $v0, 6($a3)
              lui $v1, 0x801B
              lhu $v1, -0x33E2($v1)
              nop
              addu $v0, $v0, $v1
              sh $v0, 14($a0)
              lhu $v0, 8($a3)
              andi $a2, $a2, 0xFFFF
              sh $v0, 16($a0)
              lhu $v0, 10($a3)
              addiu $a3, $zero, 4
              jal 0x80111D0C
              sh $v0, 18($a0)
L80111E6C:    lui $at, 0x801B
              sw $v0, -0x3250($at)
L80111E74:    lw $ra, 16($sp)
              addiu $sp, $sp, 24
              jr $ra
              nop
