# The guest code of translated/game/view_draw/player_model.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F5BFC
func_800F5BFC:
b_800F5BFC:
        addiu $sp, $sp, -448
        sw $ra, 444($sp)
        sw $fp, 440($sp)
        sw $s7, 436($sp)
        sw $s6, 432($sp)
        sw $s5, 428($sp)
        sw $s4, 424($sp)
        sw $s3, 420($sp)
        sw $s2, 416($sp)
        sw $s1, 412($sp)
        sw $s0, 408($sp)
        sw $a1, 452($sp)
        addu $s0, $a0, $zero
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $s1, 0x8018
        addiu $s1, $s1, -0x06A8
        addu $s1, $s1, $v0                      # the player's record
        lh $s3, 0x028C($gp)                     # the second view
        lui $t0, 0x801B                         # the default matrix
        addiu $t0, $t0, -0x32C8
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 336($sp)
        sw $t2, 340($sp)
        sw $t3, 344($sp)
        sw $t4, 348($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 352($sp)
        sw $t2, 356($sp)
        sw $t3, 360($sp)
        sw $t4, 364($sp)
        beq $s3, $zero, b_800F5CC0
        addiu $s2, $s1, 0x07C
b_800F5CAC:
        beq $a1, $zero, b_800F5CC0
        nop
b_800F5CB4:
        addiu $s2, $s1, 0x13C                   # view 1 with two views: the second set
        j b_800F5CC4
        addiu $s3, $zero, 1
b_800F5CC0:
        addu $s3, $zero, $zero
b_800F5CC4:
        addu $t0, $s2, $zero                    # the eight local matrices saved, flags cleared
        addiu $t1, $sp, 80
        addiu $t2, $sp, 336
b_800F5CD0:
        lw $t3, 4($t0)
        nop
        sw $zero, 0($t3)
        lw $t4, 4($t3)
        lw $t5, 8($t3)
        lw $t6, 12($t3)
        lw $t7, 16($t3)
        sw $t4, 0($t1)
        sw $t5, 4($t1)
        sw $t6, 8($t1)
        sw $t7, 12($t1)
        lw $t4, 20($t3)
        lw $t5, 24($t3)
        lw $t6, 28($t3)
        lw $t7, 32($t3)
        sw $t4, 16($t1)
        sw $t5, 20($t1)
        sw $t6, 24($t1)
        sw $t7, 28($t1)
        addiu $t1, $t1, 32
        slt $v0, $t1, $t2
        bne $v0, $zero, b_800F5CD0
        addiu $t0, $t0, 24
b_800F5D2C:
        addu $s4, $zero, $zero                  # part 0 .. 4
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 3
        lui $s5, 0x8018
        addiu $s5, $s5, -0x28C8
        addu $s5, $s5, $v0                      # the player's part-model table
b_800F5D48:
        lw $s6, 20($s1)                         # the state word
        addiu $v0, $zero, 3
        bne $s4, $v0, b_800F5D60
        addiu $v0, $zero, 6
b_800F5D58:
        beq $s6, $v0, b_800F5F84
        nop
b_800F5D60:
        addiu $v0, $zero, 4
        bne $s4, $v0, b_800F5D84
        slti $v0, $s6, 9
b_800F5D6C:
        beq $v0, $zero, b_800F5F84
        addiu $v0, $zero, 3
b_800F5D74:
        beq $s6, $v0, b_800F5F84
        addiu $v0, $zero, 7
b_800F5D7C:
        beq $s6, $v0, b_800F5F84
        nop
b_800F5D84:
        sll $v0, $s4, 1
        addu $v0, $s5, $v0
        lh $fp, 0($v0)
        addiu $v0, $zero, -1
        beq $fp, $v0, b_800F5F94
        sltiu $v0, $fp, 8
b_800F5D9C:
        beq $v0, $zero, b_800F5F84              # not one of the player's eight: never drawn
        sll $s7, $s4, 1
b_800F5DA4:
        addu $s7, $s7, $s4
        sll $s7, $s7, 3                         # part * 24
        lw $v0, 0x08B4($s1)
        nop
        bne $s4, $v0, b_800F5E74
        nop
b_800F5DBC:
        addiu $t0, $sp, 336                     # the extra rotation: the default matrix turned
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 368($sp)
        sw $t2, 372($sp)
        sw $t3, 376($sp)
        sw $t4, 380($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 384($sp)
        sw $t2, 388($sp)
        sw $t3, 392($sp)
        sw $t4, 396($sp)
        lwl $t1, 0x08E7($s1)
        lwr $t1, 0x08E4($s1)
        lwl $t2, 0x08EB($s1)
        lwr $t2, 0x08E8($s1)
        swl $t1, 403($sp)
        swr $t1, 400($sp)
        swl $t2, 407($sp)
        swr $t2, 404($sp)
        nop
        nop
        nop
        nop
        nop
        nop
        addiu $a0, $sp, 400
        jal 0x8010C99C
        addiu $a1, $sp, 368
b_800F5E44:
        addu $v0, $s2, $s7                      # local := local x turn, in the selected set
        lw $v1, 4($v0)
        addiu $a1, $sp, 368
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x8010B8EC
        addiu $a0, $v1, 4
b_800F5E74:
        addu $v0, $s1, $s7                      # composed from the first set's record
        lw $a0, 0x0080($v0)
        addiu $a1, $sp, 16
        jal 0x80114BBC
        addiu $a2, $sp, 48
b_800F5E88:
        jal 0x80112EC4
        addiu $a0, $sp, 16
b_800F5E90:
        jal 0x80112E98
        addiu $a0, $sp, 48
b_800F5E98:
        sll $v0, $fp, 1
        addu $v0, $v0, $fp
        sll $v0, $v0, 3                         # m * 24
        beq $s3, $zero, b_800F5EC4
        nop
b_800F5EAC:
        addiu $a0, $s1, 0x13C
        addu $a0, $a0, $v0
        lw $v1, 0x0274($gp)
        nop
        j b_800F5ED8
        addiu $a1, $v1, 224
b_800F5EC4:
        addiu $a0, $s1, 0x07C
        addu $a0, $a0, $v0
        lw $v1, 0x0274($gp)
        nop
        addiu $a1, $v1, 204
b_800F5ED8:
        lw $a2, 0x02C8($gp)
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x80114F54
        nop
b_800F5F04:
        addiu $v0, $zero, 2                     # part 3's composed matrix kept, part 2's in state 6
        bne $s4, $v0, b_800F5F18
        addiu $v0, $zero, 6
b_800F5F10:
        beq $s6, $v0, b_800F5F2C
        nop
b_800F5F18:
        addiu $v0, $zero, 3
        bne $s4, $v0, b_800F5F84
        addiu $v0, $zero, 6
b_800F5F24:
        beq $s6, $v0, b_800F5F84
        nop
b_800F5F2C:
        sll $v0, $fp, 1
        addu $v0, $v0, $fp
        sll $v0, $v0, 3
        addu $v0, $s1, $v0
        lw $t0, 0x0080($v0)
        nop
        lw $t1, 36($t0)
        lw $t2, 40($t0)
        lw $t3, 44($t0)
        lw $t4, 48($t0)
        sw $t1, 0x08F4($s1)
        sw $t2, 0x08F8($s1)
        sw $t3, 0x08FC($s1)
        sw $t4, 0x0900($s1)
        lw $t1, 52($t0)
        lw $t2, 56($t0)
        lw $t3, 60($t0)
        lw $t4, 64($t0)
        sw $t1, 0x0904($s1)
        sw $t2, 0x0908($s1)
        sw $t3, 0x090C($s1)
        sw $t4, 0x0910($s1)
b_800F5F84:
        addiu $s4, $s4, 1
        slti $v0, $s4, 5
        bne $v0, $zero, b_800F5D48
        nop
b_800F5F94:
        addu $t0, $s2, $zero                    # the saved matrices back, flags cleared
        addiu $t1, $sp, 80
        addiu $t2, $sp, 336
b_800F5FA0:
        lw $t3, 4($t0)
        nop
        sw $zero, 0($t3)
        lw $t4, 0($t1)
        lw $t5, 4($t1)
        lw $t6, 8($t1)
        lw $t7, 12($t1)
        sw $t4, 4($t3)
        sw $t5, 8($t3)
        sw $t6, 12($t3)
        sw $t7, 16($t3)
        lw $t4, 16($t1)
        lw $t5, 20($t1)
        lw $t6, 24($t1)
        lw $t7, 28($t1)
        sw $t4, 20($t3)
        sw $t5, 24($t3)
        sw $t6, 28($t3)
        sw $t7, 32($t3)
        addiu $t1, $t1, 32
        slt $v0, $t1, $t2
        bne $v0, $zero, b_800F5FA0
        addiu $t0, $t0, 24
b_800F5FFC:
        nop                                     # laid out to the routine's length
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
        nop
        addiu $v0, $zero, 1
        lw $ra, 444($sp)
        lw $fp, 440($sp)
        lw $s7, 436($sp)
        lw $s6, 432($sp)
        lw $s5, 428($sp)
        lw $s4, 424($sp)
        lw $s3, 420($sp)
        lw $s2, 416($sp)
        lw $s1, 412($sp)
        lw $s0, 408($sp)
        jr $ra
        addiu $sp, $sp, 448
