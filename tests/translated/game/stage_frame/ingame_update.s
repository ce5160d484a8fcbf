# The guest code of the in-game update, rebuilt from its return points and algorithm, as the translation in translated/game/stage_frame/ingame_update.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E6AFC
func_800E6AFC:
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        lui     $s1, 0x8014
        lw      $s1, -0x4624($s1)
        sw      $s0, 16($sp)
        addiu   $s0, $zero, 1
        sw      $ra, 24($sp)
        beq     $s1, $s0, b_800E6CD4
        slti    $v0, $s1, 2
b_800E6B20:
        beq     $v0, $zero, b_800E6B38
        nop
b_800E6B28:
        beq     $s1, $zero, b_800E6B54
        nop
b_800E6B30:
        j       b_800E6FB0
        nop
b_800E6B38:
        addiu   $v0, $zero, 2
        beq     $s1, $v0, b_800E6D98
        addiu   $v0, $zero, 3
b_800E6B44:
        beq     $s1, $v0, b_800E6DA0
        nop
b_800E6B4C:
        j       b_800E6FB0
        nop
b_800E6B54:
        jal     0x800E4FE4
        nop
b_800E6B5C:
        jal     0x800E39D4
        nop
b_800E6B64:
        jal     0x800FC284
        nop
b_800E6B6C:
        jal     0x800E5C2C
        nop
b_800E6B74:
        jal     0x800E6FC4
        nop
b_800E6B7C:
        jal     0x800F81A0
        nop
b_800E6B84:
        jal     0x800F518C
        nop
b_800E6B8C:
        jal     0x801ED1BC
        addiu   $a0, $zero, 3
b_800E6B94:
        jal     0x801F396C
        nop
b_800E6B9C:
        jal     0x801F3DEC
        nop
b_800E6BA4:
        jal     0x801EDC74
        nop
b_800E6BAC:
        lui     $v0, 0x8014
        lh      $v0, -0x45B8($v0)
        lui     $a0, 0x800E
        bne     $v0, $zero, b_800E6BD4
        addiu   $v1, $zero, 1
b_800E6BC0:
        addiu   $v0, $zero, 160
        lui     $at, 0x8014
        sw      $v0, -0x47A0($at)
        j       b_800E6BFC
        addiu   $v0, $zero, 120
b_800E6BD4:
        bne     $v0, $v1, b_800E6BF0
        addiu   $v0, $zero, 160
b_800E6BDC:
        addiu   $v0, $zero, 80
        lui     $at, 0x8014
        sw      $v0, -0x47A0($at)
        j       b_800E6BFC
        addiu   $v0, $zero, 120
b_800E6BF0:
        lui     $at, 0x8014
        sw      $v0, -0x47A0($at)
        addiu   $v0, $zero, 60
b_800E6BFC:
        lui     $at, 0x8014
        sw      $v0, -0x4770($at)
        lui     $a1, 0x800E
        lw      $a1, 0x19E0($a1)
        addiu   $a0, $a0, 0x1C2C
        jal     0x800E3CDC
        nop
b_800E6C18:
        jal     0x801DD85C
        nop
b_800E6C20:
        jal     0x801DD6B0
        nop
b_800E6C28:
        jal     0x801DD8B4
        nop
b_800E6C30:
        jal     0x801DDD98
        nop
b_800E6C38:
        jal     0x801DDE50
        nop
b_800E6C40:
        lui     $v0, 0x8014
        lw      $v0, -0x4790($v0)
        nop
        lui     $at, 0x8014
        jal     0x800FC428
        sw      $v0, -0x4340($at)
b_800E6C58:
        jal     0x801DDF38
        nop
b_800E6C60:
        jal     0x801C8630
        nop
b_800E6C68:
        jal     0x800F2518
        nop
b_800E6C70:
        jal     0x800F733C
        addu    $a0, $zero, $zero
b_800E6C78:
        jal     0x800FC58C
        nop
b_800E6C80:
        jal     0x800FC3C8
        nop
b_800E6C88:
        lui     $a0, 0x8014
        lh      $a0, -0x45B8($a0)
        jal     0x800E35A8
        nop
b_800E6C98:
        jal     0x800E6724
        nop
b_800E6CA0:
        lui     $at, 0x8014
        sw      $zero, -0x47E8($at)
        lui     $at, 0x8014
        sw      $s0, -0x4314($at)
        lui     $at, 0x8014
        sw      $zero, -0x4344($at)
        lui     $v0, 0x8014
        lw      $v0, -0x4624($v0)
        nop
        addiu   $v0, $v0, 1
        lui     $at, 0x8014
        j       b_800E6FB0
        sw      $v0, -0x4624($at)
b_800E6CD4:
        lui     $v0, 0x8014
        lw      $v0, -0x4398($v0)
        nop
        lui     $at, 0x8014
        sw      $v0, -0x470C($at)
        jal     0x800E5E34
        lui     $s0, 0x8018
b_800E6CF0:
        jal     0x800E5C6C
        addiu   $s0, $s0, -0x06A8
b_800E6CF8:
        jal     0x801B38D4
        nop
b_800E6D00:
        sw      $zero, 4($s0)
        addu    $a0, $zero, $zero
        jal     0x800F3F98
        sw      $zero, 0x0AC4($s0)
b_800E6D10:
        jal     0x800F3F98
        addiu   $a0, $zero, 1
b_800E6D18:
        jal     0x800EAEA8
        nop
b_800E6D20:
        jal     0x801C8728
        nop
b_800E6D28:
        jal     0x801B61D4
        nop
