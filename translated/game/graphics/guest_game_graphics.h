// Guest data of the 3D library's state block, its matrix and coordinate
// records, the view and light arguments and the GTE matrix stack.
#pragma once
#include "translated/game/guest_game.h"

// MatrixRecord: the FixedMatrix layout (nine 4.12 elements, the pad that
// takes the sign of element [2][2], an s32 translation).
#define MATREC_M(r, c) FIXMAT_M(r, c)
#define MATREC_PAD FIXMAT_PAD
#define MATREC_T(i) FIXMAT_T(i)

// CoordinateRecord: a matrix relative to its parent and the cached
// local-to-world matrix, valid while `stamp` equals the frame counter
// (0: local_matrix changed).
#define COORD_STAMP 0u
#define COORD_LOCAL 4u
#define COORD_COMPOSED 36u
#define COORD_PARENT 72u
#define COORD_CHILD 76u
#define COORD_BYTES 80u

// MatrixView: a world-to-view matrix, relative to a CoordinateRecord when
// `parent` is set.
#define MATVIEW_PARENT 32u

// EyeReferenceView: eye and reference point, roll in 1/4096 degree and the
// CoordinateRecord they are given in (0: the world).
#define EYEVIEW_EYE(i) (4u * (i))
#define EYEVIEW_REF(i) (12u + 4u * (i))
#define EYEVIEW_ROLL 24u
#define EYEVIEW_PARENT 28u

// LightSource: the direction the light travels (any length) and its colour.
#define LIGHT_R 12u
#define LIGHT_G 13u
#define LIGHT_B 14u

// GraphicsSystemState, 0x801ACB70-0x801ACDC7, written by the library's
// initialisation (func_8011263C) and the routines named beside each field.
#define guest_graphics_state 0x801ACB70u
#define GRAPHICS_STATE_BYTES 600u
#define guest_fill_packet(k) (0x801ACB70u + 16u * (k))
#define guest_buffer_x(k) (0x801ACB90u + 2u * (k))
#define guest_buffer_y(k) (0x801ACB94u + 2u * (k))
#define guest_buffer_x_copy(k) (0x801ACB98u + 2u * (k))
#define guest_buffer_y_copy(k) (0x801ACB9Cu + 2u * (k))
#define guest_origin_offset_x 0x801ACBA0u
#define guest_origin_offset_y 0x801ACBA2u
#define guest_drawing_environment 0x801ACBA8u
#define guest_display_environment 0x801ACC08u
#define guest_gte_offset_x 0x801ACC1Cu
#define guest_gte_offset_y 0x801ACC1Eu
#define guest_screen_rect 0x801ACC20u
// The coordinate cache's stamp: advanced once per frame, never 0.
#define guest_frame_counter 0x801ACC28u
#define buffer_index 0x801ACC2Cu
#define guest_drawing_offset_mode 0x801ACC2Eu
// Records of the chain being composed, index 0 the one asked for; 32 slots.
#define coordinate_chain 0x801ACC30u
#define screen_width 0x801ACCB0u
#define screen_height 0x801ACCB4u
#define draw_mode 0x801ACCBCu // also guest_light_mode
#define light_matrix 0x801ACCC8u
#define light_colour_matrix 0x801ACCE8u
#define guest_gte_init_return 0x801ACD08u // the handler patch func_80113F4C
#define view_matrix_copy 0x801ACD18u
#define identity_matrix 0x801ACD38u // also guest_identity_matrix
#define view_matrix 0x801ACD58u
#define aspect_matrix 0x801ACD78u
// The current model's flag bits, set by the model drawing dispatchers.
#define guest_lighting_off 0x801ACD9Cu
#define guest_object_light_mode 0x801ACDA0u
#define guest_object_light_mode_enable 0x801ACDA4u
#define guest_next_primitive 0x801ACDB0u
#define guest_attribute_low_bits 0x801ACDB4u
#define guest_semitransparency 0x801ACDBCu // also guest_semitrans_flag
#define guest_subdivision_levels 0x801ACDC0u

// The GTE matrix stack of func_801131BC / func_80113260: the return address
// kept while a message prints, the bytes in use (0..640, its start value
// from the data image) and 20 entries of control registers 0-7.
#define guest_matrix_stack_return 0x801394DCu
#define guest_matrix_stack_depth 0x801394E8u
#define guest_matrix_stack 0x801394ECu
#define MATRIX_STACK_BYTES 640u
#define guest_matrix_stack_overflow_text 0x8013976Cu
#define guest_matrix_stack_underflow_text 0x8013979Du

