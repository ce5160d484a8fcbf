# The guest code of translated/game/screen_lists/boxes_fades.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800FB550
func_800FB550:
b_800FB550:
        sll $v0, $a0, 3
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5908
        addu $v1, $v1, $v0
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        andi $t3, $t1, 0xFFFF
        andi $t4, $t2, 0xFFFF
        sw $zero, 0($v1)
        addiu $v0, $zero, 3
        sw $v0, 8($v1)
        sw $zero, 12($v1)
        sw $t0, 4($v1)
        srl $v0, $t3, 1
        subu $v0, $a2, $v0
        sh $v0, 16($v1)
        sh $t1, 20($v1)
        srl $v0, $t4, 1
        subu $v0, $a3, $v0
        sh $v0, 18($v1)
        sh $t2, 22($v1)
        lbu $v0, 28($sp)
        lbu $t0, 32($sp)
        lbu $t1, 36($sp)
        sb $v0, 24($v1)
        sb $t0, 25($v1)
        beq $a1, $zero, b_800FB5D4
        sb $t1, 26($v1)
b_800FB5CC:
        lui $v0, 0x4000
        sw $v0, 12($v1)
b_800FB5D4:
        jr $ra
        nop
        .org    0x8C		# 0x800FB5DC
func_800FB5DC:
b_800FB5DC:
        sll $v0, $a0, 3
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5908
        addu $v1, $v1, $v0
        addiu $v0, $zero, 3
        sw $zero, 0($v1)
        sw $v0, 8($v1)
        sw $zero, 12($v1)
        sh $a2, 16($v1)
        sh $a3, 18($v1)
        lw $v0, 16($sp)
        lw $t0, 20($sp)
        lw $t1, 24($sp)
        sw $v0, 4($v1)
        sh $t0, 20($v1)
        sh $t1, 22($v1)
        lw $v0, 28($sp)
        lw $t0, 32($sp)
        lw $t1, 36($sp)
        sb $v0, 24($v1)
        sb $t0, 25($v1)
        beq $a1, $zero, b_800FB648
        sb $t1, 26($v1)
b_800FB640:
        lui $v0, 0x4000
        sw $v0, 12($v1)
b_800FB648:
        jr $ra
        nop
        .org    0x100		# 0x800FB650
func_800FB650:
b_800FB650:
        addiu $sp, $sp, -48
        sw $s0, 40($sp)
        sw $ra, 44($sp)
        addiu $v0, $zero, 1
        sw $v0, 16($sp)
        addiu $v0, $zero, 320
        sw $v0, 20($sp)
        addiu $v0, $zero, 240
        sw $v0, 24($sp)
        addiu $v0, $zero, 255
        sw $v0, 28($sp)
        sw $v0, 32($sp)
        sw $v0, 36($sp)
        addiu $a0, $zero, 19
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x800FB550
        addu $a3, $zero, $zero
