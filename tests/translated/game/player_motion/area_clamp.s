# The guest code of the player position clamp, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/area_clamp.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EBBB8
func_800EBBB8:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        sw      $ra, 24($sp)
        sw      $s1, 20($sp)
        jal     0x800E3570
        addu    $s1, $zero, $zero
b_800EBBD4:
        beq     $v0, $zero, b_800EBCA0
        nop
b_800EBBDC:
        sll     $v1, $s0, 1
        addu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 6
        lui     $a0, 0x8018
        addiu   $a0, $a0, -0x06A8
        addu    $a0, $v1, $a0
        lw      $a1, 1084($a0)
        nop
        lw      $a2, 1092($a0)
        nop
        lw      $v0, 116($gp)
        nop
        slt     $v1, $a1, $v0
        beq     $v1, $zero, b_800EBC34
        nop
b_800EBC28:
        addu    $a1, $v0, $zero
        j       b_800EBC4C
        nop
b_800EBC34:
        lw      $v0, 128($gp)
        nop
        slt     $v1, $v0, $a1
        beq     $v1, $zero, b_800EBC4C
        nop
b_800EBC48:
        addu    $a1, $v0, $zero
b_800EBC4C:
        lw      $v0, 120($gp)
        nop
        slt     $v1, $a2, $v0
        beq     $v1, $zero, b_800EBC6C
        nop
b_800EBC60:
        addu    $a2, $v0, $zero
        j       b_800EBC84
        nop
b_800EBC6C:
        lw      $v0, 148($gp)
        nop
        slt     $v1, $v0, $a2
        beq     $v1, $zero, b_800EBC84
        nop
b_800EBC80:
        addu    $a2, $v0, $zero
b_800EBC84:
        sw      $a1, 1084($a0)
        sw      $a2, 1092($a0)
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
b_800EBCA0:
        sll     $v1, $s0, 1
        addu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 6
        lui     $a0, 0x8018
        addiu   $a0, $a0, -0x06A8
        addu    $a0, $v1, $a0
        lw      $a1, 1084($a0)
        nop
        lw      $a2, 1092($a0)
        nop
        slti    $v1, $a1, -5000
        beq     $v1, $zero, b_800EBCF4
        nop
b_800EBCE4:
        addiu   $a1, $zero, -5000
        addiu   $s1, $zero, 1
        j       b_800EBD08
        nop
b_800EBCF4:
        slti    $v1, $a1, 5001
        bne     $v1, $zero, b_800EBD08
        nop
b_800EBD00:
        addiu   $a1, $zero, 5000
        addiu   $s1, $zero, 1
b_800EBD08:
        slti    $v1, $a2, -5000
        beq     $v1, $zero, b_800EBD24
        nop
b_800EBD14:
        addiu   $a2, $zero, -5000
        addiu   $s1, $zero, 1
        j       b_800EBD38
        nop
b_800EBD24:
        slti    $v1, $a2, 5001
        bne     $v1, $zero, b_800EBD38
        nop
b_800EBD30:
        addiu   $a2, $zero, 5000
        addiu   $s1, $zero, 1
b_800EBD38:
        sw      $a1, 1084($a0)
        beq     $s1, $zero, b_800EBD58
        sw      $a2, 1092($a0)
b_800EBD44:
        addu    $v0, $a1, $zero
        addu    $a1, $a2, $zero
        addu    $a2, $v0, $zero
        jal     0x801E60E8
        addiu   $a0, $zero, 1
b_800EBD58:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