b_800E6D30:
        jal     0x801B6250
        nop
b_800E6D38:
        jal     0x801B6324
        nop
b_800E6D40:
        jal     0x800F546C
        nop
b_800E6D48:
        jal     0x800F518C
        nop
b_800E6D50:
        lui     $at, 0x8014
        sw      $s1, -0x474C($at)
        lui     $at, 0x8014
        sw      $zero, -0x4788($at)
        lui     $at, 0x8014
        sw      $zero, -0x4744($at)
        sh      $zero, 0x095A($s0)
        sh      $zero, 0x141A($s0)
        lui     $v1, 0x8014
        lw      $v1, -0x4624($v1)
        addiu   $a0, $zero, 1
        addiu   $v1, $v1, 1
        lui     $at, 0x8014
        sw      $v1, -0x4624($at)
        jal     0x800E4844
        addu    $a1, $zero, $zero
b_800E6D90:
        j       b_800E6FB0
        nop
b_800E6D98:
        lui     $at, 0x8014
        sw      $v0, -0x4624($at)
b_800E6DA0:
        jal     0x80128DAC
        nop
b_800E6DA8:
        sw      $v0, 996($gp)
        lui     $a0, 0x1F80
        jal     0x80128D0C
        ori     $a0, $a0, 0x03FC
b_800E6DB8:
        jal     0x800F5418
        nop
b_800E6DC0:
        jal     0x800E68EC
        nop
b_800E6DC8:
        jal     0x801E42E8
        nop
b_800E6DD0:
        jal     0x800E6A54
        nop
b_800E6DD8:
        lui     $v0, 0x8014
        lw      $v0, -0x47A4($v0)
        nop
        beq     $v0, $s0, b_800E6F28
        nop
b_800E6DEC:
        jal     0x800EEC08
        nop
b_800E6DF4:
        jal     0x801E633C
        nop
b_800E6DFC:
        jal     0x801DE8E8
        nop
b_800E6E04:
        jal     0x800F25B0
        nop
b_800E6E0C:
        jal     0x801DED34
        nop
b_800E6E14:
        jal     0x801B39B8
        nop
b_800E6E1C:
        jal     0x800F08E4
        nop
b_800E6E24:
        jal     0x801C8910
        nop
b_800E6E2C:
        jal     0x800EAEF0
        nop
b_800E6E34:
        jal     0x800EB05C
        nop
b_800E6E3C:
        jal     0x800EBD6C
        nop
b_800E6E44:
        jal     0x800EAEA8
        nop
b_800E6E4C:
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)
        addiu   $v1, $zero, 12
        beq     $v0, $v1, b_800E6E70
        nop
b_800E6E60:
        jal     0x800EEC78
        nop
b_800E6E68:
        j       b_800E6E78
        nop
b_800E6E70:
        jal     0x800EF74C
        nop
b_800E6E78:
        jal     0x800F18F8
        nop
b_800E6E80:
        jal     0x801E1F84
        nop
b_800E6E88:
        jal     0x801CA970
        nop
b_800E6E90:
        jal     0x800F5500
        nop
b_800E6E98:
        jal     0x801CB780
        nop
b_800E6EA0:
        jal     0x801CB990
        nop
b_800E6EA8:
        jal     0x801D84F4
        nop
b_800E6EB0:
        jal     0x800F01B0
        nop
b_800E6EB8:
        lui     $v0, 0x8014
        lw      $v0, -0x45AC($v0)
        nop
        andi    $v0, $v0, 1
        beq     $v0, $zero, b_800E6ED8
        nop
b_800E6ED0:
        jal     0x800EFB60
        nop
b_800E6ED8:
        jal     0x800F3154
        nop
b_800E6EE0:
        jal     0x800E605C
        nop
b_800E6EE8:
        jal     0x800F460C
        nop
b_800E6EF0:
        jal     0x801B88A4
        nop
b_800E6EF8:
        jal     0x801C846C
        nop
b_800E6F00:
        jal     0x801C3D1C
        nop
b_800E6F08:
        jal     0x801B64B4
        nop
b_800E6F10:
        jal     0x801C8A84
        nop
b_800E6F18:
        jal     0x800E69C8
        nop
b_800E6F20:
        jal     0x800EEC20
        nop
b_800E6F28:
        jal     0x800F9E14
        nop
b_800E6F30:
        jal     0x800F9F9C
        nop
b_800E6F38:
        lui     $v0, 0x8018
        lh      $v0, 0x4288($v0)
        nop
        beq     $v0, $zero, b_800E6F74
        nop
b_800E6F4C:
        lui     $v0, 0x8018
        lh      $v0, 0x4290($v0)
        nop
        beq     $v0, $zero, b_800E6F74
        nop
b_800E6F60:
        lui     $v0, 0x8014
        lw      $v0, -0x470C($v0)
        nop
        bne     $v0, $zero, b_800E6FA4
        nop
b_800E6F74:
        lui     $v0, 0x8014
        lw      $v0, -0x4788($v0)
        nop
        bne     $v0, $zero, b_800E6FA4
        nop
b_800E6F88:
        lui     $at, 0x8014
        jal     0x800E47B8
        sw      $s0, -0x4788($at)
b_800E6F94:
        jal     0x800E45E0
        addu    $a0, $zero, $zero
b_800E6F9C:
        jal     0x800E45E0
        addiu   $a0, $zero, 1
b_800E6FA4:
        lw      $a0, 996($gp)
        jal     0x80128D0C
        nop
b_800E6FB0:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
