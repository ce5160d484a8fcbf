        .set noreorder
        .set noat
        .text
# Drive interrupt service: take one report into the status words, the
# status bytes and the result records; v0 says which side has news.
        .org 0x0
func_801076BC:
        addiu $sp, $sp, -48
        sw $s1, 36($sp)
        sw $ra, 40($sp)
        sw $s0, 32($sp)
        lui $v1, 0x8013
        lw $v1, 0x4008($v1)  # index/status
        addiu $v0, $zero, 1
        sb $v0, 0($v1)
        lui $a0, 0x8013
        lw $a0, 0x4014($a0)  # flag register, kept for the settle loop
        nop
        lbu $v0, 0($a0)
        nop
        andi $v0, $v0, 7
        sb $v0, 16($sp)
        lbu $v0, 16($sp)
        nop
        bne $v0, $zero, settle
        addu $s1, $zero, $zero
        j epilogue
        addu $v0, $zero, $zero
settle:
        lbu $v0, 0($a0)
        lbu $v1, 16($sp)
        andi $v0, $v0, 7
        beq $v0, $v1, settled
        nop
        lbu $v0, 0($a0)
        nop
        andi $v0, $v0, 7
        j settle
        sb $v0, 16($sp)
settled:
        addu $s0, $zero, $zero
response:
        slti $v0, $s0, 8
        beq $v0, $zero, fill
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, fill
        addu $v1, $sp, $s0
        lui $v0, 0x8013
        lw $v0, 0x400C($v0)  # response byte
        addiu $s0, $s0, 1
        lbu $v0, 0($v0)
        j response
        sb $v0, 24($v1)
fill:
        addu $v1, $s0, $zero
zero_rest:
        slti $v0, $v1, 8
        beq $v0, $zero, acknowledge
        addu $v0, $sp, $v1
        sb $zero, 24($v0)
        j zero_rest
        addiu $v1, $v1, 1
acknowledge:
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        addiu $v1, $zero, 1
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)
        addiu $v1, $zero, 7
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4010($v0)
        nop
        sb $v1, 0($v0)
        lbu $v1, 16($sp)
        addiu $v0, $zero, 3
        bne $v1, $v0, status
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)  # last command
        nop
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $v0, 0x3F08($at)  # acknowledge carries the status
        nop
        beq $v0, $zero, messages
        lui $v0, 0x8013
status:
        lw $v0, 0x3D50($v0)
        nop
        andi $v0, $v0, 0x10
        bne $v0, $zero, keep_status
        lbu $v0, 24($sp)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, keep_status
        lui $v1, 0x8013
        lw $v1, 0x3D58($v1)  # shell-open count
        nop
        addiu $v1, $v1, 1
        lui $at, 0x8013
        sw $v1, 0x3D58($at)
keep_status:
        lbu $v0, 24($sp)
        lbu $v1, 25($sp)
        lui $at, 0x8013
        sw $v0, 0x3D50($at)
        lui $at, 0x8013
        sw $v1, 0x3D54($at)
        andi $s1, $v0, 0x1D
messages:
        lbu $v1, 16($sp)
        addiu $v0, $zero, 5
        bne $v1, $v0, dispatch
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)  # message level
        nop
        blez $v0, second_line
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2550
second_line:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, dispatch
        nop
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        nop
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $a1, 0x3D68($at)  # the command's name
        lui $a2, 0x8013
        lw $a2, 0x3D50($a2)
        lui $a3, 0x8013
        lw $a3, 0x3D54($a3)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x255C
dispatch:
        lbu $v0, 16($sp)
        nop
        addiu $v1, $v0, -1
        sltiu $v0, $v1, 5
        bne $v0, $zero, table
        sll $v0, $v1, 2
        lui $a0, 0x800E
        jal 0x80128234
        addiu $a0, $a0, 0x2578
        lbu $a1, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x258C
        j epilogue
        addu $v0, $zero, $zero
table:
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x2598($at)
        nop
        jr $v0
        nop
# Type 3, acknowledge: an error, a completion to come, or done.
        .org 0x25C
func_80107918:
        beq $s1, $zero, ack_clean
        nop
        addiu $v0, $zero, 5
        lui $at, 0x8013
        sb $v0, 0x4020($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58F0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        j epilogue
        addiu $v0, $zero, 2
ack_clean:
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        nop
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $v0, 0x3E08($at)  # a completion follows
        nop
        beq $v0, $zero, ack_done
        nop
        addiu $v0, $zero, 3
        lui $at, 0x8013
        sb $v0, 0x4020($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58F0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        j epilogue
        addiu $v0, $zero, 1
ack_done:
        addiu $v0, $zero, 2
        lui $at, 0x8013
        sb $v0, 0x4020($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58F0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        j epilogue
        addiu $v0, $zero, 2
# Unused words up to the next case.
        nop
        nop
        nop
        nop
        nop
        nop
        nop
# Type 2, complete.
        .org 0x35C
func_80107A18:
        addiu $v1, $zero, 2
        beq $s1, $zero, 2f
        nop
        addiu $v1, $zero, 5
2:      lui $at, 0x8013
        sb $v1, 0x4020($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58F0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        addiu $v0, $zero, 2
        j epilogue
        nop
# Type 1, data ready: a one-byte response carries no error.
        .org 0x3A8
func_80107A64:
        beq $s1, $zero, 2f
        addiu $v1, $zero, 1
        bne $s0, $v1, 2f
        nop
        addu $s1, $zero, $zero
2:      addiu $v0, $zero, 1
        beq $s1, $zero, 3f
        nop
        addiu $v0, $zero, 5
3:      lui $at, 0x8013
        sb $v0, 0x4021($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58E8($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        lui $v0, 0x8013
        lw $v0, 0x4008($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4014($v0)  # request register
        nop
        sb $zero, 0($v0)
        addiu $v0, $zero, 4
        j epilogue
        nop
# Type 4, data end.
        .org 0x428
func_80107AE4:
        addiu $v0, $zero, 4
        lui $at, 0x8013
        sb $v0, 0x4022($at)
        lui $v0, 0x8013
        lbu $v0, 0x4022($v0)
        nop
        lui $at, 0x8013
        sb $v0, 0x4021($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58E0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58E8($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        addiu $v0, $zero, 4
        j epilogue
        nop
# Unused words up to the next case.
        nop
# Type 5, drive error: both sides.
        .org 0x4A8
func_80107B64:
        addiu $v0, $zero, 5
        lui $at, 0x8013
        sb $v0, 0x4021($at)
        lui $v0, 0x8013
        lbu $v0, 0x4021($v0)
        nop
        lui $at, 0x8013
        sb $v0, 0x4020($at)
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58F0($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        addu $v1, $zero, $zero
1:      addu $v0, $sp, $v1
        lbu $a0, 24($v0)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $a0, -0x58E8($at)
        addiu $v1, $v1, 1
        slti $v0, $v1, 8
        bne $v0, $zero, 1b
        nop
        addiu $v0, $zero, 6
        j epilogue
        nop
# Unused words up to the next case.
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        .org 0x548
epilogue:
        lw $ra, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 48
