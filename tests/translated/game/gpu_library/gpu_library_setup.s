        .set noreorder
        .set noat
        .text
# Reset by the low three bits of the mode: 0 and 3 print the banner, 0, 3
# and 5 set the library up afresh, the rest only reset the driver's queue.
        .org 0x0
func_80121FAC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        move $s0, $a0
        andi $v1, $a0, 7
        li $v0, 3
        beq $v1, $v0, L_80121FF8
        nop
L_80121FCC:
        slti $v0, $v1, 4
        beq $v0, $zero, L_80121FE8
        li $v0, 5
L_80121FD8:
        beq $v1, $zero, L_80121FF8
        nop
L_80121FE0:
        b L_801220BC
        nop
L_80121FE8:
        beq $v1, $v0, L_80122014
        nop
L_80121FF0:
        b L_801220BC
        nop
L_80121FF8:
        lui $a0, 0x800e
        addiu $a0, $a0, 11488
        lui $a1, 0x8014
        addiu $a1, $a1, -23340
        lui $a2, 0x8014
        jal 0x801282DC
        addiu $a2, $a2, -23268
L_80122014:
        lui $a0, 0x8014
        addiu $a0, $a0, -23268
        move $a1, $zero
        li $a2, 128
        jal 0x80124F90
        nop
L_8012202C:
        jal 0x801062FC
        nop
L_80122034:
        lui $v0, 0x8014
        lw $a0, -23276($v0)
        lui $v1, 0x00FF
        ori $v1, $v1, 0xFFFF
        jal 0x80128C1C
        and $a0, $a0, $v1
L_8012204C:
        jal 0x801246AC
        move $a0, $s0
L_80122054:
        lui $v1, 0x8014
        andi $v0, $v0, 0xFF
        sb $v0, -23268($v1)
        li $a0, 1
        sb $a0, -23267($v1)
        sll $v0, $v0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $a0, -23140($at)
        lhu $a1, -23128($at)
        sh $a0, -23264($v1)
        nop
        sh $a1, -23262($v1)
        lui $a0, 0x8014
        addiu $a0, $a0, -23252
        addiu $s0, $a0, 92
        li $a1, 255
        jal 0x80124F90
        li $a2, 92
L_801220A0:
        move $a0, $s0
        li $a1, 255
        jal 0x80124F90
        li $a2, 20
L_801220B0:
        lui $v0, 0x8014
        b L_8012210C
        lbu $v0, -23268($v0)
L_801220BC:
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        nop
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_801220F0
        nop
L_801220D4:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11520
        move $a1, $s0
        jalr $v0
        nop
L_801220F0:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 52($v0)
        nop
        jalr $v0
        li $a0, 1
L_8012210C:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Sets the trace level from the low byte and announces a non-zero one.
        .org 0x174
func_80122120:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        lui $v1, 0x8014
        addiu $v1, $v1, -23268
        lbu $v0, 2($v1)
        andi $a0, $a0, 0xFF
        sb $a0, 2($v1)
        sw $v0, 16($sp)
        beq $a0, $zero, L_8012216C
        nop
L_80122148:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        move $a1, $a0
        lbu $a2, 0($v1)
        lbu $a3, 3($v1)
        lui $a0, 0x800e
        jalr $v0
        addiu $a0, $a0, 11540
L_80122168:
        lw $v0, 16($sp)
L_8012216C:
        lw $ra, 20($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Sets the queue mode; a change resets the driver's queue and drops the
# channel 2 completion callback.
        .org 0x1D0
func_8012217C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        lui $s1, 0x8014
        lbu $v0, -23267($s1)
        lbu $v1, -23266($s1)
        sw $v0, 28($sp)
        sltiu $v1, $v1, 2
        bne $v1, $zero, L_801221C8
        nop
L_801221AC:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11584
        move $a1, $s0
        jalr $v0
        nop
L_801221C8:
        lbu $v0, -23267($s1)
        nop
        beq $v0, $s0, L_80122208
        lw $v0, 28($sp)
L_801221D8:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 52($v0)
        nop
        jalr $v0
        li $a0, 1
L_801221F4:
        sb $s0, -23267($s1)
        li $a0, 2
        jal 0x8010635C
        move $a1, $zero
L_80122204:
        lw $v0, 28($sp)
L_80122208:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
# The trace level.
        .org 0x274
func_80122220:
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        jr $ra
        nop
# Sets the drawing-done callback.
        .org 0x284
func_80122230:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        move $s0, $a0
        lui $v0, 0x8014
        addiu $v0, $v0, -23268
        lbu $v0, 2($v0)
        nop
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122274
        nop
L_8012225C:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11604
        jalr $v0
        move $a1, $s0
L_80122274:
        lui $v1, 0x8014
        lw $v0, -23256($v1)
        sw $s0, -23256($v1)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# Display on or off; off also invalidates the display copy so that the
# next apply sends every word.
        .org 0x2E4
func_80122290:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        lui $s1, 0x8014
        lbu $v0, -23266($s1)
        nop
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_801222D8
        nop
L_801222BC:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11632
        move $a1, $s0
        jalr $v0
        nop
L_801222D8:
        bne $s0, $zero, L_801222EC
        li $a1, 255
L_801222E0:
        addiu $a0, $s1, -23160
        jal 0x80124F90
        li $a2, 20
L_801222EC:
        lui $a0, 0x0300
        lw $v0, -23276($s1)
        nop
        bne $s0, $zero, L_80122304
        nop
L_80122300:
        ori $a0, $a0, 1
L_80122304:
        lw $v0, 16($v0)
        nop
        jalr $v0
        nop
L_80122314:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Drawing synchronisation: wait (0) or query through the driver.
        .org 0x37C
func_80122328:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        sw $s0, 16($sp)
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122364
        move $s0, $a0
L_80122348:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11652
        move $a1, $s0
        jalr $v0
        nop
L_80122364:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 60($v0)
        nop
        jalr $v0
        move $a0, $s0
L_80122380:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