b_800FB698:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5B1C
        addiu $v0, $zero, 1
        sw $v0, 0($s0)
        lw $v0, 12($s0)
        nop
        lui $v1, 0x6000
        ori $v1, $v1, 0x40
        or $v0, $v0, $v1
        sw $v0, 12($s0)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        lw $ra, 44($sp)
        lw $s0, 40($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org    0x188		# 0x800FB6D8
func_800FB6D8:
b_800FB6D8:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        sb $zero, 25($v1)
        sb $zero, 26($v1)
        sb $zero, 24($v1)
        addiu $v0, $zero, 1
        sw $v0, 0($v1)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        jr $ra
        nop
        .org    0x1B4		# 0x800FB704
func_800FB704:
b_800FB704:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        lbu $v0, 24($v1)
        addiu $a0, $zero, 1
        sw $a0, 0($v1)
        addiu $v0, $v0, 20
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        sltiu $v0, $v0, 235
        bne $v0, $zero, b_800FB74C
        addiu $v0, $zero, 255
b_800FB738:
        lui $at, 0x8020
        sw $a0, -0x1D54($at)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        sb $v0, 24($v1)
b_800FB74C:
        jr $ra
        nop
        .org    0x204		# 0x800FB754
func_800FB754:
b_800FB754:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        lbu $v0, 24($v1)
        addiu $a1, $zero, 1
        sw $a1, 0($v1)
        addu $v0, $v0, $a0
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        addiu $a2, $zero, 255
        subu $a2, $a2, $a0
        slt $v0, $v0, $a2
        bne $v0, $zero, b_800FB7A4
        addiu $v0, $zero, 255
b_800FB790:
        lui $at, 0x8020
        sw $a1, -0x1D54($at)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        sb $v0, 24($v1)
b_800FB7A4:
        jr $ra
        nop
        .org    0x25C		# 0x800FB7AC
func_800FB7AC:
b_800FB7AC:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        addiu $v0, $zero, 255
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        sb $v0, 24($v1)
        addiu $v0, $zero, 1
        sw $v0, 0($v1)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        jr $ra
        nop
        .org    0x28C		# 0x800FB7DC
func_800FB7DC:
b_800FB7DC:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        lbu $v0, 24($v1)
        nop
        addiu $v0, $v0, -20
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        sltiu $v0, $v0, 21
        beq $v0, $zero, b_800FB824
        addiu $v0, $zero, 1
b_800FB80C:
        sw $zero, 0($v1)
        sb $zero, 25($v1)
        sb $zero, 26($v1)
        sb $zero, 24($v1)
        lui $at, 0x8020
        sw $v0, -0x1D54($at)
b_800FB824:
        jr $ra
        nop
        .org    0x2DC		# 0x800FB82C
func_800FB82C:
b_800FB82C:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B1C
        lbu $v0, 24($v1)
        nop
        subu $v0, $v0, $a0
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        slt $v0, $a0, $v0
        bne $v0, $zero, b_800FB874
        addiu $v0, $zero, 1
b_800FB85C:
        sw $zero, 0($v1)
        sb $zero, 25($v1)
        sb $zero, 26($v1)
        sb $zero, 24($v1)
        lui $at, 0x8020
        sw $v0, -0x1D54($at)
b_800FB874:
        jr $ra
        nop
        .org    0x32C		# 0x800FB87C
func_800FB87C:
b_800FB87C:
        addiu $sp, $sp, -48
        sw $s0, 40($sp)
        sw $ra, 44($sp)
        addiu $v0, $zero, 1
        sw $v0, 16($sp)
        addiu $v0, $zero, 320
        sw $v0, 20($sp)
        addiu $v0, $zero, 240
        sw $v0, 24($sp)
        sw $zero, 28($sp)
        sw $zero, 32($sp)
        sw $zero, 36($sp)
        addiu $a0, $zero, 18
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x800FB550
        addu $a3, $zero, $zero
b_800FB8C0:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5B00
        addiu $v0, $zero, 1
        sw $v0, 0($s0)
        lw $v0, 12($s0)
        nop
        lui $v1, 0x5000
        ori $v1, $v1, 0x40
        or $v0, $v0, $v1
        sw $v0, 12($s0)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        lw $ra, 44($sp)
        lw $s0, 40($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org    0x3B0		# 0x800FB900
func_800FB900:
b_800FB900:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B00
        sb $zero, 25($v1)
        sb $zero, 26($v1)
        sb $zero, 24($v1)
        addiu $v0, $zero, 1
        sw $v0, 0($v1)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        jr $ra
        nop
        .org    0x3DC		# 0x800FB92C
func_800FB92C:
b_800FB92C:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B00
        lbu $v0, 24($v1)
        addiu $a0, $zero, 1
        sw $a0, 0($v1)
        addiu $v0, $v0, 20
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        sltiu $v0, $v0, 235
        bne $v0, $zero, b_800FB974
        addiu $v0, $zero, 255
b_800FB960:
        lui $at, 0x8020
        sw $a0, -0x1D54($at)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        sb $v0, 24($v1)
b_800FB974:
        jr $ra
        nop
        .org    0x42C		# 0x800FB97C
func_800FB97C:
b_800FB97C:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B00
        addiu $v0, $zero, 255
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        sb $v0, 24($v1)
        addiu $v0, $zero, 1
        sw $v0, 0($v1)
        lui $at, 0x8020
        sw $zero, -0x1D54($at)
        jr $ra
        nop
        .org    0x45C		# 0x800FB9AC
func_800FB9AC:
b_800FB9AC:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5B00
        lbu $v0, 24($v1)
        nop
        addiu $v0, $v0, -20
        sb $v0, 24($v1)
        sb $v0, 25($v1)
        sb $v0, 26($v1)
        andi $v0, $v0, 0xFF
        sltiu $v0, $v0, 21
        beq $v0, $zero, b_800FB9F4
        addiu $v0, $zero, 1
b_800FB9DC:
        sw $zero, 0($v1)
        sb $zero, 25($v1)
        sb $zero, 26($v1)
        sb $zero, 24($v1)
        lui $at, 0x8020
        sw $v0, -0x1D54($at)
b_800FB9F4:
        jr $ra
        nop
