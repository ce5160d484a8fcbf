        .set noreorder
        .set noat
        .text
# The stage sound-bank loader, 0x800F857C-0x800F87FB; linked at 0x800F857C.
func_800F857C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        andi $a1, $a1, 1
        sll $a0, $a0, 1
        addu $a0, $a0, $a1
        sll $a0, $a0, 3
        lui $v0, 0x8013
        addiu $v0, $v0, 0x1CB4
        addu $s0, $a0, $v0
        lui $v0, 0x8018
        lw $v0, 0x4888($v0)
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F85BC:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F85DC
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F85BC
        nop
L_800F85DC:
        lw $v0, 4($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
func_800F85F0:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $ra, 36($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addu $s3, $a3, $zero
        jal 0x800F857C
        addiu $a1, $zero, 1
        addu $s4, $v0, $zero
        addu $a0, $s2, $zero
        sll $a1, $s1, 16
        jal 0x8010547C
        sra $a1, $a1, 16
        sll $s1, $v0, 16
        sra $s1, $s1, 16
        addu $a0, $s0, $zero
        addu $a1, $zero, $zero
        jal 0x800F857C
        addu $a2, $s2, $s4
        addu $a0, $s2, $s4
        jal 0x80105C3C
        addu $a1, $s1, $zero
        jal 0x80105DEC
        addiu $a0, $zero, 1
        beq $s3, $zero, L_800F8670
        addu $v0, $s1, $zero
        sw $s4, 0($s3)
L_800F8670:
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x118
func_800F8694:
        addiu $sp, $sp, -104
        sw $s0, 80($sp)
        sw $s1, 84($sp)
        sw $s2, 88($sp)
        sw $s3, 92($sp)
        sw $s4, 96($sp)
        sw $ra, 100($sp)
        lw $v0, 0xB4($gp)
        nop
        addiu $v0, $v0, 3
        addiu $v1, $zero, -4
        and $s2, $v0, $v1
        addu $s3, $zero, $zero
        addiu $a0, $sp, 56
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 20
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4830
        addiu $a1, $zero, -1
        jal 0x801282AC
        addiu $a2, $zero, 38
        addiu $a0, $sp, 16
        jal 0x800F55F4
        addiu $a1, $zero, 38
        addu $s0, $zero, $zero
        lui $s1, 0x8013
        addiu $s1, $s1, 0x0B1C
L_800F8704:
        addu $v0, $sp, $s0
        lbu $v0, 16($v0)
        nop
        beq $v0, $zero, L_800F8734
        nop
        lhu $v1, 0($s1)
        nop
        sltiu $v0, $v1, 19
        beq $v0, $zero, L_800F8734
        addu $v1, $sp, $v1
        addiu $v0, $zero, 1
        sb $v0, 56($v1)
L_800F8734:
        addiu $s0, $s0, 1
        slti $v0, $s0, 38
        bne $v0, $zero, L_800F8704
        addiu $s1, $s1, 4
        addu $s0, $zero, $zero
        addiu $s4, $zero, 3
L_800F874C:
        addu $v0, $sp, $s0
        lbu $v0, 56($v0)
        nop
        beq $v0, $zero, L_800F87C0
        addu $a0, $s0, $zero
        addu $a1, $s4, $zero
        addu $a2, $s2, $zero
        jal 0x800F85F0
        addiu $a3, $sp, 76
        addiu $s4, $s4, 1
        addu $a0, $zero, $zero
        lui $a1, 0x8013
        addiu $a1, $a1, 0x0B1C
        lui $a2, 0x8018
        addiu $a2, $a2, 0x4830
L_800F8788:
        lh $v1, 0($a1)
        nop
        bne $v1, $s0, L_800F879C
        nop
        sb $v0, 0($a2)
L_800F879C:
        addiu $a0, $a0, 1
        addiu $a1, $a1, 4
        slti $v1, $a0, 38
        bne $v1, $zero, L_800F8788
        addiu $a2, $a2, 1
        lw $v0, 76($sp)
        nop
        addu $s3, $s3, $v0
        addu $s2, $s2, $v0
L_800F87C0:
        addiu $s0, $s0, 1
        slti $v0, $s0, 19
        bne $v0, $zero, L_800F874C
        nop
        addu $v0, $s2, $s3
        sw $v0, 0xB4($gp)
        addu $v0, $s3, $zero
        lw $ra, 100($sp)
        lw $s4, 96($sp)
        lw $s3, 92($sp)
        lw $s2, 88($sp)
        lw $s1, 84($sp)
        lw $s0, 80($sp)
        jr $ra
        addiu $sp, $sp, 104
