/*
 * Turns the sound project's names into ids while the program is being compiled, so a caller can
 * pass an id without handling text at run time. Each constant runs its lower-case name through Of,
 * and the namespaces sort the results by the kind of object they name: events, banks, busses, game
 * parameters, audio devices, states and switches. All of them share the one type Id, so the
 * compiler can't tell a bank from an event, and the caller must pair each id with the right kind
 * of call. An id depends on the text alone, so the same word in two namespaces gives the same id.
 * States and switches come in pairs of a GROUP and a value, and both halves are needed to say what
 * is meant.
 */
#pragma once

#include "host/audio/sound_id.h"

/// The sound project's names as the sound engine's ids, for the calls that take ids.
namespace SoundIds {

using Id = host::SoundId;

// Being consteval, this must be evaluated during compilation: a literal works, while a name built
// at run time doesn't compile. host::SoundIdOf must therefore stay usable in constant expressions,
// or each constant below stops compiling. Nothing here compares the text with the sound project,
// so a misspelled literal still compiles and simply yields the id of the misspelled name.
consteval Id Of(std::string_view name) { return host::SoundIdOf(name); }

namespace EVENTS {
// The constants follow a pattern that helps when adding one: the C++ name is the string in
// capitals, as ANIMATION is for "animation". The exceptions are the GROUP constants, whose string
// repeats the enclosing namespace, and one bus whose string has spaces. The string alone decides
// the id, so renaming a constant changes nothing in the sound, while editing its string does.
inline constexpr Id ANIMATION = Of("animation");
// An event, not to be confused with SWITCHES::CAMERAMOVEMENT, which is a switch group with its own
// name and its own id.
inline constexpr Id CAMERA = Of("camera");
// This event and its neighbours without a "play_" prefix are complete names as well. Don't add the
// prefix for consistency, because "play_click" would be hashed or looked up as a different name
// from "click".
inline constexpr Id CLICK = Of("click");
inline constexpr Id HIDE = Of("hide");
// The text after "play_" is also the name of the group SWITCHES::WEAPONTYPE, but the prefix makes
// this a separate name. Use this constant where an event is wanted and WEAPONTYPE::GROUP where a
// switch group is wanted.
inline constexpr Id PLAY_WEAPONTYPE = Of("play_weapontype");
inline constexpr Id SELECT = Of("select");
inline constexpr Id SHOW = Of("show");
// Has the same value as SWITCHES::WEAPONHIT::GROUP, since both come from "weaponhit". The number
// alone can't show whether the event or the switch group is meant; only the call that receives it
// decides.
inline constexpr Id WEAPONHIT = Of("weaponhit");

// Ambience
inline constexpr Id PLAY_AMB_CAVE_LP = Of("play_amb_cave_lp");
// The calm wind has this single entry, while the constant and heavy winds below also have entries
// with scene suffixes. A name such as "play_amb_wind_calm_lp_cin001" can't be assumed from the
// pattern.
inline constexpr Id PLAY_AMB_WIND_CALM_LP = Of("play_amb_wind_calm_lp");
// The plain name is an event in its own right and not a prefix that covers the longer names below.
// Posting this id doesn't select a suffixed entry; each of those has to be named in full.
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP = Of("play_amb_wind_constant_lp");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN001 = Of("play_amb_wind_constant_lp_cin001");
// The trailing _01 belongs to the name, so this is a different event from the CIN001 entry above.
// CIN003 goes further, with a plain entry and then _01 to _03, so the number of variants has to be
// read from the list for each scene.
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN001_01 = Of("play_amb_wind_constant_lp_cin001_01");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN003 = Of("play_amb_wind_constant_lp_cin003");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN003_01 = Of("play_amb_wind_constant_lp_cin003_01");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN003_02 = Of("play_amb_wind_constant_lp_cin003_02");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN003_03 = Of("play_amb_wind_constant_lp_cin003_03");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN018 = Of("play_amb_wind_constant_lp_cin018");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN052 = Of("play_amb_wind_constant_lp_cin052");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CIN119 = Of("play_amb_wind_constant_lp_cin119");
// The numbers in the CUT suffixes recur in BANKS: CUT005 here goes with the number of
// CUTSCENE_005_PREBATTLE there. The match doesn't run both ways, as the banks for 019, 036, 041,
// 070 and 088 have no CUT entry in this run.
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT005 = Of("play_amb_wind_constant_lp_cut005");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT008 = Of("play_amb_wind_constant_lp_cut008");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT016 = Of("play_amb_wind_constant_lp_cut016");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT020 = Of("play_amb_wind_constant_lp_cut020");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT021 = Of("play_amb_wind_constant_lp_cut021");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT022 = Of("play_amb_wind_constant_lp_cut022");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT026 = Of("play_amb_wind_constant_lp_cut026");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT027 = Of("play_amb_wind_constant_lp_cut027");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT034 = Of("play_amb_wind_constant_lp_cut034");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT035 = Of("play_amb_wind_constant_lp_cut035");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT038 = Of("play_amb_wind_constant_lp_cut038");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT040 = Of("play_amb_wind_constant_lp_cut040");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT043 = Of("play_amb_wind_constant_lp_cut043");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT047 = Of("play_amb_wind_constant_lp_cut047");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT048 = Of("play_amb_wind_constant_lp_cut048");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT049 = Of("play_amb_wind_constant_lp_cut049");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT050 = Of("play_amb_wind_constant_lp_cut050");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT054 = Of("play_amb_wind_constant_lp_cut054");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT055 = Of("play_amb_wind_constant_lp_cut055");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT056 = Of("play_amb_wind_constant_lp_cut056");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT059 = Of("play_amb_wind_constant_lp_cut059");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT064 = Of("play_amb_wind_constant_lp_cut064");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT066 = Of("play_amb_wind_constant_lp_cut066");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT068 = Of("play_amb_wind_constant_lp_cut068");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT069 = Of("play_amb_wind_constant_lp_cut069");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT071 = Of("play_amb_wind_constant_lp_cut071");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT072 = Of("play_amb_wind_constant_lp_cut072");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT077 = Of("play_amb_wind_constant_lp_cut077");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT078 = Of("play_amb_wind_constant_lp_cut078");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT083 = Of("play_amb_wind_constant_lp_cut083");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT085 = Of("play_amb_wind_constant_lp_cut085");
inline constexpr Id PLAY_AMB_WIND_CONSTANT_LP_CUT086 = Of("play_amb_wind_constant_lp_cut086");
// The heavy wind has only CIN suffixes, where the constant wind has both CIN and CUT. Code that
// swaps one wind for the other by editing the name would therefore produce names that this list
// doesn't hold, for example a heavy version of CUT005.
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP = Of("play_amb_wind_heavy_lp");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN001 = Of("play_amb_wind_heavy_lp_cin001");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN001_01 = Of("play_amb_wind_heavy_lp_cin001_01");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN003 = Of("play_amb_wind_heavy_lp_cin003");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN003_01 = Of("play_amb_wind_heavy_lp_cin003_01");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN003_02 = Of("play_amb_wind_heavy_lp_cin003_02");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN003_03 = Of("play_amb_wind_heavy_lp_cin003_03");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN018 = Of("play_amb_wind_heavy_lp_cin018");
// The number 070 stands under CUTSCENE in BANKS, as CUTSCENE_070_POSTBATTLE, although the suffix
// here is CIN. The same goes for 088 on the next line. A bank can't be worked out from the letters
// of the suffix, so look up the number in both series.
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN070 = Of("play_amb_wind_heavy_lp_cin070");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN088 = Of("play_amb_wind_heavy_lp_cin088");
inline constexpr Id PLAY_AMB_WIND_HEAVY_LP_CIN119 = Of("play_amb_wind_heavy_lp_cin119");

// Foley
inline constexpr Id PLAY_FOL_ARMOUR = Of("play_fol_armour");
// The events in this group are told apart by their full names only. Their order in the list
// carries no meaning, since an id depends on the string and not on the position, so entries can be
// moved or added anywhere without changing another one.
inline constexpr Id PLAY_FOL_CROUCH = Of("play_fol_crouch");
inline constexpr Id PLAY_FOL_GETUP = Of("play_fol_getup");
inline constexpr Id PLAY_FOL_GETUP_CHAIR = Of("play_fol_getup_chair");
inline constexpr Id PLAY_FOL_GIANT_MOVE = Of("play_fol_giant_move");
// The four chain events are numbered 01 to 04 with no unnumbered entry beside them. PLAY_FOL_MOVE,
// further down, has both a plain entry and 01 to 03. A caller that picks a variant by number needs
// to know which scheme its sound follows.
inline constexpr Id PLAY_FOL_MAMMOTH_CHAINS01 = Of("play_fol_mammoth_chains01");
inline constexpr Id PLAY_FOL_MAMMOTH_CHAINS02 = Of("play_fol_mammoth_chains02");
inline constexpr Id PLAY_FOL_MAMMOTH_CHAINS03 = Of("play_fol_mammoth_chains03");
inline constexpr Id PLAY_FOL_MAMMOTH_CHAINS04 = Of("play_fol_mammoth_chains04");
inline constexpr Id PLAY_FOL_MOVE = Of("play_fol_move");
// Numbered variants sit beside the plain PLAY_FOL_MOVE and don't replace it. All four are separate
// events, so a change to which one a caller uses is a change of sound and not just of spelling.
inline constexpr Id PLAY_FOL_MOVE01 = Of("play_fol_move01");
inline constexpr Id PLAY_FOL_MOVE02 = Of("play_fol_move02");
inline constexpr Id PLAY_FOL_MOVE03 = Of("play_fol_move03");
inline constexpr Id PLAY_FOL_NAV_CROUCH01 = Of("play_fol_nav_crouch01");
inline constexpr Id PLAY_FOL_NAV_CROUCH02 = Of("play_fol_nav_crouch02");
// The numbering of the NAV entries differs by action: CROUCH has 01 and 02, GETUP has 02 and 03.
// There is no GETUP01 to fall back on, so a loop that counts from 01 wouldn't fit these names.
inline constexpr Id PLAY_FOL_NAV_GETUP02 = Of("play_fol_nav_getup02");
inline constexpr Id PLAY_FOL_NAV_GETUP03 = Of("play_fol_nav_getup03");
inline constexpr Id PLAY_FOL_NAV_MOVE02 = Of("play_fol_nav_move02");
// The three digits are part of the name. MOVE003 and MOVE03 on the next line are two different
// strings, so shortening the zeros here would make this constant a copy of its neighbour.
inline constexpr Id PLAY_FOL_NAV_MOVE003 = Of("play_fol_nav_move003");
inline constexpr Id PLAY_FOL_NAV_MOVE03 = Of("play_fol_nav_move03");
// NAV01, NAV02 and NAV03 each have the same shape: a plain entry followed by _01 and _02. The
// first number and the second are separate parts of the name, so NAV01_02 isn't a variant of
// NAV02.
inline constexpr Id PLAY_FOL_NAV01 = Of("play_fol_nav01");
inline constexpr Id PLAY_FOL_NAV01_01 = Of("play_fol_nav01_01");
inline constexpr Id PLAY_FOL_NAV01_02 = Of("play_fol_nav01_02");
inline constexpr Id PLAY_FOL_NAV02 = Of("play_fol_nav02");
inline constexpr Id PLAY_FOL_NAV02_01 = Of("play_fol_nav02_01");
inline constexpr Id PLAY_FOL_NAV02_02 = Of("play_fol_nav02_02");
inline constexpr Id PLAY_FOL_NAV03 = Of("play_fol_nav03");
inline constexpr Id PLAY_FOL_NAV03_01 = Of("play_fol_nav03_01");
inline constexpr Id PLAY_FOL_NAV03_02 = Of("play_fol_nav03_02");
inline constexpr Id PLAY_FOL_RAVEN_LANDING = Of("play_fol_raven_landing");

// Footsteps
inline constexpr Id PLAY_FS_BEAR = Of("play_fs_bear");
inline constexpr Id PLAY_FS_GREYWOLF = Of("play_fs_greywolf");
// Footsteps are split by creature here and by pace and surface below. The surface in such a name
// is fixed by the event chosen, whereas the SWITCHES::FOOTSTEPS group lists surfaces as switch
// values. The two are separate mechanisms, and setting a switch value doesn't change which event
// id is posted.
inline constexpr Id PLAY_FS_GIANT = Of("play_fs_giant");
inline constexpr Id PLAY_FS_HORSE = Of("play_fs_horse");
inline constexpr Id PLAY_FS_MAMMOTH = Of("play_fs_mammoth");
inline constexpr Id PLAY_FS_RUN = Of("play_fs_run");
// A separate event from PLAY_FS_RUN, with the suffix written out as a word. The walk entries for a
// scene use the short form instead, as in PLAY_FS_WALK_WOOD01_CIN003.
inline constexpr Id PLAY_FS_RUN_CINEMATICS = Of("play_fs_run_cinematics");
// CLOSE, FAR and MED each have a plain entry and one with _01. These names have no WALK in them
// and an underscore after SNOW, so PLAY_FS_SNOW_CLOSE_01 and PLAY_FS_WALK_SNOWCLOSE01 are
// different events despite looking alike.
inline constexpr Id PLAY_FS_SNOW_CLOSE = Of("play_fs_snow_close");
inline constexpr Id PLAY_FS_SNOW_CLOSE_01 = Of("play_fs_snow_close_01");
inline constexpr Id PLAY_FS_SNOW_FAR = Of("play_fs_snow_far");
inline constexpr Id PLAY_FS_SNOW_FAR_01 = Of("play_fs_snow_far_01");
inline constexpr Id PLAY_FS_SNOW_MED = Of("play_fs_snow_med");
inline constexpr Id PLAY_FS_SNOW_MED_01 = Of("play_fs_snow_med_01");
inline constexpr Id PLAY_FS_WALK = Of("play_fs_walk");
// The walk on snow is named by distance, then a two-digit number, then an optional variant.
// SNOWCLOSE01_03 reads as number 01, variant _03. The close distance has numbers 01 and 03, each
// with variants up to _03, and has no 02.
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE01 = Of("play_fs_walk_snowclose01");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE01_01 = Of("play_fs_walk_snowclose01_01");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE01_02 = Of("play_fs_walk_snowclose01_02");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE01_03 = Of("play_fs_walk_snowclose01_03");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE03 = Of("play_fs_walk_snowclose03");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE03_01 = Of("play_fs_walk_snowclose03_01");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE03_02 = Of("play_fs_walk_snowclose03_02");
inline constexpr Id PLAY_FS_WALK_SNOWCLOSE03_03 = Of("play_fs_walk_snowclose03_03");
// The far distance has numbers 01 and 03, like the close one, but its variants run to _04. A
// variant index that is in range for far may therefore have no close counterpart: SNOWFAR01_04
// exists and SNOWCLOSE01_04 doesn't.
inline constexpr Id PLAY_FS_WALK_SNOWFAR01 = Of("play_fs_walk_snowfar01");
inline constexpr Id PLAY_FS_WALK_SNOWFAR01_01 = Of("play_fs_walk_snowfar01_01");
inline constexpr Id PLAY_FS_WALK_SNOWFAR01_02 = Of("play_fs_walk_snowfar01_02");
inline constexpr Id PLAY_FS_WALK_SNOWFAR01_03 = Of("play_fs_walk_snowfar01_03");
inline constexpr Id PLAY_FS_WALK_SNOWFAR01_04 = Of("play_fs_walk_snowfar01_04");
inline constexpr Id PLAY_FS_WALK_SNOWFAR03 = Of("play_fs_walk_snowfar03");
inline constexpr Id PLAY_FS_WALK_SNOWFAR03_01 = Of("play_fs_walk_snowfar03_01");
inline constexpr Id PLAY_FS_WALK_SNOWFAR03_02 = Of("play_fs_walk_snowfar03_02");
inline constexpr Id PLAY_FS_WALK_SNOWFAR03_03 = Of("play_fs_walk_snowfar03_03");
inline constexpr Id PLAY_FS_WALK_SNOWFAR03_04 = Of("play_fs_walk_snowfar03_04");
// The medium distance has the longest run, with variants up to _07 for both 01 and 03. If a caller
// keeps the variant and changes the distance, an index such as _06 has no match at any other
// distance, so the limit has to be held per distance.
inline constexpr Id PLAY_FS_WALK_SNOWMED01 = Of("play_fs_walk_snowmed01");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_01 = Of("play_fs_walk_snowmed01_01");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_02 = Of("play_fs_walk_snowmed01_02");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_03 = Of("play_fs_walk_snowmed01_03");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_04 = Of("play_fs_walk_snowmed01_04");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_05 = Of("play_fs_walk_snowmed01_05");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_06 = Of("play_fs_walk_snowmed01_06");
inline constexpr Id PLAY_FS_WALK_SNOWMED01_07 = Of("play_fs_walk_snowmed01_07");
inline constexpr Id PLAY_FS_WALK_SNOWMED03 = Of("play_fs_walk_snowmed03");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_01 = Of("play_fs_walk_snowmed03_01");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_02 = Of("play_fs_walk_snowmed03_02");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_03 = Of("play_fs_walk_snowmed03_03");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_04 = Of("play_fs_walk_snowmed03_04");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_05 = Of("play_fs_walk_snowmed03_05");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_06 = Of("play_fs_walk_snowmed03_06");
inline constexpr Id PLAY_FS_WALK_SNOWMED03_07 = Of("play_fs_walk_snowmed03_07");
// The very far distance pairs 01 with 02, where the three nearer distances pair 01 with 03.
// Replacing only the distance word would turn SNOWFAR03_01 into SNOWVERYFAR03_01, which is not in
// this list.
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR01 = Of("play_fs_walk_snowveryfar01");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR01_01 = Of("play_fs_walk_snowveryfar01_01");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR01_02 = Of("play_fs_walk_snowveryfar01_02");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR01_03 = Of("play_fs_walk_snowveryfar01_03");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR01_04 = Of("play_fs_walk_snowveryfar01_04");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR02 = Of("play_fs_walk_snowveryfar02");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR02_01 = Of("play_fs_walk_snowveryfar02_01");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR02_02 = Of("play_fs_walk_snowveryfar02_02");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR02_03 = Of("play_fs_walk_snowveryfar02_03");
inline constexpr Id PLAY_FS_WALK_SNOWVERYFAR02_04 = Of("play_fs_walk_snowveryfar02_04");
// The scene suffix is the only form in which the wood walks appear, for 01 and for 03. There is no
// plain wood walk event here, though "wood" is also a value of SWITCHES::FOOTSTEPS.
inline constexpr Id PLAY_FS_WALK_WOOD01_CIN003 = Of("play_fs_walk_wood01_cin003");
inline constexpr Id PLAY_FS_WALK_WOOD03_CIN003 = Of("play_fs_walk_wood03_cin003");
inline constexpr Id PLAY_FS_REVENANT = Of("play_fs_revenant");

// Music
inline constexpr Id PLAY_MUS_LASTCHARGE = Of("play_mus_lastcharge");
// Play events for music are distinct from the values in STATES::MUSIC_GAMEPLAY. That group has a
// "castle" state, whose id comes from the bare word, while this id comes from the whole
// "play_mus_castle". One can't stand in for the other.
inline constexpr Id PLAY_MUS_CASTLE = Of("play_mus_castle");
// The number agrees with the bank CINEMATIC_001_PROLOGUE, but the last word doesn't. The same
// happens with 015, which is BATTLE here and PREBATTLE in BANKS. Match music to a bank by number
// and take both names from the lists, since changing the prefix alone gives a wrong bank name.
inline constexpr Id PLAY_MUS_CINEMATIC_001_AMBUSH = Of("play_mus_cinematic_001_ambush");
inline constexpr Id PLAY_MUS_CINEMATIC_002_POSTBATTLE = Of("play_mus_cinematic_002_postbattle");
inline constexpr Id PLAY_MUS_CINEMATIC_003_PROLOGUECASTLE = Of("play_mus_cinematic_003_prologuecastle");
// The music for 012 has a trailing _01 that its bank, CINEMATIC_012_POSTBATTLE, doesn't carry. The
// suffix belongs to the event and must not be copied over to the bank name.
inline constexpr Id PLAY_MUS_CINEMATIC_012_POSTBATTLE_01 = Of("play_mus_cinematic_012_postbattle_01");
inline constexpr Id PLAY_MUS_CINEMATIC_015_BATTLE = Of("play_mus_cinematic_015_battle");
inline constexpr Id PLAY_MUS_CINEMATIC_033_POSTBATTLE = Of("play_mus_cinematic_033_postbattle");
inline constexpr Id PLAY_MUS_CINEMATIC_037_PREBATTLE = Of("play_mus_cinematic_037_prebattle");
inline constexpr Id PLAY_MUS_CINEMATIC_117_INTERLUDE = Of("play_mus_cinematic_117_interlude");
// The number 118 occurs among the events only; BANKS goes from 117 to 119. The number of a music
// event is therefore no proof that a bank with that number is listed.
inline constexpr Id PLAY_MUS_CINEMATIC_118_POSTBATTLE = Of("play_mus_cinematic_118_postbattle");
inline constexpr Id PLAY_MUS_CINEMATIC_119_ENDSCENE = Of("play_mus_cinematic_119_endscene");
// Shares its last word with two other constants: the group STATES::COMBAT and the value COMBAT in
// STATES::MUSIC_GAMEPLAY. Those two have equal ids, both made from "combat", while this one
// differs because its string has the "play_mus_" prefix.
inline constexpr Id PLAY_MUS_COMBAT = Of("play_mus_combat");
inline constexpr Id PLAY_MUS_BATTLEHYMN = Of("play_mus_battlehymn");
// The two outcomes are named DEFEATED and VICTORY here. Elsewhere the words change: STATES::COMBAT
// has DIE and VICTORY, and SWITCHES::COMBATANIMATIONSTATE has LOST and WON. An outcome needs its
// own mapping for each of the three.
inline constexpr Id PLAY_MUS_FIGHT_DEFEATED = Of("play_mus_fight_defeated");
inline constexpr Id PLAY_MUS_FIGHT_VICTORY = Of("play_mus_fight_victory");
inline constexpr Id PLAY_MUS_MAINTHEME = Of("play_mus_maintheme");
// The _lp ending is part of the event's name, and the matching state value in
// STATES::MUSIC_GAMEPLAY is plain "map". Dropping the ending here would give the id of
// "play_mus_map" instead.
inline constexpr Id PLAY_MUS_MAP_LP = Of("play_mus_map_lp");
inline constexpr Id PLAY_MUS_PROMOTED = Of("play_mus_promoted");
inline constexpr Id PLAY_MUS_ROSTER = Of("play_mus_roster");
inline constexpr Id PLAY_MUS_RAMPART = Of("play_mus_rampart");
inline constexpr Id PLAY_MUS_HOLLOWMANS = Of("play_mus_hollowmans");

// Ability effects
inline constexpr Id PLAY_SFX_ABILITY_AEGIS = Of("play_sfx_ability_aegis");
// Ability names are run together as one word, so ALPHAWOLF has no inner underscore. An underscore
// after the ability marks a further part, as in DRAGONSPEECH_ACTIVATE. Keep to this when reading
// or adding names, because an extra underscore changes the id.
inline constexpr Id PLAY_SFX_ABILITY_ALPHAWOLF = Of("play_sfx_ability_alphawolf");
inline constexpr Id PLAY_SFX_ABILITY_BURNINGSLASH = Of("play_sfx_ability_burningslash");
inline constexpr Id PLAY_SFX_ABILITY_CHALLENGE = Of("play_sfx_ability_challenge");
inline constexpr Id PLAY_SFX_ABILITY_COMMAND = Of("play_sfx_ability_command");
inline constexpr Id PLAY_SFX_ABILITY_CURSEOFTHEMORVATH = Of("play_sfx_ability_curseofthemorvath");
inline constexpr Id PLAY_SFX_ABILITY_DASHINGSTRIKE = Of("play_sfx_ability_dashingstrike");
inline constexpr Id PLAY_SFX_ABILITY_DEFENSEBREAKER = Of("play_sfx_ability_defensebreaker");
inline constexpr Id PLAY_SFX_ABILITY_DIRTYFIGHTING = Of("play_sfx_ability_dirtyfighting");
// One ability can own several events. DRAGONSPEECH has ACTIVATE and RUMBLE, and FIREFLASK has
// EXPLODE and THROW, with no plain entry for either. A lookup that builds the event from the
// ability name alone finds nothing in this list for these abilities.
inline constexpr Id PLAY_SFX_ABILITY_DRAGONSPEECH_ACTIVATE = Of("play_sfx_ability_dragonspeech_activate");
inline constexpr Id PLAY_SFX_ABILITY_DRAGONSPEECH_RUMBLE = Of("play_sfx_ability_dragonspeech_rumble");
inline constexpr Id PLAY_SFX_ABILITY_DRAIN = Of("play_sfx_ability_drain");
// The list isn't strictly alphabetical, as this entry between DRAIN and ELEGANTCHARGE shows.
// Search for a name before adding it, because a second constant with the same name in this
// namespace wouldn't compile.
inline constexpr Id PLAY_SFX_ABILITY_SKARTHSFIREBALL = Of("play_sfx_ability_skarthsfireball");
inline constexpr Id PLAY_SFX_ABILITY_ELEGANTCHARGE = Of("play_sfx_ability_elegantcharge");
inline constexpr Id PLAY_SFX_ABILITY_GRIZZLYSWING = Of("play_sfx_ability_grizzlyswing");
inline constexpr Id PLAY_SFX_ABILITY_FIREFLASK_EXPLODE = Of("play_sfx_ability_fireflask_explode");
inline constexpr Id PLAY_SFX_ABILITY_FIREFLASK_THROW = Of("play_sfx_ability_fireflask_throw");
inline constexpr Id PLAY_SFX_ABILITY_LEGSWEEP = Of("play_sfx_ability_legsweep");
inline constexpr Id PLAY_SFX_ABILITY_NETTRAP = Of("play_sfx_ability_nettrap");
inline constexpr Id PLAY_SFX_ABILITY_PARAGONOFJUSTICE = Of("play_sfx_ability_paragonofjustice");
// The numbers here follow SWORD and not the ability name, so PERFECTDEFENSE has two entries and no
// plain one. SWORDWHOOSH01 and SWORDWHOOSH02 further down are numbered in the same way.
inline constexpr Id PLAY_SFX_ABILITY_PERFECTDEFENSE_SWORD01 = Of("play_sfx_ability_perfectdefense_sword01");
inline constexpr Id PLAY_SFX_ABILITY_PERFECTDEFENSE_SWORD02 = Of("play_sfx_ability_perfectdefense_sword02");
inline constexpr Id PLAY_SFX_ABILITY_PIERCINGSTRIKE = Of("play_sfx_ability_piercingstrike");
inline constexpr Id PLAY_SFX_ABILITY_POWERATTACK = Of("play_sfx_ability_powerattack");
inline constexpr Id PLAY_SFX_ABILITY_PROVOKE = Of("play_sfx_ability_provoke");
inline constexpr Id PLAY_SFX_ABILITY_RAINOFARROWS = Of("play_sfx_ability_rainofarrows");
inline constexpr Id PLAY_SFX_ABILITY_RAISETHEDEAD = Of("play_sfx_ability_raisethedead");
inline constexpr Id PLAY_SFX_ABILITY_RAVENSTRAP = Of("play_sfx_ability_ravenstrap");
inline constexpr Id PLAY_SFX_ABILITY_RECKLESSLEAP = Of("play_sfx_ability_recklessleap");
inline constexpr Id PLAY_SFX_ABILITY_REFRESHINGDRAUGHT = Of("play_sfx_ability_refreshingdraught");
// The action is joined to the name without an underscore, unlike FIREFLASK_THROW above. Splitting
// it to match would produce the id of another string.
inline constexpr Id PLAY_SFX_ABILITY_SMOKEBOMBTHROW = Of("play_sfx_ability_smokebombthrow");
inline constexpr Id PLAY_SFX_ABILITY_SPEARTHRUST = Of("play_sfx_ability_spearthrust");
inline constexpr Id PLAY_SFX_ABILITY_SURESHOT = Of("play_sfx_ability_sureshot");
inline constexpr Id PLAY_SFX_ABILITY_SWEEPSLASH = Of("play_sfx_ability_sweepslash");
inline constexpr Id PLAY_SFX_ABILITY_SWORDFORHIRE = Of("play_sfx_ability_swordforhire");
inline constexpr Id PLAY_SFX_ABILITY_SWORDWHOOSH01 = Of("play_sfx_ability_swordwhoosh01");
inline constexpr Id PLAY_SFX_ABILITY_SWORDWHOOSH02 = Of("play_sfx_ability_swordwhoosh02");
inline constexpr Id PLAY_SFX_ABILITY_THROWDAGGERS = Of("play_sfx_ability_throwdaggers");
inline constexpr Id PLAY_SFX_ABILITY_TRANSFUSION = Of("play_sfx_ability_transfusion");
inline constexpr Id PLAY_SFX_ABILITY_TRICKSHOT = Of("play_sfx_ability_trickshot");
inline constexpr Id PLAY_SFX_ABILITY_TRIPLESHOT = Of("play_sfx_ability_tripleshot");
inline constexpr Id PLAY_SFX_ABILITY_TURTLESHELL = Of("play_sfx_ability_turtleshell");
inline constexpr Id PLAY_SFX_ABILITY_VENOMCOIL = Of("play_sfx_ability_venomcoil");
inline constexpr Id PLAY_SFX_ABILITY_WARCRY = Of("play_sfx_ability_warcry");

// Other effects
inline constexpr Id PLAY_SFX_ARMOR_CRITICAL_IMPACT = Of("play_sfx_armor_critical_impact");
// Spelled "armor" here but "armour" in PLAY_FOL_ARMOUR. Each spelling belongs to its own event
// string, so bringing them into line in one place changes that event's id. Search for both when
// looking for sounds of this kind.
inline constexpr Id PLAY_SFX_ARMOR_IMPACT = Of("play_sfx_armor_impact");
inline constexpr Id PLAY_SFX_ARROW = Of("play_sfx_arrow");
// Critical impacts don't always have an ordinary impact beside them. ARMOR, HIT and SLASH have
// both forms, while ARROW, CROSSBOW, STAB and SWORD have only the critical one. Removing CRITICAL
// from a name is therefore not a general way to get the normal hit.
inline constexpr Id PLAY_SFX_ARROW_CRITICAL_IMPACT = Of("play_sfx_arrow_critical_impact");
inline constexpr Id PLAY_SFX_BEAR_BODYFALL = Of("play_sfx_bear_bodyfall");
inline constexpr Id PLAY_SFX_BODYFALL = Of("play_sfx_bodyfall");
inline constexpr Id PLAY_SFX_BOOM = Of("play_sfx_boom");
// BOOM has a plain entry and three with an underscore before the number. Other numbered effects,
// such as THUNDER01, join the number directly and have no plain entry, so the separator has to be
// copied from the list.
inline constexpr Id PLAY_SFX_BOOM_01 = Of("play_sfx_boom_01");
inline constexpr Id PLAY_SFX_BOOM_02 = Of("play_sfx_boom_02");
inline constexpr Id PLAY_SFX_BOOM_03 = Of("play_sfx_boom_03");
inline constexpr Id PLAY_SFX_BOW = Of("play_sfx_bow");
inline constexpr Id PLAY_SFX_BOW_SHOOT = Of("play_sfx_bow_shoot");
inline constexpr Id PLAY_SFX_BRANCHES = Of("play_sfx_branches");
inline constexpr Id PLAY_SFX_BREATHE = Of("play_sfx_breathe");
inline constexpr Id PLAY_SFX_CAMPFIRE = Of("play_sfx_campfire");
// Every scene number in the campfire entries also appears among the constant wind entries as a CUT
// suffix and among the CUTSCENE banks. The reverse doesn't hold: CUT005 has a wind and a bank but
// no campfire.
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT022 = Of("play_sfx_campfire_cut022");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT027 = Of("play_sfx_campfire_cut027");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT035 = Of("play_sfx_campfire_cut035");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT040 = Of("play_sfx_campfire_cut040");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT048 = Of("play_sfx_campfire_cut048");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT056 = Of("play_sfx_campfire_cut056");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT059 = Of("play_sfx_campfire_cut059");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT071 = Of("play_sfx_campfire_cut071");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT078 = Of("play_sfx_campfire_cut078");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT083 = Of("play_sfx_campfire_cut083");
inline constexpr Id PLAY_SFX_CAMPFIRE_CUT086 = Of("play_sfx_campfire_cut086");
// A third form beside the plain campfire and the scene entries. The plain PLAY_SFX_CAMPFIRE isn't
// shorthand for this one; a caller that wants the _lp event must name it in full.
inline constexpr Id PLAY_SFX_CAMPFIRE_LP = Of("play_sfx_campfire_lp");
inline constexpr Id PLAY_SFX_CROSSBOW = Of("play_sfx_crossbow");
inline constexpr Id PLAY_SFX_CROSSBOW_CRITICAL_IMPACT = Of("play_sfx_crossbow_critical_impact");
inline constexpr Id PLAY_SFX_GREYWOLF_BODYFALL = Of("play_sfx_greywolf_bodyfall");
inline constexpr Id PLAY_SFX_GREYWOLF_HIT = Of("play_sfx_greywolf_hit");
inline constexpr Id PLAY_SFX_EXHALE = Of("play_sfx_exhale");
inline constexpr Id PLAY_SFX_FIRE_FOREST_BIG_CLOSE_LP = Of("play_sfx_fire_forest_big_close_lp");
inline constexpr Id PLAY_SFX_FIRE_LIGHTCRACKLE = Of("play_sfx_fire_lightcrackle");
inline constexpr Id PLAY_SFX_FIREPLACE_LP = Of("play_sfx_fireplace_lp");
// The distance follows _lp here, whereas PLAY_SFX_FIRE_FOREST_BIG_CLOSE_LP puts it before _lp. The
// order of the parts is not uniform, so names shouldn't be assembled from pieces.
inline constexpr Id PLAY_SFX_FIREPLACE_LP_FAR = Of("play_sfx_fireplace_lp_far");
inline constexpr Id PLAY_SFX_FLIES = Of("play_sfx_flies");
inline constexpr Id PLAY_SFX_FORESTFIRE_CLOSE = Of("play_sfx_forestfire_close");
inline constexpr Id PLAY_SFX_FORESTFIRE_FAR = Of("play_sfx_forestfire_far");
inline constexpr Id PLAY_SFX_GIANT_BODYFALL = Of("play_sfx_giant_bodyfall");
inline constexpr Id PLAY_SFX_GIANT_STOMP = Of("play_sfx_giant_stomp");
inline constexpr Id PLAY_SFX_GIANT_WHOOSH = Of("play_sfx_giant_whoosh");
inline constexpr Id PLAY_SFX_HAMMERIMPACT = Of("play_sfx_hammerimpact");
inline constexpr Id PLAY_SFX_HAMMERWHOOSH = Of("play_sfx_hammerwhoosh");
inline constexpr Id PLAY_SFX_HAMMERWHOOSHSTAB = Of("play_sfx_hammerwhooshstab");
inline constexpr Id PLAY_SFX_HIT_CRITICAL_IMPACT = Of("play_sfx_hit_critical_impact");
inline constexpr Id PLAY_SFX_HIT_IMPACT = Of("play_sfx_hit_impact");
// The mounting and dismounting effects are separate from PLAY_VO_HORSE_DISMOUNT among the voices.
// The voice list has a dismount entry only, so the two groups can't be driven by one shared action
// list without a special case for mounting.
inline constexpr Id PLAY_SFX_HORSE_DISMOUNT = Of("play_sfx_horse_dismount");
inline constexpr Id PLAY_SFX_HORSE_MOUNT = Of("play_sfx_horse_mount");
inline constexpr Id PLAY_SFX_JAVELIN = Of("play_sfx_javelin");
inline constexpr Id PLAY_SFX_KNEEFALL = Of("play_sfx_kneefall");
inline constexpr Id PLAY_SFX_MAMMOTH_BODYFALL = Of("play_sfx_mammoth_bodyfall");
inline constexpr Id PLAY_SFX_RAVEN = Of("play_sfx_raven");
inline constexpr Id PLAY_SFX_RAVEN_WINGS = Of("play_sfx_raven_wings");
inline constexpr Id PLAY_SFX_RAVEN_WINGS_01 = Of("play_sfx_raven_wings_01");
inline constexpr Id PLAY_SFX_SCROLL = Of("play_sfx_scroll");
inline constexpr Id PLAY_SFX_SCROLL_BURN = Of("play_sfx_scroll_burn");
inline constexpr Id PLAY_SFX_SCROLL_CLOSE = Of("play_sfx_scroll_close");
inline constexpr Id PLAY_SFX_SHIELD_BREAK = Of("play_sfx_shield_break");
inline constexpr Id PLAY_SFX_SHIELD_IMPACT = Of("play_sfx_shield_impact");
inline constexpr Id PLAY_SFX_SLASH_CRITICAL_IMPACT = Of("play_sfx_slash_critical_impact");
inline constexpr Id PLAY_SFX_SLASH_IMPACT = Of("play_sfx_slash_impact");
inline constexpr Id PLAY_SFX_SPEAR_IMPACT = Of("play_sfx_spear_impact");
inline constexpr Id PLAY_SFX_SPEAR_WHOOSH = Of("play_sfx_spear_whoosh");
inline constexpr Id PLAY_SFX_STAB = Of("play_sfx_stab");
inline constexpr Id PLAY_SFX_STAB_CRITICAL_IMPACT = Of("play_sfx_stab_critical_impact");
inline constexpr Id PLAY_SFX_SWORD_ATTACK = Of("play_sfx_sword_attack");
inline constexpr Id PLAY_SFX_SWORD_CRITICAL_IMPACT = Of("play_sfx_sword_critical_impact");
inline constexpr Id PLAY_SFX_SWORD_DRAW = Of("play_sfx_sword_draw");
inline constexpr Id PLAY_SFX_SWORD_REPLACE = Of("play_sfx_sword_replace");
inline constexpr Id PLAY_SFX_SWORD_WHOOSH = Of("play_sfx_sword_whoosh");
inline constexpr Id PLAY_SFX_THUNDER01 = Of("play_sfx_thunder01");
inline constexpr Id PLAY_SFX_THUNDER02 = Of("play_sfx_thunder02");
inline constexpr Id PLAY_SFX_TREES_FALLING01 = Of("play_sfx_trees_falling01");
inline constexpr Id PLAY_SFX_TREES_FALLING02 = Of("play_sfx_trees_falling02");
inline constexpr Id PLAY_SFX_TREES_FALLING03 = Of("play_sfx_trees_falling03");
inline constexpr Id PLAY_SFX_WEAPON_IMPACT = Of("play_sfx_weapon_impact");
inline constexpr Id PLAY_SFX_WHISTLE = Of("play_sfx_whistle");
inline constexpr Id PLAY_SFX_WHOOSH_HEAVY = Of("play_sfx_whoosh_heavy");
inline constexpr Id PLAY_SFX_REVENANT_BODYFALL = Of("play_sfx_revenant_bodyfall");
inline constexpr Id PLAY_SFX_REVENANT_HIT = Of("play_sfx_revenant_hit");
inline constexpr Id PLAY_SFX_WIND_HOWL01 = Of("play_sfx_wind_howl01");
// HOWL01 has a plain entry and this _01 variant, while HOWL02 stands alone. The first number names
// the sound and the second the variant, so _01 here doesn't lead on to HOWL02.
inline constexpr Id PLAY_SFX_WIND_HOWL01_01 = Of("play_sfx_wind_howl01_01");
inline constexpr Id PLAY_SFX_WIND_HOWL02 = Of("play_sfx_wind_howl02");
// The scene suffix is attached without an underscore, unlike the _CIN003 endings elsewhere. A
// search for "_CIN003" misses this entry, while a search for "CIN003" finds it.
inline constexpr Id PLAY_SFX_WIND_HOWLCIN003 = Of("play_sfx_wind_howlcin003");
inline constexpr Id PLAY_SFX_WIND_TREES = Of("play_sfx_wind_trees");
// The short spelling HOLW is used for these effects, while the music list has HOLLOWMANS and the
// voice list HOLLOWMAN. All three are kept as separate strings, so a search for one spelling
// doesn't show the others.
inline constexpr Id PLAY_SFX_HOLW_BODYFALL = Of("play_sfx_holw_bodyfall");
inline constexpr Id PLAY_SFX_HOLW_SWORD_HIT = Of("play_sfx_holw_sword_hit");
inline constexpr Id PLAY_SFX_HOLW_SWORD_STAB = Of("play_sfx_holw_sword_stab");
// This critical stab ends at CRITICAL, where the general one is PLAY_SFX_STAB_CRITICAL_IMPACT.
// Code that adds "_CRITICAL_IMPACT" to a base name would miss it.
inline constexpr Id PLAY_SFX_HOLW_SWORD_STAB_CRITICAL = Of("play_sfx_holw_sword_stab_critical");

// Interface
inline constexpr Id PLAY_UI_AFFINITY_COUNTER = Of("play_ui_affinity_counter");
inline constexpr Id PLAY_UI_ATTACK = Of("play_ui_attack");
// BACK and SELECT are the two interface events that end in _BTN. The button groups under SWITCHES
// put "btn" at the front instead, and none of those ids is an event.
inline constexpr Id PLAY_UI_BACK_BTN = Of("play_ui_back_btn");
inline constexpr Id PLAY_UI_BATTLE = Of("play_ui_battle");
inline constexpr Id PLAY_UI_BATTLE_BEGINS = Of("play_ui_battle_begins");
inline constexpr Id PLAY_UI_CLAIM = Of("play_ui_claim");
inline constexpr Id PLAY_UI_CONTINUE = Of("play_ui_continue");
inline constexpr Id PLAY_UI_ENEMY_TURN = Of("play_ui_enemy_turn");
inline constexpr Id PLAY_UI_EXPEDITION = Of("play_ui_expedition");
// An event for the interface, not the LOCKED value that several switch groups have. Its string is
// "play_ui_locked", so its id comes from a different name from theirs.
inline constexpr Id PLAY_UI_LOCKED = Of("play_ui_locked");
inline constexpr Id PLAY_UI_LOGIN = Of("play_ui_login");
inline constexpr Id PLAY_UI_PLAYER_TURN = Of("play_ui_player_turn");
// PROMOTED exists as an interface event and as PLAY_MUS_PROMOTED, and RAMPART is doubled in the
// same way. The middle part of the name is what separates the interface sound from the music, so
// check the prefix when choosing from completion lists.
inline constexpr Id PLAY_UI_PROMOTED = Of("play_ui_promoted");
inline constexpr Id PLAY_UI_RANGING = Of("play_ui_ranging");
inline constexpr Id PLAY_UI_REWARDS = Of("play_ui_rewards");
inline constexpr Id PLAY_UI_SELECT_BTN = Of("play_ui_select_btn");
inline constexpr Id PLAY_UI_STORY = Of("play_ui_story");
inline constexpr Id PLAY_UI_RAMPART = Of("play_ui_rampart");
inline constexpr Id PLAY_UI_QUELLMIREQUESTS = Of("play_ui_quellmirequests");
inline constexpr Id PLAY_UI_XP_COUNTER = Of("play_ui_xp_counter");

// Voices
inline constexpr Id PLAY_VO_ABILITY_IRONSWORNBODYGUARD = Of("play_vo_ability_ironswornbodyguard");
inline constexpr Id PLAY_VO_ATTACK = Of("play_vo_attack");
inline constexpr Id PLAY_VO_BEAR_DEATH = Of("play_vo_bear_death");
inline constexpr Id PLAY_VO_BEAR_GRUNT = Of("play_vo_bear_grunt");
inline constexpr Id PLAY_VO_BEAR_HURT = Of("play_vo_bear_hurt");
inline constexpr Id PLAY_VO_BEAR_ROAR = Of("play_vo_bear_roar");
inline constexpr Id PLAY_VO_BEAR_VICTORY = Of("play_vo_bear_victory");
inline constexpr Id PLAY_VO_GREYWOLF_ATTACK = Of("play_vo_greywolf_attack");
// The critical form is a suffix here, while the giant's is one joined word in front,
// PLAY_VO_GIANT_CRITICALATTACK. Voice names must be listed per creature and can't be built from a
// creature and an action.
inline constexpr Id PLAY_VO_GREYWOLF_ATTACK_CRITICAL = Of("play_vo_greywolf_attack_critical");
inline constexpr Id PLAY_VO_GREYWOLF_GROWL01 = Of("play_vo_greywolf_growl01");
inline constexpr Id PLAY_VO_GREYWOLF_GROWLCIN = Of("play_vo_greywolf_growlcin");
inline constexpr Id PLAY_VO_GREYWOLF_HURT = Of("play_vo_greywolf_hurt");
inline constexpr Id PLAY_VO_EFFORT = Of("play_vo_effort");
// The giant's ordinary attacks are numbered 01 and 02 with no plain entry, and its critical attack
// has no number. A numbered choice between attacks therefore covers only these two constants.
inline constexpr Id PLAY_VO_GIANT_ATTACK01 = Of("play_vo_giant_attack01");
inline constexpr Id PLAY_VO_GIANT_ATTACK02 = Of("play_vo_giant_attack02");
inline constexpr Id PLAY_VO_GIANT_CRITICALATTACK = Of("play_vo_giant_criticalattack");
inline constexpr Id PLAY_VO_GIANT_DEATH = Of("play_vo_giant_death");
inline constexpr Id PLAY_VO_GIANT_GRUNTS = Of("play_vo_giant_grunts");
inline constexpr Id PLAY_VO_GIANT_HITREACT = Of("play_vo_giant_hitreact");
inline constexpr Id PLAY_VO_GIANT_LOOKAROUND = Of("play_vo_giant_lookaround");
inline constexpr Id PLAY_VO_GIANT_VICTORY01 = Of("play_vo_giant_victory01");
inline constexpr Id PLAY_VO_HORSE_DISMOUNT = Of("play_vo_horse_dismount");
inline constexpr Id PLAY_VO_HORSE_GRUNT = Of("play_vo_horse_grunt");
inline constexpr Id PLAY_VO_HURTS = Of("play_vo_hurts");
inline constexpr Id PLAY_VO_MAMMOTH_ATTACK = Of("play_vo_mammoth_attack");
inline constexpr Id PLAY_VO_MAMMOTH_GRUNT = Of("play_vo_mammoth_grunt");
inline constexpr Id PLAY_VO_RAVEN = Of("play_vo_raven");
inline constexpr Id PLAY_VO_RAVENCAVE = Of("play_vo_ravencave");
inline constexpr Id PLAY_VO_HOLLOWMAN_SCREAM01 = Of("play_vo_hollowman_scream01");
inline constexpr Id PLAY_VO_REVENANT_DEATH = Of("play_vo_revenant_death");
inline constexpr Id PLAY_VO_REVENANT_GROWL = Of("play_vo_revenant_growl");
inline constexpr Id PLAY_VO_REVENANT_SCREAM = Of("play_vo_revenant_scream");
}  // namespace EVENTS

namespace BANKS {
// Bank ids are for calls that take an id. The CinematicLoadBank component instead keeps its
// bankName as text, so a constant from this namespace can't be assigned to that field; the name
// itself has to go there.
inline constexpr Id INIT = Of("init");
// Bank names combine a series, a three-digit number and a word for the place in the story. The
// zeros matter: "cinematic_1_prologue" would be another string with no entry here. The number is
// the useful link to the events, since the last word can differ, as it does for 001.
inline constexpr Id CINEMATIC_001_PROLOGUE = Of("cinematic_001_prologue");
inline constexpr Id CINEMATIC_002_POSTBATTLE = Of("cinematic_002_postbattle");
inline constexpr Id CINEMATIC_003_PROLOGUECASTLE = Of("cinematic_003_prologuecastle");
inline constexpr Id CINEMATIC_012_POSTBATTLE = Of("cinematic_012_postbattle");
inline constexpr Id CINEMATIC_015_PREBATTLE = Of("cinematic_015_prebattle");
// Not every cinematic bank has a numbered music event. The numbers 018, 051, 052, 087 and 106 are
// listed here but have no PLAY_MUS_CINEMATIC entry, so code that goes from bank to music needs a
// path for none.
inline constexpr Id CINEMATIC_018_POSTBATTLE = Of("cinematic_018_postbattle");
inline constexpr Id CINEMATIC_033_POSTBATTLE = Of("cinematic_033_postbattle");
inline constexpr Id CINEMATIC_037_PREBATTLE = Of("cinematic_037_prebattle");
inline constexpr Id CINEMATIC_051_PREBATTLE = Of("cinematic_051_prebattle");
inline constexpr Id CINEMATIC_052_POSTBATTLE = Of("cinematic_052_postbattle");
inline constexpr Id CINEMATIC_087_POSTBATTLE = Of("cinematic_087_postbattle");
inline constexpr Id CINEMATIC_106_CASTLE = Of("cinematic_106_castle");
inline constexpr Id CINEMATIC_117_INTERLUDE = Of("cinematic_117_interlude");
inline constexpr Id CINEMATIC_119_ENDSCENE = Of("cinematic_119_endscene");
// The cutscene series has its own run of numbers with gaps, so the next bank can't be found by
// adding one: 005 is followed by 008. No number is used by both series, which means the number
// alone settles which of the two a bank belongs to.
inline constexpr Id CUTSCENE_005_PREBATTLE = Of("cutscene_005_prebattle");
inline constexpr Id CUTSCENE_008_POSTBATTLE = Of("cutscene_008_postbattle");
inline constexpr Id CUTSCENE_016_POSTBATTLE = Of("cutscene_016_postbattle");
inline constexpr Id CUTSCENE_019_INTERLUDE = Of("cutscene_019_interlude");
inline constexpr Id CUTSCENE_020_PREBATTLE = Of("cutscene_020_prebattle");
inline constexpr Id CUTSCENE_021_POSTBATTLE = Of("cutscene_021_postbattle");
inline constexpr Id CUTSCENE_022_INTERLUDE = Of("cutscene_022_interlude");
inline constexpr Id CUTSCENE_026_POSTBATTLE = Of("cutscene_026_postbattle");
inline constexpr Id CUTSCENE_027_INTERLUDE = Of("cutscene_027_interlude");
inline constexpr Id CUTSCENE_034_PREBATTLE = Of("cutscene_034_prebattle");
inline constexpr Id CUTSCENE_035_POSTBATTLE = Of("cutscene_035_postbattle");
inline constexpr Id CUTSCENE_036_INTERLUDE = Of("cutscene_036_interlude");
inline constexpr Id CUTSCENE_038_POSTBATTLE = Of("cutscene_038_postbattle");
inline constexpr Id CUTSCENE_040_PREBATTLE = Of("cutscene_040_prebattle");
inline constexpr Id CUTSCENE_041_POSTBATTLE = Of("cutscene_041_postbattle");
inline constexpr Id CUTSCENE_043_POSTBATTLE = Of("cutscene_043_postbattle");
inline constexpr Id CUTSCENE_047_POSTBATTLE = Of("cutscene_047_postbattle");
inline constexpr Id CUTSCENE_048_INTERLUDE = Of("cutscene_048_interlude");
inline constexpr Id CUTSCENE_049_PREBATTLE = Of("cutscene_049_prebattle");
inline constexpr Id CUTSCENE_050_POSTBATTLE = Of("cutscene_050_postbattle");
inline constexpr Id CUTSCENE_054_INTERLUDE = Of("cutscene_054_interlude");
inline constexpr Id CUTSCENE_055_PREBATTLE = Of("cutscene_055_prebattle");
inline constexpr Id CUTSCENE_056_POSTBATTLE = Of("cutscene_056_postbattle");
inline constexpr Id CUTSCENE_059_INTERLUDE = Of("cutscene_059_interlude");
inline constexpr Id CUTSCENE_064_INTERLUDE = Of("cutscene_064_interlude");
inline constexpr Id CUTSCENE_066_POSTBATTLE = Of("cutscene_066_postbattle");
inline constexpr Id CUTSCENE_068_POSTBATTLE = Of("cutscene_068_postbattle");
inline constexpr Id CUTSCENE_069_PREBATTLE = Of("cutscene_069_prebattle");
inline constexpr Id CUTSCENE_070_POSTBATTLE = Of("cutscene_070_postbattle");
inline constexpr Id CUTSCENE_071_INTERLUDE = Of("cutscene_071_interlude");
inline constexpr Id CUTSCENE_072_PREBATTLE = Of("cutscene_072_prebattle");
inline constexpr Id CUTSCENE_077_POSTBATTLE = Of("cutscene_077_postbattle");
inline constexpr Id CUTSCENE_078_INTERLUDE = Of("cutscene_078_interlude");
inline constexpr Id CUTSCENE_083_INTERLUDE = Of("cutscene_083_interlude");
inline constexpr Id CUTSCENE_085_POSTBATTLE = Of("cutscene_085_postbattle");
inline constexpr Id CUTSCENE_086_PREBATTLE = Of("cutscene_086_prebattle");
inline constexpr Id CUTSCENE_088_INTERLUDE = Of("cutscene_088_interlude");
// MUSIC, SFX, UI and VO also exist in BUSSES with the same strings and so the same ids. A bank and
// a bus in this set can't share one table keyed by id alone. Pulling both namespaces in with
// using-directives would also make a plain MUSIC ambiguous, even though the two values are equal.
inline constexpr Id MUSIC = Of("music");
inline constexpr Id SFX = Of("sfx");
inline constexpr Id UI = Of("ui");
inline constexpr Id VO = Of("vo");
}  // namespace BANKS

namespace BUSSES {
// Spelled "ambiance" in the string, while the events shorten it to "amb". The string is what gives
// the id, so the spelling must be kept even where comments use another.
inline constexpr Id AMBIANCE = Of("ambiance");
// The cinematic busses are separate from the general ones: this name isn't AMBIANCE, and
// CINEMATICSMUS isn't MUSIC. Code that addresses only the general bus names doesn't name these
// three.
inline constexpr Id CINEMATICSAMB = Of("cinematicsamb");
inline constexpr Id CINEMATICSMUS = Of("cinematicsmus");
inline constexpr Id CINEMATICSSFX = Of("cinematicssfx");
inline constexpr Id FOLEY = Of("foley");
// The string has spaces where the constant has underscores, because a C++ name can't contain
// spaces. Copying the constant's form into the string would give the id of "master_audio_bus",
// which is another name. This is the one entry where capitals and underscores alone don't lead
// back to the string.
inline constexpr Id MASTER_AUDIO_BUS = Of("master audio bus");
inline constexpr Id MUSIC = Of("music");
inline constexpr Id SFX = Of("sfx");
inline constexpr Id UI = Of("ui");
inline constexpr Id VO = Of("vo");
}  // namespace BUSSES

namespace GAME_PARAMETERS {
// These ids say which parameter is meant and carry no value, range or default. The "ss_air_"
// prefix is part of each name, so the id for the storm parameter comes from "ss_air_storm" and not
// from "storm".
inline constexpr Id SS_AIR_FEAR = Of("ss_air_fear");
inline constexpr Id SS_AIR_FREEFALL = Of("ss_air_freefall");
inline constexpr Id SS_AIR_FURY = Of("ss_air_fury");
inline constexpr Id SS_AIR_MONTH = Of("ss_air_month");
inline constexpr Id SS_AIR_PRESENCE = Of("ss_air_presence");
inline constexpr Id SS_AIR_RPM = Of("ss_air_rpm");
inline constexpr Id SS_AIR_SIZE = Of("ss_air_size");
inline constexpr Id SS_AIR_STORM = Of("ss_air_storm");
inline constexpr Id SS_AIR_TIMEOFDAY = Of("ss_air_timeofday");
inline constexpr Id SS_AIR_TURBULENCE = Of("ss_air_turbulence");
}  // namespace GAME_PARAMETERS

namespace AUDIO_DEVICES {
// Device ids name an output and are not busses. They sit in their own namespace because a short
// word such as SYSTEM says little without it.
inline constexpr Id NO_OUTPUT = Of("no_output");
inline constexpr Id SYSTEM = Of("system");
}  // namespace AUDIO_DEVICES

namespace STATES::COMBAT {
// GROUP is the first half of a state and a member of the nested STATE namespace is the second. To
// name a fight, take STATES::COMBAT::GROUP together with STATES::COMBAT::STATE::FIGHT. A value on
// its own doesn't tell which group it belongs to.
inline constexpr Id GROUP = Of("combat");
namespace STATE {
inline constexpr Id DIE = Of("die");
inline constexpr Id FIGHT = Of("fight");
// Equal to SWITCHES::COMBATANIMATIONSTATE::SWITCH::START, as both are made from "start". One is a
// state value and the other a switch value, so the group and the kind of call must go with the id.
inline constexpr Id START = Of("start");
inline constexpr Id VICTORY = Of("victory");
}  // namespace STATE
}  // namespace STATES::COMBAT

namespace STATES::MUSIC_GAMEPLAY {
inline constexpr Id GROUP = Of("music_gameplay");
namespace STATE {
inline constexpr Id CASTLE = Of("castle");
// The same id as STATES::COMBAT::GROUP, since both use "combat". Here the word is a value within
// the music group, there it is the group itself, so swapping the two arguments of a call would
// still compile.
inline constexpr Id COMBAT = Of("combat");
inline constexpr Id MAINTHEME = Of("maintheme");
inline constexpr Id MAP = Of("map");
}  // namespace STATE
}  // namespace STATES::MUSIC_GAMEPLAY

namespace STATES::PLAYER_LIFE {
inline constexpr Id GROUP = Of("player_life");
namespace STATE {
// Player life is a group apart from STATES::COMBAT, which has its own DIE value. Setting one group
// doesn't name a value in the other, and DEAD and DIE are different strings with no shared id to
// rely on.
inline constexpr Id ALIVE = Of("alive");
inline constexpr Id DEAD = Of("dead");
}  // namespace STATE
}  // namespace STATES::PLAYER_LIFE

namespace SWITCHES::BTNATTACKSTATE {
// Switch constants are laid out like the states: a GROUP, then a nested SWITCH namespace with its
// values. The SoundSwitch component takes its group and value as text in Init, so these ids serve
// calls that accept ids and not that method.
inline constexpr Id GROUP = Of("btnattackstate");
namespace SWITCH {
inline constexpr Id ATTACK = Of("attack");
// The word "locked" is a value in six switch groups and has the same id in each. BTNATTACKSTATE,
// BTNOKSTATE, BTNSENDITEMSTATE and three of the SELECT groups share it, so always keep the group
// beside the value when storing or comparing it.
inline constexpr Id LOCKED = Of("locked");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNATTACKSTATE

namespace SWITCHES::BTNCANCEL {
// Equal to the value BTNCANCEL in SWITCHES::BTNTYPE, because both strings are "btncancel". As a
// group it takes the single value CANCEL below; as a value it belongs to the group "btntype".
inline constexpr Id GROUP = Of("btncancel");
namespace SWITCH {
inline constexpr Id CANCEL = Of("cancel");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNCANCEL

namespace SWITCHES::BTNLEVELSTATE {
inline constexpr Id GROUP = Of("btnlevelstate");
namespace SWITCH {
// These three values have no LOCKED among them, unlike most of the other button state groups. A
// level button therefore can't be given the shared "locked" id and expected to match a value
// listed here.
inline constexpr Id MAX_REACHED = Of("max_reached");
inline constexpr Id NORMAL = Of("normal");
inline constexpr Id UPGRADABLE = Of("upgradable");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNLEVELSTATE

namespace SWITCHES::BTNOKSTATE {
inline constexpr Id GROUP = Of("btnokstate");
namespace SWITCH {
// LOCKED and UNLOCKED form the same pair as in SELECTCHARACTERPOSITIONSTATE, with equal ids. The
// code that picks between them can be shared, provided the GROUP passed along is the right one.
inline constexpr Id LOCKED = Of("locked");
inline constexpr Id UNLOCKED = Of("unlocked");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNOKSTATE

namespace SWITCHES::BTNSENDITEMSTATE {
inline constexpr Id GROUP = Of("btnsenditemstate");
namespace SWITCH {
// COLLECT, SEND and SKIP are resting values for the send-item button. The movements between values
// are named in the separate SENDITEMANIMATION group, so a change of state and its animation use
// two different groups.
inline constexpr Id COLLECT = Of("collect");
inline constexpr Id LOCKED = Of("locked");
inline constexpr Id SEND = Of("send");
inline constexpr Id SKIP = Of("skip");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNSENDITEMSTATE

namespace SWITCHES::BTNTYPE {
inline constexpr Id GROUP = Of("btntype");
namespace SWITCH {
// The value names a button, and some buttons also have a group of their own. BTNATTACK goes with
// BTNATTACKSTATE and BTNOK with BTNOKSTATE, but BTNCANCEL's group has no STATE ending, and
// BTNDANGERZONE, BTNDEFENCE and BTNENDOFTURN have no group here. The group can't be found by
// adding a suffix.
inline constexpr Id BTNATTACK = Of("btnattack");
inline constexpr Id BTNCANCEL = Of("btncancel");
inline constexpr Id BTNDANGERZONE = Of("btndangerzone");
inline constexpr Id BTNDEFENCE = Of("btndefence");
inline constexpr Id BTNENDOFTURN = Of("btnendofturn");
inline constexpr Id BTNOK = Of("btnok");
}  // namespace SWITCH
}  // namespace SWITCHES::BTNTYPE

namespace SWITCHES::CAMERAMOVEMENT {
inline constexpr Id GROUP = Of("cameramovement");
namespace SWITCH {
// The only value listed for this group. Code that expects a choice of camera movements has no
// second value or neutral one here to switch back to.
inline constexpr Id INTROCOMBAT = Of("introcombat");
}  // namespace SWITCH
}  // namespace SWITCHES::CAMERAMOVEMENT

namespace SWITCHES::COMBATANIMATIONSTATE {
inline constexpr Id GROUP = Of("combatanimationstate");
namespace SWITCH {
// LOST and WON are the animation's own words for an outcome. They don't share ids with DIE and
// VICTORY in STATES::COMBAT, so passing a combat state value to this group would name something it
// doesn't list.
inline constexpr Id LOST = Of("lost");
inline constexpr Id START = Of("start");
inline constexpr Id WON = Of("won");
}  // namespace SWITCH
}  // namespace SWITCHES::COMBATANIMATIONSTATE

namespace SWITCHES::FOOTSTEPS {
inline constexpr Id GROUP = Of("footsteps");
namespace SWITCH {
// The five surfaces are values for the "footsteps" group. A surface outside this set, such as
// grass, has no constant, so a caller that maps ground types must decide what to use for the rest.
inline constexpr Id CONCRETE = Of("concrete");
inline constexpr Id DIRT = Of("dirt");
inline constexpr Id ICE = Of("ice");
inline constexpr Id SNOW = Of("snow");
inline constexpr Id WOOD = Of("wood");
}  // namespace SWITCH
}  // namespace SWITCHES::FOOTSTEPS

namespace SWITCHES::PANELTYPE {
inline constexpr Id GROUP = Of("paneltype");
namespace SWITCH {
// The values repeat the word "panel" from the group, so the full string is "panelgathering" and
// not "gathering". SWITCHES::BTNTYPE treats its "btn" prefix in the same way.
inline constexpr Id PANELGATHERING = Of("panelgathering");
inline constexpr Id PANELSHOP = Of("panelshop");
}  // namespace SWITCH
}  // namespace SWITCHES::PANELTYPE

namespace SWITCHES::ROUNDANIMATIONSTATE {
inline constexpr Id GROUP = Of("roundanimationstate");
namespace SWITCH {
// The enemy's round is named, while the other value is plain ROUND. There is no separate constant
// for a player's round, although the interface events do distinguish PLAY_UI_PLAYER_TURN from
// PLAY_UI_ENEMY_TURN.
inline constexpr Id ENEMYROUND = Of("enemyround");
inline constexpr Id ROUND = Of("round");
}  // namespace SWITCH
}  // namespace SWITCHES::ROUNDANIMATIONSTATE

namespace SWITCHES::SELECTCHARACTERPOSITIONSTATE {
inline constexpr Id GROUP = Of("selectcharacterpositionstate");
namespace SWITCH {
// Positions use LOCKED and UNLOCKED, while characters and enemies below use AVAILABLE and LOCKED.
// The open state is thus a different id depending on what is being selected, even though the
// locked one is shared.
inline constexpr Id LOCKED = Of("locked");
inline constexpr Id UNLOCKED = Of("unlocked");
}  // namespace SWITCH
}  // namespace SWITCHES::SELECTCHARACTERPOSITIONSTATE

namespace SWITCHES::SELECTCHARACTERSTATE {
inline constexpr Id GROUP = Of("selectcharacterstate");
namespace SWITCH {
// The values here are the same two as in SELECTENEMYSTATE, with equal ids. Only GROUP separates a
// character from an enemy, so a wrong group compiles and still carries a value that looks right.
inline constexpr Id AVAILABLE = Of("available");
inline constexpr Id LOCKED = Of("locked");
}  // namespace SWITCH
}  // namespace SWITCHES::SELECTCHARACTERSTATE

namespace SWITCHES::SELECTENEMYSTATE {
inline constexpr Id GROUP = Of("selectenemystate");
namespace SWITCH {
inline constexpr Id AVAILABLE = Of("available");
inline constexpr Id LOCKED = Of("locked");
}  // namespace SWITCH
}  // namespace SWITCHES::SELECTENEMYSTATE

namespace SWITCHES::SELECTTYPE {
inline constexpr Id GROUP = Of("selecttype");
namespace SWITCH {
// Each kind of selection has a state group, but the names don't all follow from the value.
// SELECTCHARACTER leads to SELECTCHARACTERSTATE and SELECTENEMY to SELECTENEMYSTATE, whereas
// SELECTPOSITION belongs with the longer SELECTCHARACTERPOSITIONSTATE.
inline constexpr Id SELECTCHARACTER = Of("selectcharacter");
inline constexpr Id SELECTENEMY = Of("selectenemy");
inline constexpr Id SELECTPOSITION = Of("selectposition");
}  // namespace SWITCH
}  // namespace SWITCHES::SELECTTYPE

namespace SWITCHES::SENDITEMANIMATION {
inline constexpr Id GROUP = Of("senditemanimation");
namespace SWITCH {
// Each value names a change from one state to another, read left to right: from available to skip.
// The reverse direction isn't listed, so a transition can't be turned round by swapping the words.
inline constexpr Id AVAILABLETOSKIP = Of("availabletoskip");
inline constexpr Id COLLECTTOAVAILABLE = Of("collecttoavailable");
inline constexpr Id LOCKEDTOAVAILABLE = Of("lockedtoavailable");
// The double t stands in both the constant and the string. The id comes from exactly this
// spelling, so changing the string would select a different name, while callers depend on the
// constant's spelling.
inline constexpr Id SKIPTTOCOLLECT = Of("skipttocollect");
}  // namespace SWITCH
}  // namespace SWITCHES::SENDITEMANIMATION

namespace SWITCHES::UIANIMATION {
inline constexpr Id GROUP = Of("uianimation");
namespace SWITCH {
// This group chooses the kind of animation, and a second group refines it: COMBATANIMATION goes
// with COMBATANIMATIONSTATE and ROUNDANIMATION with ROUNDANIMATIONSTATE. Here adding STATE to the
// value does give the group's name.
inline constexpr Id COMBATANIMATION = Of("combatanimation");
inline constexpr Id ROUNDANIMATION = Of("roundanimation");
}  // namespace SWITCH
}  // namespace SWITCHES::UIANIMATION

namespace SWITCHES::WEAPONHIT {
// The event WEAPONHIT has this same id. The SoundWeapon component takes its target as text, so a
// caller of its SendSoundEvent passes a word and not one of the ids below.
inline constexpr Id GROUP = Of("weaponhit");
namespace SWITCH {
inline constexpr Id HEALTH = Of("health");
inline constexpr Id MOUNT = Of("mount");
// Equal to SHIELD in SWITCHES::WEAPONTYPE. In this group it stands beside HEALTH and MOUNT as
// something hit, in the other beside SWORD and BOW as a weapon type, and the group is what keeps
// the meanings apart.
inline constexpr Id SHIELD = Of("shield");
}  // namespace SWITCH
}  // namespace SWITCHES::WEAPONHIT

namespace SWITCHES::WEAPONTYPE {
inline constexpr Id GROUP = Of("weapontype");
namespace SWITCH {
// ARROW, BOW and CROSSBOW are three separate values, so a ranged attack doesn't have one common
// id. The caller must choose between the weapon and the arrow before setting the switch.
inline constexpr Id ARROW = Of("arrow");
inline constexpr Id BOW = Of("bow");
inline constexpr Id CLUB = Of("club");
inline constexpr Id CROSSBOW = Of("crossbow");
inline constexpr Id HAMMER = Of("hammer");
// The constant and the string agree on this spelling, and the id depends on it. Use the name as it
// stands when mapping weapon types, since "axe" would give the id of a name that isn't in this
// group.
inline constexpr Id HAXE = Of("haxe");
inline constexpr Id JAVELIN = Of("javelin");
inline constexpr Id POISON = Of("poison");
inline constexpr Id SHIELD = Of("shield");
inline constexpr Id SPEAR = Of("spear");
inline constexpr Id SWORD = Of("sword");
}  // namespace SWITCH
}  // namespace SWITCHES::WEAPONTYPE

}  // namespace SoundIds
