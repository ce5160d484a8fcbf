# The guest code of the card file transfers by name, 0x80126884-0x80126CC3,
# rebuilt from their steps, pieces and calls, as the translations in
# translated/game/card_manager/card_files_by_name.cpp read them; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80126884
func_80126884:
        addiu   $sp, $sp, -48
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        sw      $ra, 44($sp)
        lui     $s1, 0x801B
        addiu   $s1, $s1, 0x2C70
        addiu   $s0, $s1, 0x20
        addu    $s2, $a3, $zero
        addu    $s3, $a1, $zero
        addu    $s4, $a0, $zero
        addu    $s5, $a2, $zero
        lw      $s6, 64($sp)
        lw      $v0, 0($s1)
        nop
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x3068
        bgtz    $v0, P_B88
        nop
        lw      $v0, 16($s1)
        nop
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x2FC0
        bgez    $v0, P_B88
        nop
        andi    $v0, $s6, 0x7F
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x300C
        bne     $v0, $zero, P_B88
        nop
        andi    $v0, $s2, 0x7F
        bne     $v0, $zero, P_B80
        addu    $a0, $s4, $zero
        jal     0x80127630
        addu    $a1, $s0, $zero
        addu    $a0, $s0, $zero
        jal     0x8012825C
        addu    $a1, $s3, $zero
        addiu   $v0, $zero, 3
        sw      $v0, 0($s1)
        sw      $zero, 4($s1)
        sw      $zero, 8($s1)
        sw      $s2, 0x14($s1)
        sw      $s5, 0x1C($s1)
        sw      $s6, 0x18($s1)
        sw      $s4, 0xC($s1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x699C
        j       P_B94
        addiu   $v0, $zero, 1
P_B80:
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x3038
P_B88:
        jal     0x801282DC
        nop
        addu    $v0, $zero, $zero
P_B94:
        lw      $ra, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 48
        .org    0x118		# 0x8012699C
func_8012699C:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s1, $a0, $zero
        lw      $v1, 0($a0)
        addiu   $s0, $zero, 10
        beq     $v1, $s0, P_C2C
        slt     $v0, $s0, $v1
        bne     $v0, $zero, P_BF8
        addiu   $v0, $zero, 11
        beq     $v1, $zero, P_C10
        nop
        j       P_CB0
        addu    $v0, $zero, $zero
P_BF8:
        lw      $v1, 0($s1)
        addiu   $v0, $v0, 9
        beq     $v1, $v0, P_C88
        nop
        j       P_CB0
        addu    $v0, $zero, $zero
P_C10:
        lui     $at, 0x8014
        sw      $zero, -0x49F4($at)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x5E60
        j       P_CAC
        sw      $s0, 0($s1)
P_C2C:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C70
        lw      $v0, 4($s0)
        nop
        bne     $v0, $zero, P_CB0
        addiu   $v0, $zero, 1
        addiu   $a0, $s0, 0x20
        jal     0x80128D1C
        ori     $a1, $zero, 0x8001
        sw      $v0, 0x10($s0)
        bgez    $v0, P_C6C
        nop
        addiu   $v1, $zero, 5
        sw      $v1, 4($s0)
        j       P_CB0
        addiu   $v0, $zero, 1
P_C6C:
        addiu   $v0, $zero, 20
        sw      $v0, 0($s1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x6554
        j       P_CB0
        addu    $v0, $zero, $zero
P_C88:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C70
        lw      $a0, 0x10($s0)
        jal     0x80128D5C
        nop
        addiu   $v0, $zero, -1
        sw      $v0, 0x10($s0)
        j       P_CB0
        addiu   $v0, $zero, 1
P_CAC:
        addu    $v0, $zero, $zero
P_CB0:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
        .org    0x220		# 0x80126AA4
func_80126AA4:
        addiu   $sp, $sp, -48
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        sw      $ra, 44($sp)
        lui     $s1, 0x801B
        addiu   $s1, $s1, 0x2C70
        addiu   $s0, $s1, 0x20
        addu    $s2, $a3, $zero
        addu    $s3, $a1, $zero
        addu    $s4, $a0, $zero
        addu    $s5, $a2, $zero
        lw      $s6, 64($sp)
        lw      $v0, 0($s1)
        nop
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x3068
        bgtz    $v0, func_80126B88
        nop
        lw      $v0, 16($s1)
        nop
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x2FC0
        bgez    $v0, func_80126B88
        nop
        andi    $v0, $s6, 0x7F
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x300C
        bne     $v0, $zero, func_80126B88
        nop
        andi    $v0, $s2, 0x7F
        bne     $v0, $zero, func_80126B80
        addu    $a0, $s4, $zero
        jal     0x80127630
func_80126B3C:
        addu    $a1, $s0, $zero
        .org    0x2BC		# 0x80126B40
func_80126B40:
        addu    $a0, $s0, $zero
        jal     0x8012825C
        addu    $a1, $s3, $zero
        addiu   $v0, $zero, 4
        sw      $v0, 0($s1)
        sw      $zero, 4($s1)
        sw      $zero, 8($s1)
        sw      $s2, 0x14($s1)
        sw      $s5, 0x1C($s1)
        sw      $s6, 0x18($s1)
        sw      $s4, 0xC($s1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x6BBC
        j       func_80126B94
        addiu   $v0, $zero, 1
        .org    0x2FC		# 0x80126B80
func_80126B80:
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x3038
        .org    0x304		# 0x80126B88
func_80126B88:
        jal     0x801282DC
        nop
        addu    $v0, $zero, $zero
        .org    0x310		# 0x80126B94
func_80126B94:
        lw      $ra, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
func_80126BB8:
        addiu   $sp, $sp, 48
        .org    0x338		# 0x80126BBC
func_80126BBC:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s1, $a0, $zero
        lw      $v1, 0($a0)
        addiu   $s0, $zero, 10
        beq     $v1, $s0, func_80126C2C
        slt     $v0, $s0, $v1
        .org    0x35C		# 0x80126BE0
func_80126BE0:
        bne     $v0, $zero, func_80126BF8
func_80126BE4:
        addiu   $v0, $zero, 11
        .org    0x364		# 0x80126BE8
func_80126BE8:
        beq     $v1, $zero, func_80126C10
        nop
        j       func_80126CB0
        addu    $v0, $zero, $zero
        .org    0x374		# 0x80126BF8
func_80126BF8:
        lw      $v1, 0($s1)
        addiu   $v0, $v0, 9
        beq     $v1, $v0, func_80126C88
        nop
        j       func_80126CB0
        addu    $v0, $zero, $zero
        .org    0x38C		# 0x80126C10
func_80126C10:
        lui     $at, 0x8014
        sw      $zero, -0x49F0($at)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x5E60
        j       func_80126CAC
        sw      $s0, 0($s1)
        .org    0x3A8		# 0x80126C2C
func_80126C2C:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C70
        lw      $v0, 4($s0)
        nop
        bne     $v0, $zero, func_80126CB0
        addiu   $v0, $zero, 1
        addiu   $a0, $s0, 0x20
        jal     0x80128D1C
        ori     $a1, $zero, 0x8001
        sw      $v0, 0x10($s0)
        bgez    $v0, func_80126C6C
        nop
        addiu   $v1, $zero, 5
        sw      $v1, 4($s0)
        j       func_80126CB0
        addiu   $v0, $zero, 1
        .org    0x3E8		# 0x80126C6C
func_80126C6C:
        addiu   $v0, $zero, 20
        sw      $v0, 0($s1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x6748
        j       func_80126CB0
        addu    $v0, $zero, $zero
        .org    0x404		# 0x80126C88
func_80126C88:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C70
        lw      $a0, 0x10($s0)
        jal     0x80128D5C
        nop
        addiu   $v0, $zero, -1
        sw      $v0, 0x10($s0)
        j       func_80126CB0
        addiu   $v0, $zero, 1
        .org    0x428		# 0x80126CAC
func_80126CAC:
        addu    $v0, $zero, $zero
        .org    0x42C		# 0x80126CB0
func_80126CB0:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