// Format strings of the matrix prints (func_80113118, func_80113188) and the
// axis table of func_8011411C (its case by character - 'X').
#define guest_matrix_elements_format 0x800E2908u
#define guest_matrix_translation_format 0x800E292Cu
#define guest_rotation_axis_table 0x800E2958u

// The GTE start-up (func_80113EC4): its return address kept across the
// handler patch, and the six handler words the patch expects and the six it
// puts in their place (words of the game image, read as data).
#define guest_gte_setup_return 0x801397ECu
#define guest_handler_expected_words 0x80113FF8u
#define guest_handler_replacement_words 0x80114010u
#define HANDLER_PATCH_WORDS 6u
// Word 6 of the kernel's C0 table is the exception handler; the patch
// covers handler + 40 to + 63.
#define KERNEL_C0_HANDLER 24u
#define HANDLER_PATCH_OFFSET 40u

// OrderingTableHeader (func_80113C2C): 1 << size_shift entries from
// first_entry; a packet of depth d goes into entry d - depth_base, drawing
// starts at last_entry.
#define OTHDR_SIZE_SHIFT 0u
#define OTHDR_FIRST 4u
#define OTHDR_DEPTH_BASE 8u
#define OTHDR_VALUE_B 12u
#define OTHDR_LAST 16u

// RelocatableModel (func_8011353C), from the block's first word: bit 0 of
// the flags once the records' list offsets have become addresses, then
// object_count (signed) records of ModelObjectEntry.
#define RELMODEL_FLAGS 4u
#define RELMODEL_COUNT 8u
#define RELMODEL_OBJECTS 12u
// ModelObjectEntry: three lists given as offsets from the first record
// until the block is relocated; the other words are left as they are.
#define MODENTRY_VERTICES 0u
#define MODENTRY_NORMALS 8u
#define MODENTRY_PRIMITIVES 16u
#define MODENTRY_PRIMITIVE_COUNT 20u
#define MODENTRY_BYTES 28u

// ModelObject (func_80114EDC, func_80114F54): attributes bit 31 do not
// draw, bit 8 no back-face test; the model and the lists inside it that
// the linking routine stores.
#define MODELOBJ_ATTRIBUTES 0u
#define MODELOBJ_COORDINATE 4u
#define MODELOBJ_MODEL 8u
#define MODELOBJ_PRIMITIVES 12u
#define MODELOBJ_VERTEX_TABLE 16u
#define MODELOBJ_BYTES 24u
// PackedModel: the vertex table's offset (low two bits ignored), N, then N
// primitive lists (a count and that many block offsets from the model).
#define PACKED_VERTEX_OFFSET 8u
#define PACKED_COUNT 12u
#define PACKED_LISTS 16u
// PrimitiveBlock: primitives of one kind; kind word bits 0-3 the kind, bit
// 5 no back-face test.
#define PRIMBLK_COUNT 0u
#define PRIMBLK_KIND 2u
#define PRIMBLK_PRIMITIVES 4u
// The object sort's case for each kind, 16 words of the game's data.
#define guest_sort_case_table 0x800E29E8u
// The message of a refused draw_mode (func_80113B4C).
#define guest_draw_mode_format 0x800E2938u

// FillPacket (fill_packet, func_80112A54): a GPU fill of a VRAM rectangle,
// tag length 3 and code 0x02 from the initialisation.
#define FILLPKT_TAG 0u
#define FILLPKT_R 4u
#define FILLPKT_X 8u
#define FILLPKT_Y 10u
#define FILLPKT_W 12u
#define FILLPKT_H 14u
// The fields of the library's drawing and display environments used here.
#define guest_drawing_area(k) (guest_drawing_environment + 2u * (k))
#define guest_drawing_offset_x (guest_drawing_environment + 8u)
#define guest_drawing_offset_y (guest_drawing_environment + 10u)
#define guest_display_area_x guest_display_environment
#define guest_display_area_y (guest_display_environment + 2u)
#define guest_display_24bit (guest_display_environment + 17u)
// Two words the origin set-up (func_801134BC) stores, 0x3FFF and 10;
// nothing translated reads them.
#define guest_origin_word_a 0x801ACCB8u
#define guest_origin_word_b 0x801ACCC0u
