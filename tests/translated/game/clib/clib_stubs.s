# The guest code of the C library's and card driver's kernel-call stubs and
# of the byte move, 0x80127ECC-0x80128C1B, as the translations in
# translated/game/clib/ read it; linked at 0x80127ECC. The words between the
# stub runs belong to other routines and stay zero here; the last stub
# (0x80128C0C) is here only for the entry that runs into it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0                   # 0x80127ECC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x70
        nop
        .org    0xE0                   # 0x80127FAC
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x4A
        nop
        .org    0xF0                   # 0x80127FBC
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x4B
        nop
        .org    0x100                   # 0x80127FCC
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x4C
        nop
        .org    0x368                   # 0x80128234
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x3F
        nop
        nop
        nop
        .org    0x380                   # 0x8012824C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x13
        nop
        .org    0x390                   # 0x8012825C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x15
        nop
        .org    0x3A0                   # 0x8012826C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x17
        nop
        .org    0x3B0                   # 0x8012827C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x18
        nop
        .org    0x3C0                   # 0x8012828C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x1B
        nop
        .org    0x3D0                   # 0x8012829C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x2A
        nop
        .org    0x3E0                   # 0x801282AC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x2B
        nop
        .org    0x3F0                   # 0x801282BC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x2F
        nop
        .org    0x400                   # 0x801282CC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x30
        .org    0x410                   # 0x801282DC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x3F
        nop
        sw      $a1, 4($sp)
        sw      $a2, 8($sp)
        sw      $a3, 12($sp)
        .org    0xCB0                   # 0x80128B7C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x2E
        nop
byte_move:                              # 0x80128B8C
        addu    $a3, $a0, $zero
        sltu    $v0, $a0, $a1
        beq     $v0, $zero, move_down
        nop
        blez    $a2, move_done
        nop
move_up:
        lbu     $v0, 0($a1)
        nop
        sb      $v0, 0($a3)
        addiu   $a1, $a1, 1
        addiu   $a2, $a2, -1
        bgtz    $a2, move_up
        addiu   $a3, $a3, 1
        j       move_done
        nop
move_down:
        blez    $a2, move_done
        nop
        addiu   $v1, $a2, -1
move_down_loop:
        addu    $v0, $a1, $v1
        lbu     $a2, 0($v0)
        addu    $v0, $a0, $v1
        sb      $a2, 0($v0)
        addiu   $v1, $v1, -1
        bgez    $v1, move_down_loop
        nop
move_done:
        jr      $ra
        nop
        .org    0xD30                   # 0x80128BFC
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x39
        nop
        .org    0xD40                   # 0x80128C0C
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x44
        nop
