        .set noreorder
        .set noat
        .text
# The model-set loaders, 0x800F7B18-0x800F7D2F and 0x800F7E28-0x800F7F87;
# linked at 0x800F7B18.
func_800F7B18:
        addiu $sp, $sp, -192
        sw $s0, 148($sp)
        sw $s1, 152($sp)
        sw $s2, 156($sp)
        sw $s3, 160($sp)
        sw $s4, 164($sp)
        sw $s5, 168($sp)
        sw $s6, 172($sp)
        sw $s7, 176($sp)
        sw $fp, 180($sp)
        sw $ra, 184($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addiu $a0, $sp, 16
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 91
        lh $v0, 0x290($gp)
        addu $s3, $zero, $zero
        blez $v0, L_800F7BD0
        lui $s4, 0x8018
        addiu $s4, $s4, -0x06A8
L_800F7B74:
        lbu $v0, 1552($s4)
        lbu $v1, 1700($s4)
        bne $v0, $zero, L_800F7B8C
        nop
        beq $v1, $zero, L_800F7BBC
        nop
L_800F7B8C:
        lh $v0, 1848($s4)
        nop
        bltz $v0, L_800F7BBC
        slti $v1, $v0, 91
        bne $v1, $zero, L_800F7BB4
        addu $v1, $sp, $v0
        addiu $v1, $zero, 91
        beq $v0, $v1, L_800F7BBC
        nop
        addu $v1, $sp, $zero
L_800F7BB4:
        addiu $v0, $zero, 1
        sb $v0, 16($v1)
L_800F7BBC:
        lh $v0, 0x290($gp)
        addiu $s3, $s3, 1
        slt $v0, $s3, $v0
        bne $v0, $zero, L_800F7B74
        addiu $s4, $s4, 2752
L_800F7BD0:
        lh $v1, 0x28E($gp)
        addiu $v0, $zero, 12
        bne $v1, $v0, L_800F7BE8
        addiu $v0, $zero, 1
        sb $v0, 24($sp)
        sb $v0, 50($sp)
L_800F7BE8:
        addiu $a0, $sp, 108
        jal 0x800F55F4
        addiu $a1, $zero, 38
        lbu $v0, 136($sp)
        lbu $v1, 138($sp)
        bne $v0, $zero, L_800F7C0C
        nop
        beq $v1, $zero, L_800F7C14
        nop
L_800F7C0C:
        addiu $v0, $zero, 1
        sb $v0, 44($sp)
L_800F7C14:
        addiu $a0, $zero, 0x16F0
        addu $a0, $s0, $a0
        addiu $a1, $zero, 144
L_800F7C20:
        lw $t0, 0($s2)
        lw $t1, 4($s2)
        lw $t2, 8($s2)
        lw $t3, 12($s2)
        addiu $a1, $a1, -1
        sw $t0, 0($a0)
        sw $t1, 4($a0)
        sw $t2, 8($a0)
        sw $t3, 12($a0)
        bne $a1, $zero, L_800F7C20
        addiu $a0, $a0, 16
        addu $s5, $zero, $zero
        addu $s3, $zero, $zero
        lui $s4, 0x8013
        addiu $s4, $s4, 0x1DE4
L_800F7C5C:
        addu $v0, $sp, $s3
        lbu $v0, 16($v0)
        nop
        beq $v0, $zero, L_800F7CEC
        nop
        lh $a0, 0($s4)
        addiu $v0, $zero, 84
        beq $a0, $v0, L_800F7CEC
        nop
        lw $s6, 0xB4($gp)
        jal 0x800F7AAC
        addu $a1, $s6, $zero
        lw $v1, 0xB4($gp)
        addu $s5, $s5, $v0
        addu $v1, $v1, $v0
        sw $v1, 0xB4($gp)
        jal 0x8011353C
        addiu $a0, $s6, 4
        lw $v0, 8($s6)
        lh $s7, 2($s4)
        sw $v0, 188($sp)
        addu $fp, $zero, $zero
L_800F7CB4:
        lw $v0, 188($sp)
        nop
        sltu $v0, $fp, $v0
        beq $v0, $zero, L_800F7CEC
        slt $v0, $s7, $s1
        beq $v0, $zero, L_800F7CEC
        sll $a1, $s7, 4
        addiu $a0, $s6, 12
        addu $a1, $s0, $a1
        jal 0x8011639C
        addu $a2, $fp, $zero
        addiu $fp, $fp, 1
        j L_800F7CB4
        addiu $s7, $s7, 1
L_800F7CEC:
        addiu $s3, $s3, 1
        slti $v0, $s3, 91
        bne $v0, $zero, L_800F7C5C
        addiu $s4, $s4, 4
        addu $v0, $s5, $zero
        lw $ra, 184($sp)
        lw $fp, 180($sp)
        lw $s7, 176($sp)
        lw $s6, 172($sp)
        lw $s5, 168($sp)
        lw $s4, 164($sp)
        lw $s3, 160($sp)
        lw $s2, 156($sp)
        lw $s1, 152($sp)
        lw $s0, 148($sp)
        jr $ra
        addiu $sp, $sp, 192
        .org 0x310
func_800F7E28:
        addiu $sp, $sp, -104
        sw $s0, 56($sp)
        sw $s1, 60($sp)
        sw $s2, 64($sp)
        sw $s3, 68($sp)
        sw $s4, 72($sp)
        sw $s5, 76($sp)
        sw $s6, 80($sp)
        sw $s7, 84($sp)
        sw $fp, 88($sp)
        sw $ra, 92($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addiu $a0, $sp, 16
        jal 0x800F55F4
        addiu $a1, $zero, 38
        addiu $a0, $zero, 0x1FF0
        addu $a0, $s0, $a0
        addiu $a1, $zero, 106
L_800F7E78:
        lw $t0, 0($s2)
        lw $t1, 4($s2)
        lw $t2, 8($s2)
        lw $t3, 12($s2)
        addiu $a1, $a1, -1
        sw $t0, 0($a0)
        sw $t1, 4($a0)
        sw $t2, 8($a0)
        sw $t3, 12($a0)
        bne $a1, $zero, L_800F7E78
        addiu $a0, $a0, 16
        addu $s5, $zero, $zero
        addu $s3, $zero, $zero
        lui $s4, 0x8013
        addiu $s4, $s4, 0x1F50
L_800F7EB4:
        addu $v0, $sp, $s3
        lbu $v0, 16($v0)
        nop
        beq $v0, $zero, L_800F7F44
        nop
        lh $a0, 0($s4)
        addiu $v0, $zero, 27
        beq $a0, $v0, L_800F7F44
        nop
        lw $s6, 0xB4($gp)
        jal 0x800F7DBC
        addu $a1, $s6, $zero
        lw $v1, 0xB4($gp)
        addu $s5, $s5, $v0
        addu $v1, $v1, $v0
        sw $v1, 0xB4($gp)
        jal 0x8011353C
        addiu $a0, $s6, 4
        lw $v0, 8($s6)
        lh $s7, 2($s4)
        sw $v0, 96($sp)
        addu $fp, $zero, $zero
L_800F7F0C:
        lw $v0, 96($sp)
        nop
        sltu $v0, $fp, $v0
        beq $v0, $zero, L_800F7F44
        slt $v0, $s7, $s1
        beq $v0, $zero, L_800F7F44
        sll $a1, $s7, 4
        addiu $a0, $s6, 12
        addu $a1, $s0, $a1
        jal 0x8011639C
        addu $a2, $fp, $zero
        addiu $fp, $fp, 1
        j L_800F7F0C
        addiu $s7, $s7, 1
L_800F7F44:
        addiu $s3, $s3, 1
        slti $v0, $s3, 38
        bne $v0, $zero, L_800F7EB4
        addiu $s4, $s4, 4
        addu $v0, $s5, $zero
        lw $ra, 92($sp)
        lw $fp, 88($sp)
        lw $s7, 84($sp)
        lw $s6, 80($sp)
        lw $s5, 76($sp)
        lw $s4, 72($sp)
        lw $s3, 68($sp)
        lw $s2, 64($sp)
        lw $s1, 60($sp)
        lw $s0, 56($sp)
        jr $ra
        addiu $sp, $sp, 104
