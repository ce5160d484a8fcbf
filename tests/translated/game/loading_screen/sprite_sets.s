# Rebuilt guest code of the routines of translated/game/loading_screen/sprite_sets.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FC428:
T800FC428:
        lw $v0, 80($gp)
func_800FC42C:
T800FC42C:
        addiu $sp, $sp, -24
        bne $v0, $zero, T800FC578
        sw $ra, 16($sp)
T800FC438:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 332
        jal 0x800FB9FC
        addu $a2, $zero, $zero
T800FC448:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 0
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC458:
        jal 0x800FBF50
        addiu $a0, $zero, 22
T800FC460:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 1
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC470:
        jal 0x800FBF50
        addiu $a0, $zero, 23
T800FC478:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 2
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC488:
        jal 0x800FBF50
        addiu $a0, $zero, 24
T800FC490:
        jal 0x800FBF50
        addiu $a0, $zero, 34
T800FC498:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 3
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC4A8:
        jal 0x800FBF50
        addiu $a0, $zero, 25
T800FC4B0:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 4
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC4C0:
        jal 0x800FBF50
        addiu $a0, $zero, 26
T800FC4C8:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 5
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC4D8:
        jal 0x800FBF50
        addiu $a0, $zero, 27
T800FC4E0:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 6
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC4F0:
        jal 0x800FBF50
        addiu $a0, $zero, 28
T800FC4F8:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 7
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC508:
        jal 0x800FBF50
        addiu $a0, $zero, 29
T800FC510:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 8
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC520:
        jal 0x800FBF50
        addiu $a0, $zero, 30
T800FC528:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 9
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC538:
        jal 0x800FBF50
        addiu $a0, $zero, 31
T800FC540:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 10
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC550:
        jal 0x800FBF50
        addiu $a0, $zero, 32
T800FC558:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 11
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC568:
        jal 0x800FBF50
        addiu $a0, $zero, 33
T800FC570:
        j T800FC57C
        addu $v0, $zero, $zero
T800FC578:
        addiu $v0, $zero, -1
T800FC57C:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
func_800FC58C:
T800FC58C:
        lw $v0, 80($gp)
func_800FC590:
T800FC590:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        bne $v0, $zero, T800FC6AC
        addiu $s3, $zero, -1
T800FC5B0:
        lw $a1, 1284($gp)
        lui $a0, 0x800E
        addiu $a0, $a0, 0x1FF8
        jal 0x800FBB30
        addu $a2, $zero, $zero
T800FC5C4:
        lw $a1, 1284($gp)
        addu $a0, $zero, $zero
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC5D4:
        jal 0x800FBF50
        addu $a0, $zero, $zero
T800FC5DC:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5BA8
        addiu $v0, $zero, -32
        sh $v0, 38($s0)
        addiu $v0, $zero, 1
        sw $v0, 4($s0)
        addiu $s1, $zero, 1
        addiu $s0, $s0, 68
T800FC5FC:
        lw $a1, 1284($gp)
        addu $a0, $s1, $zero
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC60C:
        jal 0x800FBF50
        addu $a0, $s1, $zero
T800FC614:
        addiu $v0, $zero, 16
        sh $v0, 38($s0)
        addiu $v0, $zero, 1
        sw $v0, 4($s0)
        addiu $s1, $s1, 1
        slti $v0, $s1, 11
        bne $v0, $zero, T800FC5FC
        addiu $s0, $s0, 68
T800FC634:
        lw $v0, 1188($gp)
        addu $s3, $zero, $zero
        beq $v0, $zero, T800FC6AC
        nop
T800FC644:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5BA8
        addu $s1, $zero, $zero
        addiu $s2, $s0, 748
T800FC654:
        addu $a0, $s0, $zero
        addu $a1, $s2, $zero
        addiu $a2, $zero, 17
T800FC660:
        lw $v0, 0($a0)
        addiu $a2, $a2, -1
        addiu $a0, $a0, 4
        sw $v0, 0($a1)
        bne $a2, $zero, T800FC660
        addiu $a1, $a1, 4
T800FC678:
        addiu $v0, $zero, 80
        sh $v0, 36($s0)
        addiu $v0, $zero, 1
        sw $v0, 28($s0)
        addiu $v0, $zero, -80
        sh $v0, 36($s2)
        addiu $v0, $zero, 2
        sw $v0, 28($s2)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 68
        slti $v0, $s1, 11
        bne $v0, $zero, T800FC654
        addiu $s2, $s2, 68
T800FC6AC:
        lw $a1, 1284($gp)
        addiu $a0, $zero, 11
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC6BC:
        jal 0x800FBF50
        addiu $a0, $zero, 50
T800FC6C4:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x68F0
        addiu $v0, $zero, -32
        sh $v0, 38($s0)
        addiu $s1, $zero, 1
        sw $s1, 4($s0)
        jal 0x800FBF50
        addiu $a0, $zero, 51
T800FC6E4:
        addiu $v0, $zero, -32
        sh $v0, 106($s0)
        sw $s1, 72($s0)
        addu $v0, $s3, $zero
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
T800FC710:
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
