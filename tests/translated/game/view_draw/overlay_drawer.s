# The guest code of translated/game/view_draw/overlay_drawer.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F463C
func_800F463C:
b_800F463C:
        addiu $sp, $sp, -32
        sw $s2, 24($sp)
        lh $v0, 0x028C($gp)                     # the second view
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        sw $ra, 28($sp)
        bne $v0, $zero, b_800F4AF8
        nop
b_800F465C:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2838
        addiu $a2, $zero, 11
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4678:
        lw $v0, 0x0274($gp)                     # player 0's health bar
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4160
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4694:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4328
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F46B0:
        lw $v0, 0x0274($gp)                     # player 0's spin
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4298
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F46CC:
        lw $v0, 0x0244($gp)                     # player 0's icon row
        nop
        blez $v0, b_800F471C
        addu $s0, $zero, $zero
b_800F46DC:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x09C0
b_800F46E4:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4704:
        lw $v0, 0x0244($gp)
        slti $v1, $s0, 10                       # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F46E4
        nop
b_800F471C:
        lw $v0, 0x0274($gp)                     # player 0's arrival
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F58
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4738:
        lw $v0, 0x014C($gp)                     # player 0's stock
        nop
        blez $v0, b_800F4788
        addu $s0, $zero, $zero
b_800F4748:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x1F20
b_800F4750:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4770:
        lw $v0, 0x014C($gp)
        slti $v1, $s0, 8                        # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4750
        nop
b_800F4788:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2814
        addiu $a2, $zero, 11
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F47A4:
        lw $v0, 0x0274($gp)                     # player 1's health bar
        lui $a0, 0x8014
        addiu $a0, $a0, -0x413C
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F47C0:
        jal 0x800E3570                          # player 1's row only outside game state 12
        addiu $a0, $zero, 1
b_800F47C8:
        beq $v0, $zero, b_800F48EC
        nop
b_800F47D0:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, 0x434C
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 10
b_800F47E8:
        lw $v0, 0x0274($gp)                     # player 1's spin
        lui $a0, 0x8018
        addiu $a0, $a0, 0x42BC
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4804:
        lw $v0, 0x0248($gp)                     # player 1's icon row
        nop
        blez $v0, b_800F4854
        addu $s0, $zero, $zero
b_800F4814:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x0858
b_800F481C:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F483C:
        lw $v0, 0x0248($gp)
        slti $v1, $s0, 10                       # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F481C
        nop
b_800F4854:
        lw $v0, 0x0274($gp)                     # player 1's arrival
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F34
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4870:
        lw $v0, 0x0150($gp)                     # player 1's stock
        nop
        blez $v0, b_800F48C0
        addu $s0, $zero, $zero
b_800F4880:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x1E00
b_800F4888:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F48A8:
        lw $v0, 0x0150($gp)
        slti $v1, $s0, 8                        # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4888
        nop
b_800F48C0:
        jal 0x800E6850                          # the pointer only while play goes on
        nop
b_800F48C8:
        bne $v0, $zero, b_800F48EC
        nop
b_800F48D0:
        lw $v0, 0x0274($gp)                     # player 0's pointer
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4118
        addiu $a2, $zero, 20
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F48EC:
        lw $v0, 0x0274($gp)                     # player 0's horizon
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4190
        addiu $a2, $zero, 2000
        addiu $a1, $v0, 204
        jal 0x80111E8C
        nop
b_800F4908:
        lh $v1, 0x028E($gp)                     # the timer: record 0 alone in game state 12 or without a limit
        nop
        addiu $v0, $zero, 12
        beq $v1, $v0, b_800F4974
        nop
b_800F491C:
        lw $v1, 0x0138($gp)
        nop
        addiu $v0, $zero, -1
        beq $v1, $v0, b_800F4974
        nop
b_800F4930:
        addiu $s0, $zero, 1
b_800F4934:
        lw $v0, 0x0274($gp)
        sll $v1, $s0, 3
        addu $v1, $v1, $s0
        sll $v1, $v1, 2
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        addu $a0, $a0, $v1
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 3
b_800F495C:
        addiu $s0, $s0, 1
        slti $v0, $s0, 5
        bne $v0, $zero, b_800F4934
        nop
b_800F496C:
        j b_800F498C
        nop
b_800F4974:
        lw $v0, 0x0274($gp)                     # timer record 0
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 3
b_800F498C:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x04C0
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F49A8:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C98
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F49C4:
        lw $v0, 0x0274($gp)
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0530
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F49E4:
        lw $v0, 0x0274($gp)                     # player 0's gauge level
        nop
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2000
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4A04:
        jal 0x800E3570                          # the gauge and marks of player 1 only outside game state 12
        addiu $a0, $zero, 1
b_800F4A0C:
        beq $v0, $zero, b_800F4AA8
        addiu $a2, $zero, 10
b_800F4A14:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x050C
        jal 0x8011205C
        addiu $a1, $v0, 204
