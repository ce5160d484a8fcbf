# The end routine of a failed pad exchange and the SIO0 reset and set-up,
# 0x3748-0x3833, rebuilt from their steps and native cuts; linked at
# 0x3748.
        .set noreorder
        .set noat
        .text
x3748:                                  # a0 = port: its buffer invalid, the port off
        lui     $v0, 1
        sll     $v1, $a0, 2
        addu    $v0, $v0, $v1
        lw      $v0, -0x5124($v0)       # the port's receive buffer (0xAEDC + 4p)
        addiu   $v1, $zero, 0xFF
        sb      $v1, 0($v0)
        lui     $v0, 1
        lw      $v0, -0x5110($v0)       # the deselect pulse flag (0xAEF0)
        nop
        bne     $v0, $zero, pulse
        nop
        lui     $v0, 0x1F80             # 0x3774: no pulse, control := 0
        sh      $zero, 0x104A($v0)
        jr      $ra
        nop
pulse:                                  # 0x3784: select the port alone, wait, then off
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        lui     $v1, 0x1F80
        beq     $a0, $zero, select
        addiu   $v0, $zero, 2
        addiu   $v0, $zero, 0x2002      # 0x3798: port 1
select:                                 # 0x379C
        sh      $v0, 0x104A($v1)
        jal     0x2B20
        addiu   $a0, $zero, 10
        lui     $v1, 0x1F80             # 0x37A8
        sh      $zero, 0x104A($v1)
        lw      $ra, 20($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
x37C0:                                  # reset, baud, mode, then control 0, 2, 0x2002, 0
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        lui     $s0, 0x1F80
        ori     $s0, $s0, 0x104A        # the control register
        addiu   $v0, $zero, 0x40
        sh      $v0, 0($s0)
        addiu   $v0, $zero, 0x88
        sh      $v0, 4($s0)             # baud reload
        addiu   $v0, $zero, 0x0D
        sh      $v0, -2($s0)            # mode
        sh      $zero, 0($s0)
        jal     0x2B20
        addiu   $a0, $zero, 10
        addiu   $v0, $zero, 2           # 0x37F8
        sh      $v0, 0($s0)
        jal     0x2B20
        addiu   $a0, $zero, 10
        addiu   $v0, $zero, 0x2002      # 0x3808
        sh      $v0, 0($s0)
x3810:
        jal     0x2B20
        addiu   $a0, $zero, 10
        sh      $zero, 0($s0)           # 0x3818
        lui     $at, 0
        sw      $zero, 0x4C44($at)      # the flag-check suppression word
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra                     # v0 = 0 from the busy-wait
        addiu   $sp, $sp, 24
