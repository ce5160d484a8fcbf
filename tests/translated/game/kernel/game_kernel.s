# The guest code of the game's kernel-call stubs, critical sections, root
# counters, directory-search hook and controller library outer layer,
# 0x80128C0C-0x80129653, as the translations in translated/game/kernel/ read
# it; linked at 0x80128C0C. Words that belong to no routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80128C0C
func_80128C0C:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x44
        nop
        .org    0x10		# 0x80128C1C
func_80128C1C:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x49
        nop
        nop
        divu    $zero, $v0, $v1
        .org    0x28		# 0x80128C34
func_80128C34:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x72
        nop
        nop
        nop
        .org    0x40		# 0x80128C4C
func_80128C4C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x07
        nop
        .org    0x50		# 0x80128C5C
func_80128C5C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x08
        nop
        .org    0x60		# 0x80128C6C
func_80128C6C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x09
        nop
        .org    0x70		# 0x80128C7C
func_80128C7C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x0A
        nop
        .org    0x80		# 0x80128C8C
func_80128C8C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x0B
        nop
        .org    0x90		# 0x80128C9C
func_80128C9C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x0C
        nop
        .org    0xA0		# 0x80128CAC
func_80128CAC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x16
        nop
        .org    0xB0		# 0x80128CBC
func_80128CBC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x17
        nop
        .org    0xC0		# 0x80128CCC
func_80128CCC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x18
        nop
        .org    0xD0		# 0x80128CDC
func_80128CDC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x19
        nop
        .org    0xE0		# 0x80128CEC
func_80128CEC:
        addiu   $a0, $zero, 1
        syscall 0
        jr      $ra
        nop
        .org    0xF0		# 0x80128CFC
func_80128CFC:
        addiu   $a0, $zero, 2
        syscall 0
        jr      $ra
        nop
        .org    0x100		# 0x80128D0C
func_80128D0C:
        addu    $v0, $sp, $zero
        jr      $ra
        addu    $sp, $a0, $zero
        .org    0x110		# 0x80128D1C
func_80128D1C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x32
        nop
        .org    0x120		# 0x80128D2C
func_80128D2C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x33
        nop
        .org    0x130		# 0x80128D3C
func_80128D3C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x34
        nop
        .org    0x140		# 0x80128D4C
func_80128D4C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x35
        nop
        .org    0x150		# 0x80128D5C
func_80128D5C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x36
        nop
        .org    0x160		# 0x80128D6C
func_80128D6C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x41
        nop
        .org    0x170		# 0x80128D7C
func_80128D7C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x43
        nop
        .org    0x180		# 0x80128D8C
func_80128D8C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x45
        nop
        .org    0x190		# 0x80128D9C
func_80128D9C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x5B
        nop
        .org    0x1A0		# 0x80128DAC
func_80128DAC:
        jr      $ra
        addu    $v0, $sp, $zero
        .org    0x1B0		# 0x80128DBC
func_80128DBC:
        addiu   $t2, $zero, 0xC0
        jr      $t2
        addiu   $t1, $zero, 0x0A
        nop
        .org    0x1C0		# 0x80128DCC
func_80128DCC:
        andi    $a0, $a0, 0xFFFF
        sltiu   $v0, $a0, 3
        beq     $v0, $zero, L80128E5C
        sll     $t0, $a0, 4
        lui     $v1, 0x8014
        lw      $v1, -0x4920($v1)
        andi    $a1, $a1, 0xFFFF
        addu    $v1, $v1, $t0
        sh      $zero, 4($v1)
        sh      $a1, 8($v1)
        addiu   $v0, $zero, 0x48
        addiu   $t1, $zero, 2
        beq     $a0, $t1, L80128E24
        andi    $t2, $a2, 1
        andi    $t3, $a2, 0x10
        beq     $t3, $zero, L80128E14
        nop
        addiu   $v0, $zero, 0x49