b_800F4A28:
        lw $v0, 0x0274($gp)                     # player 1's gauge level
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1FDC
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 10
b_800F4A40:
        lw $v0, 0x0274($gp)                     # player 0's mark 0
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x40B0
        addiu $a2, $zero, 12
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4A60:
        lw $v0, 0x0274($gp)                     # player 0's mark 1
        lui $a0, 0x8014
        addiu $a0, $a0, -0x408C
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 12
b_800F4A78:
        lw $v0, 0x0274($gp)                     # player 1's mark 0
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4068
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 12
b_800F4A90:
        lw $v0, 0x0274($gp)                     # player 1's mark 1
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4044
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 12
b_800F4AA8:
        lw $v0, 0x0274($gp)                     # player 0's flash
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1CE0
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4AC4:
        lw $v0, 0x0274($gp)                     # player 0's countdown
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3EE8
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4AE0:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0578
        addiu $a1, $v0, 204
        j b_800F516C
        addiu $a2, $zero, 10
b_800F4AF8:
        bne $a0, $zero, b_800F4E20
        nop
b_800F4B00:
        lw $v0, 0x0274($gp)
        nop
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2838
        addiu $a2, $zero, 11
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4B20:
        lw $v0, 0x0274($gp)                     # player 0's health bar
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4160
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4B3C:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4328
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4B58:
        lw $v0, 0x0274($gp)                     # player 0's spin
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4298
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4B74:
        lw $v0, 0x0244($gp)                     # the icon row
        nop
        blez $v0, b_800F4BC4
        addu $s0, $zero, $zero
b_800F4B84:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x09C0
b_800F4B8C:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4BAC:
        lw $v0, 0x0244($gp)
        slti $v1, $s0, 10                       # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4B8C
        nop
b_800F4BC4:
        lw $v0, 0x0274($gp)                     # player 0's arrival
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F58
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4BE0:
        lw $v0, 0x014C($gp)                     # the stock
        nop
        blez $v0, b_800F4C30
        addu $s0, $zero, $zero
b_800F4BF0:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x1F20
b_800F4BF8:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4C18:
        lw $v0, 0x014C($gp)
        slti $v1, $s0, 8                        # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4BF8
        nop
b_800F4C30:
        jal 0x800E6850                          # the pointer only while play goes on
        nop
b_800F4C38:
        bne $v0, $zero, b_800F4C5C
        nop
b_800F4C40:
        lw $v0, 0x0274($gp)                     # player 0's pointer
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4118
        addiu $a2, $zero, 20
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4C5C:
        lw $v0, 0x0274($gp)                     # player 0's horizon
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4190
        addiu $a2, $zero, 2000
        addiu $a1, $v0, 204
        jal 0x80111E8C
        nop
b_800F4C78:
        lw $v1, 0x0138($gp)                     # the timer: record 0 at x 77 without a limit, else 0-2
        nop
        addiu $v0, $zero, -1
        beq $v1, $v0, b_800F4CCC
        addu $s0, $zero, $zero
b_800F4C8C:
        lw $v0, 0x0274($gp)
        sll $v1, $s0, 3
        addu $v1, $v1, $s0
        sll $v1, $v1, 2
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        addu $a0, $a0, $v1
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 3
b_800F4CB4:
        addiu $s0, $s0, 1
        slti $v0, $s0, 3
        bne $v0, $zero, b_800F4C8C
        nop
b_800F4CC4:
        j b_800F4CEC
        nop
b_800F4CCC:
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        addiu $v0, $zero, 77
        sh $v0, 4($a0)
        lw $v0, 0x0274($gp)
        addiu $a2, $zero, 3
        jal 0x8011205C
        addiu $a1, $v0, 204
b_800F4CEC:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x04C0
        addiu $a2, $zero, 5
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4D08:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C98
        addiu $a2, $zero, 5
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4D24:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0530
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4D40:
        lw $v0, 0x0274($gp)                     # player 0's gauge level
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2000
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4D5C:
        lw $v0, 0x0274($gp)                     # player 0's mark 0
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x40B0
        addiu $a2, $zero, 12
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4D7C:
        lw $v0, 0x0274($gp)                     # player 0's mark 1
        lui $a0, 0x8014
        addiu $a0, $a0, -0x408C
        addiu $a1, $v0, 204
        jal 0x8011205C
        addiu $a2, $zero, 12
b_800F4D94:
        lw $v0, 0x0274($gp)                     # player 0's flash
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1CE0
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4DB0:
        lw $v0, 0x0274($gp)                     # player 0's countdown
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3EE8
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4DCC:
        lw $v0, 0x0274($gp)                     # player 0's event
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0578
        addiu $a2, $zero, 10
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4DE8:
        lw $v0, 0x0274($gp)
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0658
        addiu $a2, $zero, 6
        addiu $a1, $v0, 204
        jal 0x8011205C
        nop
b_800F4E08:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0610
        addiu $a1, $v0, 204
        j b_800F516C
        addiu $a2, $zero, 6
