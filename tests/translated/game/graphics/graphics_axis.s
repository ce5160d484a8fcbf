# The 3D library's rotation about one named axis with its case code, the
# primitive-pointer setter, the pre-scaling of an eye and reference point,
# the largest magnitude of six words and the bit length,
# 0x8011411C-0x801141F7 and 0x801145CC-0x8011479B, as
# translated/game/graphics/graphics_axis.cpp reads them; linked at 0x8011411C.
        .set noreorder
        .set noat
        .text
func_8011411C:
        lui $v0, 0x801B                 # identity_matrix at -0x32C8
        lw $t0, -13000($v0)
        lw $t1, -12996($v0)
        lw $t2, -12992($v0)
        lw $t3, -12988($v0)
        sw $t0, 0($a0)
        sw $t1, 4($a0)
        sw $t2, 8($a0)
        sw $t3, 12($a0)
        lw $t0, -12984($v0)
        lw $t1, -12980($v0)
        lw $t2, -12976($v0)
        lw $t3, -12972($v0)
        sw $t0, 16($a0)
        sw $t1, 20($a0)
        sw $t2, 24($a0)
        sw $t3, 28($a0)
        addiu $v0, $a3, -88             # the axis character - 'X'
        sll $v0, $v0, 24
        sra $v0, $v0, 24
        sltiu $at, $v0, 35
        beq $at, $zero, .Lno_axis
        sll $v0, $v0, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x2958($at)             # the axis table
        nop
        jr $v0
        subu $t0, $zero, $a1            # -s
.Lno_axis:
        jr $ra
        nop
func_80114198:                          # x
        sh $a2, 8($a0)
        sh $t0, 10($a0)
        sh $a1, 14($a0)
        sh $a2, 16($a0)
        jr $ra
        nop
func_801141B0:                          # y
        sh $a2, 0($a0)
        sh $a1, 4($a0)
        sh $t0, 12($a0)
        sh $a2, 16($a0)
        jr $ra
        nop
func_801141C8:                          # z
        sh $a2, 0($a0)
        sh $t0, 2($a0)
        sh $a1, 6($a0)
        jr $ra
        sh $a2, 8($a0)
func_801141DC:                          # no rotation
        jr $ra
        nop
        .org 0x801141EC - 0x8011411C
func_801141EC:
        lui $at, 0x801B
        jr $ra
        sw $a0, -0x3250($at)            # guest_next_primitive

        .org 0x801145CC - 0x8011411C
func_801145CC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s0, $a0, $zero
        jal 0x801146B8
        addu $s1, $a1, $zero
        jal 0x80114780
        addu $a0, $v0, $zero
        slti $at, $v0, 16
        beq $at, $zero, .Lscale
        addiu $t1, $v0, -15
        lw $t0, 0($s0)
        nop
        sw $t0, 0($s1)
        lw $t0, 4($s0)
        nop
        sw $t0, 4($s1)
        lw $t0, 8($s0)
        nop
        sw $t0, 8($s1)
        lw $t0, 12($s0)
        nop
        sw $t0, 12($s1)
        lw $t0, 16($s0)
        nop
        sw $t0, 16($s1)
        lw $t0, 20($s0)
        nop
        sw $t0, 20($s1)
        b .Lscaled
        nop
.Lscale:
        lw $t0, 0($s0)
        lw $t2, 4($s0)
        srav $t0, $t0, $t1
        srav $t2, $t2, $t1
        sw $t0, 0($s1)
        sw $t2, 4($s1)
        lw $t0, 8($s0)
        nop
        srav $t0, $t0, $t1
        sw $t0, 8($s1)
        lw $t0, 12($s0)
        nop
        srav $t0, $t0, $t1
        sw $t0, 12($s1)
        lw $t0, 16($s0)
        nop
        srav $t0, $t0, $t1
        sw $t0, 16($s1)
        lw $t0, 20($s0)
        nop
        srav $t0, $t0, $t1
        sw $t0, 20($s1)
.Lscaled:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_801146B8:
        lw $v0, 0($a0)
        lw $v1, 4($a0)
        bgez $v0, .Lmax0
        nop
        subu $v0, $zero, $v0
.Lmax0:
        bgez $v1, .Labs1
        nop
        subu $v1, $zero, $v1
.Labs1:
        slt $at, $v0, $v1
        beq $at, $zero, .Lmax1
        nop
        addu $v0, $v1, $zero
.Lmax1:
        lw $v1, 8($a0)
        nop
        bgez $v1, .Labs2
        nop
        subu $v1, $zero, $v1
.Labs2:
        slt $at, $v0, $v1
        beq $at, $zero, .Lmax2
        nop
        addu $v0, $v1, $zero
.Lmax2:
        lw $v1, 12($a0)
        nop
        bgez $v1, .Labs3
        nop
        subu $v1, $zero, $v1
.Labs3:
        slt $at, $v0, $v1
        beq $at, $zero, .Lmax3
        nop
        addu $v0, $v1, $zero
.Lmax3:
        lw $v1, 16($a0)
        nop
        bgez $v1, .Labs4
        nop
        subu $v1, $zero, $v1
.Labs4:
        slt $at, $v0, $v1
        beq $at, $zero, .Lmax4
        nop
        addu $v0, $v1, $zero
.Lmax4:
        lw $v1, 20($a0)
        nop
        bgez $v1, .Labs5
        nop
        subu $v1, $zero, $v1
.Labs5:
        slt $at, $v0, $v1
        beq $at, $zero, .Lmax5
        nop
        addu $v0, $v1, $zero
.Lmax5:
        jr $ra
        nop
func_80114780:
        blez $a0, .Lbits
        addu $v0, $zero, $zero
.Lshift:
        sra $a0, $a0, 1
        bne $a0, $zero, .Lshift
        addiu $v0, $v0, 1
.Lbits:
        jr $ra
        nop