L80128E14:
        bne     $t2, $zero, L80128E30
        nop
        j       L80128E30
        ori     $v0, $v0, 0x100
L80128E24:
        bne     $t2, $zero, L80128E30
        nop
        ori     $v0, $v0, 0x200
L80128E30:
        andi    $t3, $a2, 0x1000
        beq     $t3, $zero, L80128E40
        nop
        ori     $v0, $v0, 0x10
L80128E40:
        lui     $v1, 0x8014
        lw      $v1, -0x4920($v1)
        nop
        addu    $v1, $v1, $t0
        sh      $v0, 4($v1)
        jr      $ra
        addiu   $v0, $zero, 1
L80128E5C:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
        .org    0x25C		# 0x80128E68
func_80128E68:
        andi    $a0, $a0, 0xFFFF
        sltiu   $v0, $a0, 3
        beq     $v0, $zero, L80128E94
        sll     $a0, $a0, 4
        lui     $v1, 0x8014
        lw      $v1, -0x4920($v1)
        nop
        addu    $v1, $v1, $a0
        lhu     $v0, 0($v1)
        jr      $ra
        nop
L80128E94:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
        .org    0x294		# 0x80128EA0
func_80128EA0:
        andi    $a0, $a0, 0xFFFF
        lui     $at, 0x8014
        lw      $t0, -0x4924($at)
        sll     $a0, $a0, 2
        lw      $t1, 4($t0)
        addu    $at, $at, $a0
        lw      $v1, -0x491C($at)
        sltiu   $v0, $a0, 12
        or      $t1, $t1, $v1
        sw      $t1, 4($t0)
        jr      $ra
        nop
        .org    0x2C4		# 0x80128ED0
func_80128ED0:
        andi    $a0, $a0, 0xFFFF
        lui     $at, 0x8014
        lw      $t0, -0x4924($at)
        sll     $a0, $a0, 2
        lw      $t1, 4($t0)
        addu    $at, $at, $a0
        lw      $v1, -0x491C($at)
        nop
        nor     $v1, $v1, $zero
        and     $t1, $t1, $v1
        sw      $t1, 4($t0)
        jr      $ra
        addiu   $v0, $zero, 1
        .org    0x2F8		# 0x80128F04
func_80128F04:
        andi    $a0, $a0, 0xFFFF
        sltiu   $v0, $a0, 3
        beq     $v0, $zero, L80128F2C
        sll     $a0, $a0, 4
        lui     $v1, 0x8014
        lw      $v1, -0x4920($v1)
        nop
        addu    $v1, $v1, $a0
        jr      $ra
        sh      $zero, 0($v1)
L80128F2C:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
        .org    0x330		# 0x80128F3C
func_80128F3C:
        addiu   $sp, $sp, -40
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $ra, 32($sp)
        addu    $s2, $a0, $zero
        addu    $s3, $a1, $zero
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2D80
        addiu   $t0, $zero, 39
        addu    $v0, $a0, $zero
L80128F6C:
        lb      $a0, 0($v0)
        nop
        slti    $at, $a0, 0x3B
        bne     $at, $zero, L80128F98
        nop
        beq     $t0, $zero, L80128F98
        addiu   $v0, $v0, 1
        sb      $a0, 0($v1)
        addiu   $t0, $t0, -1
        j       L80128F6C
        addiu   $v1, $v1, 1
L80128F98:
        sb      $zero, 0($v1)
        lw      $s0, 0x150($zero)
        lw      $v1, 0x154($zero)
        lui     $at, 0xCCCC
        ori     $at, $at, 0xCCCD
        multu   $v1, $at
        mfhi    $v1
        srl     $v1, $v1, 6
        sll     $v0, $v1, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 4
        addu    $s1, $s0, $v0
