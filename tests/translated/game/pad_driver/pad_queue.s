        .set noreorder
        .set noat
        .text
# 0x43, configuration mode: 1 enter, 0 leave; 1.
        .org 0x0
func_8012B0B8:
L_8012B0B8: addiu $v0, $zero, 0x43
L_8012B0BC: sb $v0, 54($a0)
L_8012B0C0: addiu $v0, $a0, 36
L_8012B0C4: sw $v0, 44($a0)
L_8012B0C8: sb $a1, 36($a0)
L_8012B0CC: addiu $v0, $zero, 1
L_8012B0D0: jr $ra
L_8012B0D4: sb $v0, 53($a0)
# 0x45, controller information, no parameters; 0x45.
        .org 0x20
func_8012B0D8:
L_8012B0D8: addiu $v0, $zero, 0x45
L_8012B0DC: sb $v0, 54($a0)
L_8012B0E0: sw $zero, 44($a0)
L_8012B0E4: jr $ra
L_8012B0E8: sb $zero, 53($a0)
# 0x4C, the ID of mode a1; 1.
        .org 0x34
func_8012B0EC:
L_8012B0EC: addiu $v0, $zero, 0x4C
L_8012B0F0: sb $v0, 54($a0)
L_8012B0F4: addiu $v0, $a0, 36
L_8012B0F8: sw $v0, 44($a0)
L_8012B0FC: sb $a1, 36($a0)
L_8012B100: addiu $v0, $zero, 1
L_8012B104: jr $ra
L_8012B108: sb $v0, 53($a0)
# 0x46, the information of actuator a1; 1.
        .org 0x54
func_8012B10C:
L_8012B10C: addiu $v0, $zero, 0x46
L_8012B110: sb $v0, 54($a0)
L_8012B114: addiu $v0, $a0, 36
L_8012B118: sw $v0, 44($a0)
L_8012B11C: sb $a1, 36($a0)
L_8012B120: addiu $v0, $zero, 1
L_8012B124: jr $ra
L_8012B128: sb $v0, 53($a0)
# 0x47, the information of list a1; 1.
        .org 0x74
func_8012B12C:
L_8012B12C: addiu $v0, $zero, 0x47
L_8012B130: sb $v0, 54($a0)
L_8012B134: addiu $v0, $a0, 36
L_8012B138: sw $v0, 44($a0)
L_8012B13C: sb $a1, 36($a0)
L_8012B140: addiu $v0, $zero, 1
L_8012B144: jr $ra
L_8012B148: sb $v0, 53($a0)
# 0x4B, the next bytes of the list, no parameters; 0x4B.
        .org 0x94
func_8012B14C:
L_8012B14C: addiu $v0, $zero, 0x4B
L_8012B150: sb $v0, 54($a0)
L_8012B154: sw $zero, 44($a0)
L_8012B158: jr $ra
L_8012B15C: sb $zero, 53($a0)