b_800F4E20:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2814
        addiu $a2, $zero, 11
        jal 0x8011205C
        addiu $a1, $v0, 224
b_800F4E38:
        lw $v0, 0x0274($gp)                     # player 1's health bar
        lui $a0, 0x8014
        addiu $a0, $a0, -0x413C
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F4E54:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, 0x434C
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F4E70:
        lw $v0, 0x0274($gp)                     # player 1's spin
        lui $a0, 0x8018
        addiu $a0, $a0, 0x42BC
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F4E8C:
        lw $v0, 0x0248($gp)                     # the icon row
        nop
        blez $v0, b_800F4EDC
        addu $s0, $zero, $zero
b_800F4E9C:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x0858
b_800F4EA4:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4EC4:
        lw $v0, 0x0248($gp)
        slti $v1, $s0, 10                       # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4EA4
        nop
b_800F4EDC:
        lw $v0, 0x0274($gp)                     # player 1's arrival
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F34
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F4EF8:
        lw $v0, 0x0150($gp)                     # the stock
        nop
        blez $v0, b_800F4F48
        addu $s0, $zero, $zero
b_800F4F08:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x1E00
b_800F4F10:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        jal 0x8011205C
        nop
b_800F4F30:
        lw $v0, 0x0150($gp)
        slti $v1, $s0, 8                        # never past the group: a larger count is bad data
        slt $v0, $s0, $v0
        and $v0, $v0, $v1
        bne $v0, $zero, b_800F4F10
        nop
b_800F4F48:
        jal 0x800E6850                          # the pointer only while play goes on
        nop
b_800F4F50:
        bne $v0, $zero, b_800F4F74
        nop
b_800F4F58:
        lw $v0, 0x0274($gp)                     # player 1's pointer
        lui $a0, 0x8014
        addiu $a0, $a0, -0x40F4
        addiu $a2, $zero, 20
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F4F74:
        lw $v0, 0x0274($gp)                     # player 1's horizon
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4178
        addiu $a2, $zero, 2000
        addiu $a1, $v0, 224
        jal 0x80111E8C
        nop
b_800F4F90:
        lw $v1, 0x0138($gp)                     # the timer: record 0 160 left without a limit, else 2 shifted for its sort, 3 and 4
        nop
        addiu $v0, $zero, -1
        beq $v1, $v0, b_800F501C
        addiu $a2, $zero, 3
b_800F4FA4:
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2BD0
        lhu $v0, 4($a0)
        nop
        addiu $v0, $v0, -160
        sh $v0, 4($a0)
        lw $v0, 0x0274($gp)
        nop
        addiu $a2, $zero, 3
        jal 0x8011205C
        addiu $a1, $v0, 224
b_800F4FD0:
        lui $v1, 0x8014                         # record 2 back where it was
        addiu $v1, $v1, 0x2BD0
        lhu $v0, 4($v1)
        addiu $s0, $zero, 3
        addiu $v0, $v0, 160
        sh $v0, 4($v1)
        addiu $s1, $v1, 36
b_800F4FEC:
        lw $v0, 0x0274($gp)
        addu $a0, $s1, $zero
        addiu $a2, $zero, 3
        jal 0x8011205C
        addiu $a1, $v0, 224
b_800F5000:
        addiu $s0, $s0, 1
        addiu $s1, $s1, 36
        slti $v0, $s0, 5
        bne $v0, $zero, b_800F4FEC
        nop
b_800F5014:
        j b_800F503C
        nop
b_800F501C:
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        lhu $v0, 4($a0)
        lw $v1, 0x0274($gp)
        addiu $v0, $v0, -160
        sh $v0, 4($a0)
        jal 0x8011205C
        addiu $a1, $v1, 224
b_800F503C:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x049C
        addiu $a2, $zero, 5
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5058:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C74
        addiu $a2, $zero, 5
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5074:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x050C
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5090:
        lw $v0, 0x0274($gp)                     # player 1's gauge level
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1FDC
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F50AC:
        lw $v0, 0x0274($gp)                     # player 1's mark 0
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4068
        addiu $a2, $zero, 12
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F50CC:
        lw $v0, 0x0274($gp)                     # player 1's mark 1
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4044
        addiu $a1, $v0, 224
        jal 0x8011205C
        addiu $a2, $zero, 12
b_800F50E4:
        lw $v0, 0x0274($gp)                     # player 1's flash
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1CBC
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5100:
        lw $v0, 0x0274($gp)                     # player 1's countdown
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3EC4
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F511C:
        lw $v0, 0x0274($gp)                     # player 1's event
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0554
        addiu $a2, $zero, 10
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5138:
        lw $v0, 0x0274($gp)
        nop
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0634
        addiu $a2, $zero, 6
        addiu $a1, $v0, 224
        jal 0x8011205C
        nop
b_800F5158:
        lw $v0, 0x0274($gp)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x05EC
        addiu $a1, $v0, 224
        addiu $a2, $zero, 6
b_800F516C:
        jal 0x8011205C
        nop
b_800F5174:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