L80128FC8:
        sltu    $v0, $s0, $s1
        beq     $v0, $zero, L80129000
        nop
        lw      $a0, 0($s0)
        nop
        beq     $a0, $zero, L80128FF8
        nop
        lui     $a1, 0x801B
        jal     0x8012826C
        addiu   $a1, $a1, 0x2D80
        beq     $v0, $zero, L80129008
        nop
L80128FF8:
        j       L80128FC8
        addiu   $s0, $s0, 80
L80129000:
        j       L801290BC
        addu    $v0, $zero, $zero
L80129008:
        lw      $v0, 0x34($s0)
        nop
        lui     $at, 0x8013
        addiu   $at, $at, -0x6F28
        beq     $v0, $at, L80129028
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2D78($at)
L80129028:
        lw      $s0, 0x150($zero)
        lw      $v1, 0x154($zero)
        lui     $at, 0xCCCC
        ori     $at, $at, 0xCCCD
        multu   $v1, $at
        mfhi    $v1
        nop
        nop
        nop
        nop
        srl     $v1, $v1, 6
        sll     $v0, $v1, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 4
        addu    $s1, $s0, $v0
        j       L80129070
        nop
L8012906C:
        addiu   $s0, $s0, 80
L80129070:
        sltu    $v0, $s0, $s1
        beq     $v0, $zero, L801290B0
        nop
        lw      $a0, 0($s0)
        nop
        beq     $a0, $zero, L8012906C
        nop
        lui     $a1, 0x801B
        jal     0x8012826C
        addiu   $a1, $a1, 0x2D80
        bne     $v0, $zero, L8012906C
        nop
        lui     $v0, 0x8013
        addiu   $v0, $v0, -0x6F28
        j       L801290B0
        sw      $v0, 0x34($s0)
L801290B0:
        addu    $a0, $s2, $zero
        jal     func_801291DC
        addu    $a1, $s3, $zero
L801290BC:
        lw      $ra, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0x4CC		# 0x801290D8
func_801290D8:
        addiu   $sp, $sp, -48
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $ra, 40($sp)
        addu    $s2, $a0, $zero
        addu    $s4, $a1, $zero
        addu    $s5, $a2, $zero
        lw      $v0, 0($a0)
        nop
        bne     $v0, $zero, L80129118
        addiu   $v1, $zero, 1
        sw      $v1, 0($s2)
L80129118:
        lui     $s3, 0x801B
        lw      $s3, 0x2D78($s3)
        nop
        lw      $s0, 0x150($zero)
        lw      $v1, 0x154($zero)
        lui     $at, 0xCCCC
        ori     $at, $at, 0xCCCD
        multu   $v1, $at
        mfhi    $v1
        srl     $v1, $v1, 6
        sll     $v0, $v1, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 4
        addu    $s1, $s0, $v0
L80129150:
        sltu    $v0, $s0, $s1
        beq     $v0, $zero, L8012918C
        nop
        lw      $a0, 0($s0)
        nop
        beq     $a0, $zero, L80129180
        nop
        lui     $a1, 0x801B
        jal     0x8012826C
        addiu   $a1, $a1, 0x2D80
        beq     $v0, $zero, L80129188
        nop
L80129180:
        j       L80129150
        addiu   $s0, $s0, 80
L80129188:
        sw      $s3, 0x34($s0)
L8012918C:
        lui     $v0, 0x801B
        lw      $v0, 0x2D78($v0)
        nop
        nop
        nop
        nop
        addu    $a0, $s2, $zero
        addu    $a1, $s4, $zero
        jalr    $ra, $v0
        addu    $a2, $s5, $zero
        lw      $ra, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 48
        .org    0x5D0		# 0x801291DC
func_801291DC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x42
        nop
        .org    0x5E0		# 0x801291EC
func_801291EC:
        lui     $at, 0x8014
        jr      $ra
        sw      $a0, -0x4904($at)
        .org    0x5EC		# 0x801291F8
