# The guest code of the world render, rebuilt from its interfaces and algorithm, as the translation in translated/game/scene_draw/world_render.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E71E8
func_800E71E8:
        addiu   $sp, $sp, -24
        lui     $v1, 0x8014
        lw      $v1, -0x4624($v1)
        addiu   $v0, $zero, 3
        sw      $ra, 20($sp)
        bne     $v1, $v0, b_800E72FC
        sw      $s0, 16($sp)
b_800E7204:
        lui     $v0, 0x8014
        lh      $v0, -0x45B8($v0)
        nop
        bne     $v0, $zero, b_800E7268
        nop
b_800E7218:
        jal     0x80128DAC
        nop
b_800E7220:
        addu    $s0, $v0, $zero
        lui     $a0, 0x1F80
        jal     0x80128D0C
        ori     $a0, $a0, 0x03FC
b_800E7230:
        jal     0x801B5980
        addu    $a0, $zero, $zero
b_800E7238:
        jal     0x800E77BC
        addu    $a0, $zero, $zero
b_800E7240:
        jal     0x800E7A90
        addu    $a0, $zero, $zero
b_800E7248:
        jal     0x800E730C
        addu    $a0, $zero, $zero
b_800E7250:
        jal     0x800F43A0
        addu    $a0, $zero, $zero
b_800E7258:
        jal     0x800F463C
        addu    $a0, $zero, $zero
b_800E7260:
        j       b_800E72EC
        addu    $a0, $zero, $zero
b_800E7268:
        jal     0x80128DAC
        nop
b_800E7270:
        addu    $s0, $v0, $zero
        lui     $a0, 0x1F80
        jal     0x80128D0C
        ori     $a0, $a0, 0x03FC
b_800E7280:
        jal     0x801B5980
        addu    $a0, $zero, $zero
b_800E7288:
        jal     0x800E77BC
        addu    $a0, $zero, $zero
b_800E7290:
        jal     0x800E7A90
        addu    $a0, $zero, $zero
b_800E7298:
        jal     0x800E730C
        addu    $a0, $zero, $zero
b_800E72A0:
        jal     0x800F43A0
        addu    $a0, $zero, $zero
b_800E72A8:
        jal     0x800F463C
        addu    $a0, $zero, $zero
b_800E72B0:
        jal     0x801C9888
        addu    $a0, $zero, $zero
b_800E72B8:
        jal     0x801B5980
        addiu   $a0, $zero, 1
b_800E72C0:
        jal     0x800E77BC
        addiu   $a0, $zero, 1
b_800E72C8:
        jal     0x800E7A90
        addiu   $a0, $zero, 1
b_800E72D0:
        jal     0x800E730C
        addiu   $a0, $zero, 1
b_800E72D8:
        jal     0x800F43A0
        addiu   $a0, $zero, 1
b_800E72E0:
        jal     0x800F463C
        addiu   $a0, $zero, 1
b_800E72E8:
        addiu   $a0, $zero, 1
b_800E72EC:
        jal     0x801C9888
        nop
b_800E72F4:
        jal     0x80128D0C
        addu    $a0, $s0, $zero
b_800E72FC:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
