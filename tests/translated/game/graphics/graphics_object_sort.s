# The 3D library's object records and object sort, 0x80114EDC-0x8011528B,
# as translated/game/graphics/graphics_object_sort.cpp reads them; linked at
# 0x80114EDC.
        .set noreorder
        .set noat
        .text
func_80114EDC:
        addu $t3, $a0, $zero
        lw $v1, 8($t3)
        lw $v0, 12($t3)
        addiu $at, $zero, -4
        and $v1, $v1, $at
        addu $t0, $t3, $v1
        blez $v0, 4f
        nop
        addiu $a2, $t3, 16
        addu $t1, $zero, $zero
1:      sll $t2, $t1, 1
        addu $t2, $t2, $t1
        sll $t2, $t2, 3
        addu $t2, $t2, $a1
        sw $t3, 8($t2)
        sw $t0, 16($t2)
        sw $a2, 12($t2)
        lw $v1, 0($a2)
        nop
        addiu $a2, $a2, 4
        blez $v1, 2f
        nop
        sll $v1, $v1, 2
        addu $a2, $a2, $v1
2:      addiu $t1, $t1, 1
        slt $at, $t1, $v0
        bne $at, $zero, 1b
        nop
4:      jr $ra
        nop
func_80114F54:
        addiu $sp, $sp, -56
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $ra, 52($sp)
        addu $s2, $a0, $zero
        lw $v0, 0($a0)
        addu $s0, $a1, $zero
        addu $s1, $a2, $zero
        bltz $v0, leave
        addiu $s3, $zero, 14
        lw $s4, 12($s2)
        nop
        lw $s6, 0($s4)
        addu $s5, $zero, $zero
        beq $s6, $zero, leave
        addiu $s4, $s4, 4
        j test
loop:   lw $v1, 0($s4)
        lw $v0, 8($s2)
        addiu $at, $zero, -4
        and $v1, $v1, $at
        addu $a0, $v0, $v1
        lhu $v1, 2($a0)
        nop
        andi $v0, $v1, 0x20
        bne $v0, $zero, 5f
        nop
        lw $v0, 0($s2)
        nop
        andi $v0, $v0, 0x100
        beq $v0, $zero, 6f
        addu $t0, $zero, $zero
5:      addiu $t0, $zero, 1
6:      andi $v0, $v1, 15
        sltiu $at, $v0, 16
        beq $at, $zero, next
        sll $v0, $v0, 2
        lui $at, 0x800E
        addiu $at, $at, 0x29E8
        addu $at, $at, $v0
        lw $v0, 0($at)
        nop
        jr $v0
        nop
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x8011546C
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x80115854
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x80115574
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x80115958
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x8011528C
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x8011567C
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x8011537C
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $a3, 0x801B
        lh $a3, -0x33D4($a3)
        sw $t0, 16($sp)
        lw $a1, 4($s0)
        jal 0x80115768
        subu $a2, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115C74
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80116114
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115D98
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80116258
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115A5C
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115EBC
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115B68
        subu $a3, $s3, $s1
        b test
        addiu $s4, $s4, 4
        lui $v0, 0x801B
        lh $v0, -0x33D4($v0)
        sw $t0, 20($sp)
        sw $v0, 16($sp)
        lw $a1, 16($s2)
        lw $a2, 4($s0)
        jal 0x80115FE8
        subu $a3, $s3, $s1
next:   addiu $s4, $s4, 4
test:   sltu $v0, $s5, $s6
        addiu $s5, $s5, 1
        bne $v0, $zero, loop
        nop
leave:  lw $ra, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
