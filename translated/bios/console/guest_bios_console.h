// Guest data of the BIOS console streams: the column count and the texts of
// the image they use.
#pragma once

// ReduZERE_func_1FC04D1C, the console character output: bytes written since
// the last line feed, console start-up or line input end.
#define bios_console_column 0x000064F8u

// The standard streams' path, the console device's name and the text a null
// string prints.
#define bios_rom_console_path 0xBFC097A0u
#define bios_rom_console_name 0xBFC097A8u
#define bios_rom_null_text 0xBFC097ACu
