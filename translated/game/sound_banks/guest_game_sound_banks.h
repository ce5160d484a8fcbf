// Private to translated/game/sound_banks.
// Guest data of the sound banks: the sound-memory block table's records
// (the table globals are the sequencer's, in guest_game_sound_voices.h).
#pragma once

// SoundMemoryEntry (func_8010377C), 8 bytes: the state bits in the address
// word's top nibble, the size in bytes.
#define SOUNDMEM_TAGGED_ADDRESS 0u
#define SOUNDMEM_SIZE 4u
#define SOUNDMEM_BYTES 8u
#define SOUNDMEM_FREE 0x80000000u
#define SOUNDMEM_END 0x40000000u
#define SOUNDMEM_VACANT 0x2FFFFFFFu
#define SOUNDMEM_ADDRESS_MASK 0x0FFFFFFFu
#define SOUNDMEM_CAPACITY 32u
