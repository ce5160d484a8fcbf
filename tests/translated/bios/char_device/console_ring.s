# The console ring's put and take, 0xBFC22BE4-0xBFC22C93, as
# translated/bios/char_device/ reads them; linked at 0xBFC22BE4.
        .set noreorder
        .set noat
        .text
        addiu   $t0, $a0, 12            # 0xBFC22BE4: put
        lw      $v0, 4($a0)
        lw      $v1, 8($a0)
        subu    $t1, $v0, $t0
        sltiu   $t1, $t1, 256
        beq     $t1, $zero, reset
        subu    $t1, $v1, $t0
        sltiu   $t1, $t1, 256
        bne     $t1, $zero, put
        nop
reset:  addu    $v0, $t0, $zero
        addu    $v1, $t0, $zero
        sw      $t0, 4($a0)
        sw      $t0, 8($a0)
put:    addiu   $t1, $v1, 1
        addiu   $t2, $t0, 256
        bne     $t1, $t2, room
        nop
        addu    $t1, $t0, $zero
room:   beq     $t1, $v0, full
        addu    $v0, $zero, $zero
        sb      $a1, 0($v1)
        sw      $t1, 8($a0)
        addiu   $v0, $zero, 1
full:   jr      $ra
        nop
        addiu   $t0, $a0, 12            # 0xBFC22C4C: take
        lw      $v1, 4($a0)
        lw      $t1, 8($a0)
        subu    $t2, $v1, $t0
        sltiu   $t2, $t2, 256
        beq     $t2, $zero, empty
        nop
        beq     $v1, $t1, empty
        addiu   $t2, $v1, 1
        addiu   $t3, $t0, 256
        bne     $t2, $t3, take
        nop
        addu    $t2, $t0, $zero
take:   lbu     $v0, 0($v1)
        jr      $ra
        sw      $t2, 4($a0)
empty:  jr      $ra
        addiu   $v0, $zero, -1