func_801291F8:
        lui     $v0, 0x8014
        lw      $v0, -0x4904($v0)
        jr      $ra
        nop
        .org    0x5FC		# 0x80129208
func_80129208:
        addiu   $sp, $sp, -40
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        sw      $s1, 20($sp)
        addu    $s1, $a1, $zero
        sw      $s2, 24($sp)
        addu    $s2, $a2, $zero
        sw      $s3, 28($sp)
        sw      $ra, 32($sp)
        jal     func_801295EC
        addu    $s3, $a3, $zero
        jal     func_80128CEC
        nop
        jal     func_80129574
        nop
        jal     func_80128CFC
        nop
        jal     func_80128D9C
        addu    $a0, $zero, $zero
        jal     func_80129390
        nop
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $s2, $zero
        jal     func_8012951C
        addu    $a3, $s3, $zero
        addiu   $v0, $zero, 1
        lui     $at, 0x8014
        sw      $v0, -0x4904($at)
        lw      $ra, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0x68C		# 0x80129298
func_80129298:
        addiu   $sp, $sp, -40
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        sw      $s1, 20($sp)
        addu    $s1, $a1, $zero
        sw      $s2, 24($sp)
        addu    $s2, $a2, $zero
        sw      $s3, 28($sp)
        sw      $ra, 32($sp)
        jal     func_801295EC
        addu    $s3, $a3, $zero
        jal     func_80128CEC
        nop
        jal     func_80129574
        nop
        jal     func_80128CFC
        nop
        jal     func_80128D9C
        addu    $a0, $zero, $zero
        jal     func_80129390
        nop
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $s2, $zero
        jal     func_801294EC
        addu    $a3, $s3, $zero
        addiu   $v0, $zero, 1
        lui     $at, 0x8014
        sw      $v0, -0x4904($at)
        lw      $ra, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0x71C		# 0x80129328
func_80129328:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     func_801294FC
        nop
        jal     func_80128D9C
        addu    $a0, $zero, $zero
        jal     func_8012954C
        nop
        lw      $ra, 16($sp)
        addiu   $v0, $zero, 1
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x74C		# 0x80129358
func_80129358:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     func_80129560
        nop
        jal     func_8012950C
        nop
        jal     func_80129408
        nop
        lui     $at, 0x8014
        sw      $zero, -0x4904($at)
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x784		# 0x80129390
func_80129390:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     func_80128CEC
        sw      $s0, 16($sp)
        lui     $v0, 0x8013
        addiu   $v0, $v0, -0x6BC0
        lui     $at, 0x801B
        sw      $v0, 0x2DAC($at)
        lui     $v0, 0x8013
        addiu   $v0, $v0, -0x6B58
        lui     $at, 0x801B
        sw      $v0, 0x2DB0($at)
        nop
        lui     $at, 0x801B
        sw      $zero, 0x2DB4($at)
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2DA8
        addiu   $a0, $zero, 1
        jal     func_8012953C
        addu    $a1, $s0, $zero
        addiu   $a0, $zero, 1
        jal     func_8012952C
        addu    $a1, $s0, $zero
        jal     func_80128CFC
        nop
        addiu   $v0, $zero, 1
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x7FC		# 0x80129408
func_80129408:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     func_80128CEC
        nop
        addiu   $a0, $zero, 1
        lui     $a1, 0x801B
        jal     func_8012953C
        addiu   $a1, $a1, 0x2DA8
        jal     func_80128CFC
        nop
        lw      $ra, 16($sp)
        addiu   $v0, $zero, 1
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x834		# 0x80129440
func_80129440:
        lui     $v0, 0x8014
        lw      $v0, -0x4900($v0)
        addiu   $sp, $sp, -16
        addiu   $a0, $zero, -1
        sh      $zero, 10($v0)
        addiu   $v0, $zero, 10
        sw      $v0, 0($sp)
        lw      $v0, 0($sp)
        nop
        addiu   $v0, $v0, -1
        sw      $v0, 0($sp)
        lw      $v1, 0($sp)
        nop
        beq     $v1, $a0, L8012949C
        nop
