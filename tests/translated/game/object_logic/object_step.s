# The guest code of the object event step, rebuilt from its blocks, calls and algorithm, as the translation in translated/game/object_logic/object_step.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F56A4
func_800F56A4:
        addiu   $sp, $sp, -80
        sw      $s1, 68($sp)
        addu    $s1, $a0, $zero
        sw      $s0, 64($sp)
        addu    $s0, $a2, $zero
        sw      $ra, 72($sp)
        lhu     $v0, 0($s0)
        nop
        sll     $v1, $v0, 16
        sra     $v1, $v1, 16
        addiu   $v0, $zero, 95
        bne     $v1, $v0, b_800F56E4
        slti    $v0, $v1, 96
        addiu   $v0, $zero, 2
        j       b_800F5894
        sb      $v0, 134($s0)
b_800F56E4:
        bne     $v0, $zero, b_800F5718
        addiu   $v0, $zero, 111
        bne     $v1, $v0, b_800F5894
        nop
        addu    $a0, $s1, $zero
        addu    $a1, $s0, $zero
        jal     0x800F58AC
        nop
        addu    $a0, $s0, $zero
        jal     0x801C3FF4
        addiu   $a1, $zero, 1
        j       b_800F5894
        nop
b_800F5718:  # below 96: only 91 acts
        addiu   $v0, $zero, 91
        bne     $v1, $v0, b_800F5894
        nop
        lh      $v0, 138($s0)
        nop
        beq     $v0, $zero, b_800F5740
        nop
        addiu   $v0, $zero, 5
        j       b_800F5894
        sb      $v0, 134($s0)
b_800F5740:  # the matrix at the position, d = launch point - position
        lw      $v0, 52($s0)
        lw      $v1, 56($s0)
        lw      $a0, 60($s0)
        sw      $v0, 36($sp)
        sw      $v1, 40($sp)
        sw      $a0, 44($sp)
        lw      $a1, 144($s0)
        lw      $a2, 148($s0)
        lw      $a3, 152($s0)
        subu    $a1, $a1, $v0
        subu    $a2, $a2, $v1
        subu    $a3, $a3, $a0
        sw      $a1, 48($sp)
        sw      $a2, 52($sp)
        sw      $a3, 56($sp)
        bne     $a1, $zero, b_800F5794
        nop
        bne     $a2, $zero, b_800F5794
        nop
        beq     $a3, $zero, b_800F5894
        nop
b_800F5794:
        addiu   $a0, $sp, 48
        jal     0x8010B23C
        addiu   $a1, $sp, 48
        addiu   $a0, $sp, 48
        jal     0x801C7D94
        addiu   $a1, $sp, 16
        lw      $v0, 48($sp)
        nop
        sh      $v0, 216($s0)
        sra     $v0, $v0, 6
        sh      $v0, 16($s0)
        lw      $v0, 52($sp)
        nop
        sh      $v0, 218($s0)
        sra     $v0, $v0, 6
        sh      $v0, 18($s0)
        lw      $v0, 56($sp)
        nop
        sh      $v0, 220($s0)
        sra     $v0, $v0, 6
        sh      $v0, 20($s0)
        lw      $v0, 16($sp)
        nop
        sw      $v0, 32($s0)
        lw      $v0, 20($sp)
        nop
        sw      $v0, 36($s0)
        lw      $v0, 24($sp)
        nop
        sw      $v0, 40($s0)
        lw      $v0, 28($sp)
        nop
        sw      $v0, 44($s0)
        lw      $v0, 32($sp)
        nop
        sw      $v0, 48($s0)
        lw      $v0, 36($sp)
        nop
        sw      $v0, 52($s0)
        lw      $v0, 40($sp)
        nop
        sw      $v0, 56($s0)
        lw      $v0, 44($sp)
        nop
        sw      $v0, 60($s0)
        lw      $v0, 144($s0)
        nop
        sw      $v0, 176($s0)
        lw      $v0, 148($s0)
        nop
        sw      $v0, 180($s0)
        lw      $v0, 152($s0)
        nop
        sw      $v0, 184($s0)
        lw      $v0, 156($s0)
        nop
        sw      $v0, 188($s0)
        addiu   $v0, $zero, 3
        sb      $v0, 134($s0)
        sh      $zero, 132($s0)
        lhu     $v0, 138($s0)
        nop
        addiu   $v0, $v0, 1
        sh      $v0, 138($s0)
b_800F5894:
        addu    $v0, $zero, $zero
        lw      $ra, 72($sp)
        lw      $s1, 68($sp)
        lw      $s0, 64($sp)
        jr      $ra
        addiu   $sp, $sp, 80