L8012947C:
        lw      $v0, 0($sp)
        nop
        addiu   $v0, $v0, -1
        sw      $v0, 0($sp)
        lw      $v1, 0($sp)
        nop
        bne     $v1, $a0, L8012947C
        nop
L8012949C:
        addiu   $sp, $sp, 16
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x89C		# 0x801294A8
func_801294A8:
        lui     $v0, 0x8014
        lw      $v0, -0x48FC($v0)
        nop
        lw      $v1, 4($v0)
        nop
        andi    $v1, $v1, 1
        beq     $v1, $zero, L801294DC
        nop
        lw      $v0, 0($v0)
        nop
        andi    $v0, $v0, 1
        jr      $ra
        nop
L801294DC:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
        .org    0x8E0		# 0x801294EC
func_801294EC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x12
        nop
        .org    0x8F0		# 0x801294FC
func_801294FC:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x13
        nop
        .org    0x900		# 0x8012950C
func_8012950C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x14
        nop
        .org    0x910		# 0x8012951C
func_8012951C:
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x15
        nop
        .org    0x920		# 0x8012952C
func_8012952C:
        addiu   $t2, $zero, 0xC0
        jr      $t2
        addiu   $t1, $zero, 0x02
        nop
        .org    0x930		# 0x8012953C
func_8012953C:
        addiu   $t2, $zero, 0xC0
        jr      $t2
        addiu   $t1, $zero, 0x03
        nop
        .org    0x940		# 0x8012954C
func_8012954C:
        lui     $t1, 0x801B
        lw      $t1, 0x2DC0($t1)
        nop
        jr      $t1                     # a word of 0 returns to ra instead
        nop
        .org    0x954		# 0x80129560
func_80129560:
        lui     $t1, 0x801B
        lw      $t1, 0x2DC4($t1)
        nop
        jr      $t1                     # a word of 0 returns to ra instead
        nop
        .org    0x968		# 0x80129574
func_80129574:
        lui     $at, 0x801B
        sw      $ra, 0x2DB8($at)
        jal     func_80128CEC
        nop
        addiu   $t2, $zero, 0xB0
        addiu   $t1, $zero, 0x57
        jalr    $ra, $t2
        nop
        lw      $v0, 0x16C($v0)
        addiu   $t1, $zero, 11
        addiu   $t0, $v0, 0x884
        lui     $at, 0x801B
        sw      $t0, 0x2DC0($at)
        addiu   $t0, $v0, 0x894
        lui     $at, 0x801B
        sw      $t0, 0x2DC4($at)
L801295B4:
        sw      $zero, 0x594($v0)
        addiu   $t1, $t1, -1
        addiu   $v0, $v0, 4
        bne     $t1, $zero, L801295B4
        nop
        jal     func_80128C0C
        nop
        lui     $at, 0x801B
        lw      $ra, 0x2DB8($at)
        nop
        jr      $ra
        nop
        .org    0x9E0		# 0x801295EC
func_801295EC:
        lui     $at, 0x801B
        sw      $ra, 0x2DC8($at)
        jal     func_80128CEC
        nop
        addiu   $t2, $zero, 0xB0
        addiu   $t1, $zero, 0x57
        jalr    $ra, $t2
        nop
        addiu   $t2, $zero, 9
        lw      $v0, 0x16C($v0)
        nop
        addiu   $v0, $v0, 0x62C
L8012961C:
        sw      $zero, 0($v0)
        addiu   $t2, $t2, -1
        addiu   $v0, $v0, 4
        bne     $t2, $zero, L8012961C
        nop
        jal     func_80128C0C
        nop
        jal     func_80128CFC
        nop
        lui     $at, 0x801B
        lw      $ra, 0x2DC8($at)
        nop
        jr      $ra
        nop
