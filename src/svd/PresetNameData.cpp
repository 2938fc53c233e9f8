// The instrument's names for its built-in sounds and PCM waves, keyed the way
// the backup stores their numbers (see PresetNames.h for the key forms).
#include "svd/PresetNameData.h"

#include <algorithm>

namespace svd::tables {
namespace {

// A preset as the instrument numbers it ("67 1"); the file stores the second
// number less one.
constexpr std::uint16_t preset(unsigned first, unsigned number) {
    // Subtracting one here lets the tables below be written with the numbers the instrument shows,
    // while their keys match the stored bytes. For example, preset(67, 1) becomes presetKey(67,
    // 0), which is 0x4300, and preset(64, 115) becomes 0x4072. presetKeyText adds the one back
    // when it writes a key as text. The number must run from 1 to 256 and the first value from 0
    // to 255, because the casts keep just the low eight bits: a number of 0 would wrap to 255 and
    // land on the key of number 256.
    return presetKey(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(number - 1));
}

// presetName searches this table when the part type is acoustic with the acousticPiano subtype. It
// has to stay apart from the acoustic table because the two share keys: 67 5 is key 0x4304 in
// both, "Mellow Piano" here and "Pure Vintage EP3" there, and 67 8 is "Concert Mono" here and
// "Clav CA Medium" there. Merging them would put equal keys side by side and fail the sortedByKey
// check. The keys run without a gap from 0x4300 to 0x4308, so a stored second value of 9 or more
// finds no name.
constexpr NameTableEntry pianoNameTableEntries_[] = {
    {preset(67, 1), "Concert Grand"}, {preset(67, 2), "Grand Piano1"}, {preset(67, 3), "Grand Piano2"},
    {preset(67, 4), "Grand Piano3"}, {preset(67, 5), "Mellow Piano"}, {preset(67, 6), "Bright Piano"},
    {preset(67, 7), "Upright Piano"}, {preset(67, 8), "Concert Mono"}, {preset(67, 9), "Honky-tonk"},
};

// This table serves acoustic parts of each subtype other than acousticPiano. Entries are ordered
// by the first number and then by the second, which is the order of the combined key: 64 115 is
// 0x4072 and comes before 65 5, which is 0x4104. The numbers have gaps, so an entry's position
// says nothing about its key and a lookup has to compare keys. The first entry, 0 1, has the key
// 0x0000, so a key of zero is a real preset here and can't be used to mean that there is none. A
// new entry goes in at its place in key order, not at the end.
constexpr NameTableEntry acousticNameTableEntries_[] = {
    {preset(0, 1), "TW Organ"}, {preset(64, 5), "Pure Vintage EP1"}, {preset(64, 8), "Clav CB Flat"},
    {preset(64, 12), "Vibraphone"}, {preset(64, 13), "Marimba"}, {preset(64, 22), "French Accordion"},
    {preset(64, 23), "Harmonica"}, {preset(64, 24), "Bandoneon"}, {preset(64, 25), "Nylon Guitar"},
    {preset(64, 26), "SteelStr Guitar"}, {preset(64, 33), "Acoustic Bass"}, {preset(64, 34), "Fingered Bass"},
    {preset(64, 35), "Picked Bass"}, {preset(64, 36), "Fretless Bass"}, {preset(64, 41), "Violin"},
    {preset(64, 42), "Viola"}, {preset(64, 43), "Cello"}, {preset(64, 44), "Contrabass"},
    {preset(64, 47), "Harp"}, {preset(64, 48), "Timpani"}, {preset(64, 49), "Strings"},
    {preset(64, 57), "Trumpet"}, {preset(64, 58), "Trombone"}, {preset(64, 60), "Mute Trumpet"},
    {preset(64, 61), "French Horn"}, {preset(64, 65), "Soprano Sax"}, {preset(64, 66), "Alto Sax"},
    {preset(64, 67), "Tenor Sax"}, {preset(64, 68), "Baritone Sax"}, {preset(64, 69), "Oboe"},
    {preset(64, 70), "English Horn"}, {preset(64, 71), "Bassoon"}, {preset(64, 72), "Clarinet"},
    {preset(64, 73), "Piccolo"}, {preset(64, 74), "Flute"}, {preset(64, 76), "Pan Flute"},
    {preset(64, 78), "Shakuhachi"}, {preset(64, 105), "Sitar"}, {preset(64, 110), "Uilleann Pipes"},
    {preset(64, 115), "Steel Drums"}, {preset(65, 5), "Pure Vintage EP2"}, {preset(65, 8), "Clav CA Flat"},
    {preset(65, 22), "ItalianAccordion"}, {preset(65, 25), "Flamenco Guitar"},
    {preset(65, 34), "Fingered Bass 2"}, {preset(65, 35), "Picked Bass 2"}, {preset(65, 41), "Violin 2"},
    {preset(65, 43), "Cello 2"}, {preset(65, 58), "Trombone 2"}, {preset(65, 72), "Bass Clarinet"},
    {preset(65, 74), "Flute 2"}, {preset(65, 78), "Ryuteki"}, {preset(65, 111), "Erhu"},
    {preset(66, 5), "Pure Wurly"}, {preset(66, 8), "Clav CB Medium"}, {preset(66, 57), "Flugel Horn"},
    {preset(66, 58), "Bass Trombone"}, {preset(66, 111), "Sarangi"}, {preset(67, 5), "Pure Vintage EP3"},
    {preset(67, 8), "Clav CA Medium"}, {preset(68, 5), "Tined EP1"}, {preset(68, 8), "Clav CB Brillia"},
    {preset(69, 5), "Tined EP2"}, {preset(69, 8), "Clav CA Brillia"}, {preset(70, 5), "Old Hammer EP"},
    {preset(70, 8), "Clav CB Combo"}, {preset(71, 5), "Dyno Piano"}, {preset(71, 8), "Clav CA Combo"},
    {preset(80, 12), "APS Vibraphone"}, {preset(80, 13), "APS Marimba"}, {preset(80, 22), "APS Accordion"},
    {preset(80, 23), "APS Harmonica"}, {preset(80, 24), "APS Bandoneon"},
    {preset(80, 25), "APS Nylon Guitar"}, {preset(80, 26), "APS SteelStr Gt."},
    {preset(80, 33), "APS Acoustic Bs."}, {preset(80, 34), "APS Fingered Bs."},
    {preset(80, 35), "APS Picked Bass"}, {preset(80, 36), "APS Fretless Bs."}, {preset(80, 41), "APS Violin"},
    {preset(80, 42), "APS Viola"}, {preset(80, 43), "APS Cello"}, {preset(80, 44), "APS Contrabass"},
    {preset(80, 47), "APS Harp"}, {preset(80, 48), "APS Timpani"}, {preset(80, 49), "APS Strings"},
    {preset(80, 57), "APS Trumpet"}, {preset(80, 58), "APS Trombone"}, {preset(80, 60), "APS Mute Trumpet"},
    {preset(80, 61), "APS French Horn"}, {preset(80, 65), "APS Soprano Sax"},
    {preset(80, 66), "APS Alto Sax"}, {preset(80, 67), "APS Tenor Sax"}, {preset(80, 68), "APS Baritone Sax"},
    {preset(80, 69), "APS Oboe"}, {preset(80, 70), "APS English Horn"}, {preset(80, 71), "APS Bassoon"},
    {preset(80, 72), "APS Clarinet"}, {preset(80, 73), "APS Piccolo"}, {preset(80, 74), "APS Flute"},
    {preset(80, 76), "APS Pan Flute"}, {preset(80, 78), "APS Shakuhachi"}, {preset(80, 105), "APS Sitar"},
    {preset(80, 110), "APS UilleannPipe"}, {preset(80, 115), "APS Steel Drums"},
    {preset(81, 78), "APS Ryuteki"}, {preset(81, 111), "APS Erhu"}, {preset(82, 111), "APS Sarangi"},
};

// The drum kits reuse key values of the acoustic table, so a key has a meaning only together with
// the part type: 64 5 is key 0x4004, "Jazz Kit" here but "Pure Vintage EP1" for an acoustic part.
// presetName comes here for the main type drumSet and doesn't look at the subtype. The keys form
// two runs, 0x4000 to 0x4010 for 64 1 to 64 17 and 0x4100 to 0x4107 for 65 1 to 65 8. A key
// between or beyond them gives an empty name.
constexpr NameTableEntry drumKitNameTableEntries_[] = {
    {preset(64, 1), "Standard 1"}, {preset(64, 2), "Standard 2"}, {preset(64, 3), "Standard 3"},
    {preset(64, 4), "Power Kit"}, {preset(64, 5), "Jazz Kit"}, {preset(64, 6), "Brush Kit"},
    {preset(64, 7), "Orchestra"}, {preset(64, 8), "SFX"}, {preset(64, 9), "Machine Kit"},
    {preset(64, 10), "R&B T-Analog"}, {preset(64, 11), "R&B Mini Kit"}, {preset(64, 12), "HipHop Kit"},
    {preset(64, 13), "R&B Kit"}, {preset(64, 14), "Dance Kit 1"}, {preset(64, 15), "Dance Kit 2"},
    {preset(64, 16), "Dance Kit 3"}, {preset(64, 17), "Dance Kit 4"}, {preset(65, 1), "Drum Set"},
    {preset(65, 2), "Latin Set"}, {preset(65, 3), "Clap&TR-808"}, {preset(65, 4), "Hit&Scratch"},
    {preset(65, 5), "Zap&DigiVox"}, {preset(65, 6), "Jazz Scat"}, {preset(65, 7), "Orchestra 1"},
    {preset(65, 8), "Orchestra 2"},
};

// These keys are wave numbers as pcmWaveKey builds them, written directly and without the less-one
// step of preset(). The bytes 17 C5 give 0x17C, the last entry, "JD Fat Saw". The numbering starts
// at 0x001 and skips 0x0EE to 0x0F7, 0x100 to 0x105 and 0x133, so wave 0 and those numbers have no
// name, and an entry's index can't stand in for its key. Names may repeat, as "PercOrgan +" does
// at 0x07B and 0x07D, so a name doesn't identify a wave; only the key does.
constexpr NameTableEntry pcmWaveNameTableEntries_[] = {
    {0x001, "Sync Sweep"}, {0x002, "Saw Sync"}, {0x003, "Unison Sync"}, {0x004, "Unison Sync+"},
    {0x005, "Sync Wave"}, {0x006, "PWM Wave 1"}, {0x007, "PWM Wave 2"}, {0x008, "PWM Wave 3"},
    {0x009, "SynStrings 1"}, {0x00A, "SynStrings 2"}, {0x00B, "SynStrings 3"}, {0x00C, "SynStrings 4"},
    {0x00D, "X-Mod Wave 1"}, {0x00E, "X-Mod Wave 2"}, {0x00F, "X-Mod Wave 3"}, {0x010, "X-Mod Wave 4"},
    {0x011, "X-Mod Wave 5"}, {0x012, "X-Mod Wave 6"}, {0x013, "X-Mod Wave 7"}, {0x014, "Siren Wave"},
    {0x015, "FeedbackWave"}, {0x016, "SubOSC Wave1"}, {0x017, "SubOSC Wave2"}, {0x018, "SubOSC Wave3"},
    {0x019, "Lead Wave 1"}, {0x01A, "Lead Wave 2"}, {0x01B, "Lead Wave 3"}, {0x01C, "Lead Wave 4"},
    {0x01D, "Lead Wave 5"}, {0x01E, "Ramp Wave 1"}, {0x01F, "Ramp Wave 2"}, {0x020, "Saw+Sub Wave"},
    {0x021, "dipthongWave"}, {0x022, "DipthongWv +"}, {0x023, "SqrLeadWave"}, {0x024, "SqrLeadWave+"},
    {0x025, "Hollo Wave1"}, {0x026, "Hollo Wave2"}, {0x027, "Hollo Wave2+"}, {0x028, "Heaven Wave"},
    {0x029, "Fanta Synth"}, {0x02A, "Fine Wine"}, {0x02B, "Digi Loop"}, {0x02C, "Strings 1"},
    {0x02D, "Strings 2"}, {0x02E, "Strings 3"}, {0x02F, "Strings 4"}, {0x030, "Syn Vox 1"},
    {0x031, "Syn Vox 2"}, {0x032, "Org Vox"}, {0x033, "ZZZ Vox"}, {0x034, "Male Ooh"}, {0x035, "Pop Voice"},
    {0x036, "Doo"}, {0x037, "MMM Vox"}, {0x038, "Digital Vox"}, {0x039, "Spark Vox 1"},
    {0x03A, "Spark Vox 2"}, {0x03B, "Aah Formant"}, {0x03C, "Eeh Formant"}, {0x03D, "Iih Formant"},
    {0x03E, "Ooh Formant"}, {0x03F, "Uuh Formant"}, {0x040, "Metal Vox 1"}, {0x041, "Metal Vox 1+"},
    {0x042, "Metal Vox 2"}, {0x043, "Metal Vox 2+"}, {0x044, "Metal Vox 3"}, {0x045, "Metal Vox 3+"},
    {0x046, "Vib Wave"}, {0x047, "Bell Wave 1"}, {0x048, "Bell Wave1+"}, {0x049, "Bell Wave 2"},
    {0x04A, "Bell Wave 3"}, {0x04B, "Bell Wave 4"}, {0x04C, "Digi Wave 1"}, {0x04D, "Digi Wave 2"},
    {0x04E, "Digi Wave 3"}, {0x04F, "DIGI Bell"}, {0x050, "DIGI Bell +"}, {0x051, "Digi Chime"},
    {0x052, "Org Bell"}, {0x053, "FM Bell"}, {0x054, "Crystal"}, {0x055, "Finger Bell"}, {0x056, "Hooky"},
    {0x057, "Klack Wave"}, {0x058, "Hollow Bass"}, {0x059, "Syn Sax"}, {0x05A, "Clav Wave 1"},
    {0x05B, "Cello Wave"}, {0x05C, "Cutters"}, {0x05D, "Rad Hose"}, {0x05E, "Can Wave 1"},
    {0x05F, "Can Wave 2"}, {0x060, "5th Wave"}, {0x061, "Nasty"}, {0x062, "Wave Table"},
    {0x063, "Bagpipe Wave"}, {0x064, "Wally Wave"}, {0x065, "Brusky Wave"}, {0x066, "Wave Scan"},
    {0x067, "Wire String"}, {0x068, "SBF Lead 1"}, {0x069, "SBF Lead 2"}, {0x06A, "SBF Cym"},
    {0x06B, "SBF Bell"}, {0x06C, "SBF Nz"}, {0x06D, "SBF Vox"}, {0x06E, "MIDI Clav"}, {0x06F, "Huge MIDI"},
    {0x070, "Huge MIDI +"}, {0x071, "Pulse Clav"}, {0x072, "Pulse Clav+"}, {0x073, "OrganWave 1"},
    {0x074, "OrganWave 2"}, {0x075, "OrganWave 3"}, {0x076, "OrganWave 4"}, {0x077, "OrganWave 5"},
    {0x078, "OrganWave 5+"}, {0x079, "OrganWave 6"}, {0x07A, "PercOrgan 1"}, {0x07B, "PercOrgan +"},
    {0x07C, "PercOrgan 2"}, {0x07D, "PercOrgan +"}, {0x07E, "Org Perc 2nd"}, {0x07F, "Vibe Wave"},
    {0x080, "Music Box 1"}, {0x081, "Steel Drums"}, {0x082, "KalimbaWave1"}, {0x083, "Xylo Wave 1"},
    {0x084, "Marimba Wave"}, {0x085, "Log Drum"}, {0x086, "Agogo"}, {0x087, "Bottle hit"},
    {0x088, "Gamelan 1"}, {0x089, "Gamelan 2"}, {0x08A, "Gamelan 3"}, {0x08B, "Tabla"}, {0x08C, "Pole Loop"},
    {0x08D, "Pluck Harp"}, {0x08E, "Harp Harm"}, {0x08F, "Pizz 1"}, {0x090, "Pizzagogo"},
    {0x091, "Nylon Gtr"}, {0x092, "Muters"}, {0x093, "Scrape Gut"}, {0x094, "Strat Atk"},
    {0x095, "Strat Sust"}, {0x096, "EP Hard"}, {0x097, "EP Distone"}, {0x098, "Flute Push"},
    {0x099, "Shami Attack"}, {0x09A, "Wood Crak"}, {0x09B, "Kimba Atk"}, {0x09C, "Block"},
    {0x09D, "Ork Atk 1"}, {0x09E, "Ork Atk 2"}, {0x09F, "Cowbell"}, {0x0A0, "Metal Attack"},
    {0x0A1, "Strike Pole"}, {0x0A2, "Switch"}, {0x0A3, "Tuba Slap"}, {0x0A4, "Plink"}, {0x0A5, "Plunk"},
    {0x0A6, "EP Atk"}, {0x0A7, "AnalogAttack"}, {0x0A8, "Flute Wave"}, {0x0A9, "PanPipe Wave"},
    {0x0AA, "Bottle Blow"}, {0x0AB, "Flugel Wave"}, {0x0AC, "FrHorn Wave"}, {0x0AD, "Harmonica"},
    {0x0AE, "Harmonica +"}, {0x0AF, "Pitch Wind"}, {0x0B0, "Vox Noise 1"}, {0x0B1, "Vox Noise 2"},
    {0x0B2, "SynVox Noise"}, {0x0B3, "Shaku Noise"}, {0x0B4, "Shaku Atk 1"}, {0x0B5, "Shaku Atk 2"},
    {0x0B6, "Digi Breath"}, {0x0B7, "Agogo Noise"}, {0x0B8, "Winf Agogo"}, {0x0B9, "Polishing Nz"},
    {0x0BA, "Dentist Nz"}, {0x0BB, "Vinyl Noise"}, {0x0BC, "White Noise"}, {0x0BD, "Pink Noise"},
    {0x0BE, "CrunchWind"}, {0x0BF, "ThroatWind"}, {0x0C0, "MetalWind"}, {0x0C1, "Atmosphere"},
    {0x0C2, "DigiSpectrum"}, {0x0C3, "Tin Wave"}, {0x0C4, "Anklungs"}, {0x0C5, "Rattles"},
    {0x0C6, "Xylo Seq. 1"}, {0x0C7, "Wind Chimes"}, {0x0C8, "Synth Piano"}, {0x0C9, "SA EP 1"},
    {0x0CA, "Harpsi Wave1"}, {0x0CB, "Organwave 7"}, {0x0CC, "Brite Nylon"}, {0x0CD, "Strat Wave 1"},
    {0x0CE, "Dist Gtr 1"}, {0x0CF, "Sitar Wave"}, {0x0D0, "Solid Bass"}, {0x0D1, "FM Super Bs"},
    {0x0D2, "FM Brass"}, {0x0D3, "Tp Section"}, {0x0D4, "MG Saw 1"}, {0x0D5, "GR-300 Saw"},
    {0x0D6, "SynStrings 5"}, {0x0D7, "SynStrings 5+"}, {0x0D8, "Unison Saw"}, {0x0D9, "SynStrings 6"},
    {0x0DA, "SynStrings 7"}, {0x0DB, "SBF Digi Vox"}, {0x0DC, "Female Aahs1"}, {0x0DD, "Male Aahs"},
    {0x0DE, "VP-330 Choir"}, {0x0DF, "Marimba Atk"}, {0x0E0, "Bubble"}, {0x0E1, "Xylo Seq. 2"},
    {0x0E2, "FM EP 1"}, {0x0E3, "FM EP 2"}, {0x0E4, "FM EP 3"}, {0x0E5, "FM EP 4"}, {0x0E6, "Music Box 2"},
    {0x0E7, "Organwave 8"}, {0x0E8, "Syn Saw Wave"}, {0x0E9, "DistSaw Wave"}, {0x0EA, "Female Oohs"},
    {0x0EB, "Female Aahs2"}, {0x0EC, "Clav Wave 2"}, {0x0ED, "Clav Wave 3"}, {0x0F8, "SlapBs Wave1"},
    {0x0F9, "SlapBs Wave2"}, {0x0FA, "SynBs Wave"}, {0x0FB, "SynBs Wave +"}, {0x0FC, "SynStrings 8"},
    {0x0FD, "SynStrings 9"}, {0x0FE, "PWM Wave 4"}, {0x0FF, "Pulse Wave"}, {0x106, "TheaterOrg1L"},
    {0x107, "TheaterOrg R"}, {0x108, "TheaterOrg2L"}, {0x109, "TheaterOrg2R"}, {0x10A, "TheaterOrg3L"},
    {0x10B, "TheaterOrg3R"}, {0x10C, "SA EP 2"}, {0x10D, "FM EP 5"}, {0x10E, "Harpsi Wave2"},
    {0x10F, "Harpsi Wave3"}, {0x110, "Harpsi Thmp1"}, {0x111, "Harpsi Thmp2"}, {0x112, "Jazz Doo 1"},
    {0x113, "Jazz Doo 2"}, {0x114, "Jazz Doo 1+"}, {0x115, "Jazz Doo 2+"}, {0x116, "Jazz Doot 1"},
    {0x117, "Jazz Doot 2"}, {0x118, "Jazz dat 1"}, {0x119, "Jazz dat 2"}, {0x11A, "Jazz Bap 1"},
    {0x11B, "Jazz Bap 2"}, {0x11C, "Dow fall 1"}, {0x11D, "Dow fall 2"}, {0x11E, "Bass Thum"},
    {0x11F, "Agogo Bell"}, {0x120, "Tubular Bell"}, {0x121, "Church Bell"}, {0x122, "Org Basic 1"},
    {0x123, "Org Basic 2"}, {0x124, "3rd Perc Org"}, {0x125, "Vint.Organ"}, {0x126, "Positive '8"},
    {0x127, "Pipe Organ"}, {0x128, "CathedralOrg"}, {0x129, "Jazz Gtr"}, {0x12A, "Strat Wave 2"},
    {0x12B, "FstPick70s"}, {0x12C, "Funk Guitar"}, {0x12D, "Dist Gtr 2"}, {0x12E, "Mute Gtr 1"},
    {0x12F, "Mute Gtr 2"}, {0x130, "Mute Gtr 3"}, {0x131, "Mute Dist"}, {0x132, "Harm Gtr"},
    {0x134, "Banjo Wave"}, {0x135, "E.Sitar"}, {0x136, "KalimbaWave2"}, {0x137, "LargeChrf 1"},
    {0x138, "LargeChrf 2"}, {0x139, "Scratch 1"}, {0x13A, "Scratch 2"}, {0x13B, "Scratch 3"},
    {0x13C, "Scratch 4"}, {0x13D, "Scratch 5"}, {0x13E, "Scratch 6"}, {0x13F, "Scratch Push"},
    {0x140, "Scratch Pull"}, {0x141, "O'Skool hit"}, {0x142, "Orch. Hit"}, {0x143, "Punch Hit"},
    {0x144, "Philly Hit"}, {0x145, "ClassicHseHt"}, {0x146, "Tao Hit"}, {0x147, "Gospel Hum 1"},
    {0x148, "Vint. EP mp"}, {0x149, "Vint EP f"}, {0x14A, "Vint. EP ff"}, {0x14B, "Stage EP p"},
    {0x14C, "Stage EP f"}, {0x14D, "Wurly mp"}, {0x14E, "Wurlt mf"}, {0x14F, "Reg.Clav"}, {0x150, "Celesta"},
    {0x151, "Chorus Organ"}, {0x152, "JLOrg2 Fst L"}, {0x153, "JLOrg2 Fst R"}, {0x154, "Ac. Gtr ff"},
    {0x155, "Nasty Gtr"}, {0x156, "Overdrive 1"}, {0x157, "Overdrive 2"}, {0x158, "E.Gtr Loop"},
    {0x159, "Harp Wave"}, {0x15A, "Yangqin"}, {0x15B, "Sitar Drone"}, {0x15C, "Fretless"},
    {0x15D, "Strings 5 L"}, {0x15E, "Strings 5R"}, {0x15F, "Marcato1 L"}, {0x160, "Marcato1R"},
    {0x161, "Marcato2"}, {0x162, "F.StrStac1"}, {0x163, "F.StrStac2 L"}, {0x164, "F.StrStac2 R"},
    {0x165, "Pizz 2"}, {0x166, "Gospel Hum 2"}, {0x167, "OrchUnison L"}, {0x168, "OrchUnisonR"},
    {0x169, "JP-8 PLS 05"}, {0x16A, "P5 Saw"}, {0x16B, "MG Saw2"}, {0x16C, "Calc. Saw"},
    {0x16D, "Calc Saw Inv"}, {0x16E, "JP-8 Saw"}, {0x16F, "Sine"}, {0x170, "Org Click"},
    {0x171, "JLOrg1 Slw L"}, {0x172, "JLOrg1 Slw R"}, {0x173, "JLOrg1 Fst L"}, {0x174, "JLOrg1 Fst R"},
    {0x175, "JLOrg2 Slw L"}, {0x176, "JLOrg2 Slw R"}, {0x177, "Org Perc"}, {0x178, "Xylo Wave 2"},
    {0x179, "FM Syn Vox"}, {0x17A, "FM Mallet"}, {0x17B, "Digital Saw"}, {0x17C, "JD Fat Saw"},
};

// Checks at compile time that keys rise strictly from entry to entry, which is what nameFor relies
// on. Its lower_bound could miss a name in a table that is out of order, and of two entries with
// one key it would reach just the first. An empty table passes. Only the keys are compared, so
// names may come in whatever order and may repeat.
constexpr bool sortedByKey(std::span<const NameTableEntry> entries) {
    // is_sorted with less accepts equal neighbours, so it can't rule out repeats by itself: keys
    // 1, 2, 2, 3 pass it. adjacent_find then looks for two neighbours with the same key and
    // returns end when there are none. Looking at neighbours is enough to find each repeat because
    // the first test has already shown the table to be sorted, which brings equal keys together.
    return std::ranges::is_sorted(entries, std::ranges::less{}, &NameTableEntry::key) &&
           std::ranges::adjacent_find(entries, std::ranges::equal_to{}, &NameTableEntry::key) == entries.end();
}
// The lookups search these by bisection.
static_assert(sortedByKey(pianoNameTableEntries_));
// Guards the longest list of preset() entries, where the first number changes several times.
// Putting 65 5 (0x4104) ahead of 64 115 (0x4072) would stop the build here.
static_assert(sortedByKey(acousticNameTableEntries_));
// The step from 64 17 (0x4010) to 65 1 (0x4100) keeps the order although the second number falls,
// because the first number fills the high byte.
static_assert(sortedByKey(drumKitNameTableEntries_));
// Gaps in the wave numbers pass, as from 0x0ED to 0x0F8; just a repeated or falling number fails.
static_assert(sortedByKey(pcmWaveNameTableEntries_));

}  // namespace

// The arrays are private to this source file, and these four functions are the way to them from
// outside. Each returned span takes its length from the array, so adding an entry needs no change
// here. The arrays and the literals behind the names last as long as the program, so callers may
// keep a span or a name without copying it. As constants they are ready before other static
// objects are set up, whatever the order.
std::span<const NameTableEntry> pianoNameTableEntries() { return pianoNameTableEntries_; }
// Searching this span for a piano preset can find a wrong name instead of none, since keys such as
// 0x4304 exist in both tables.
std::span<const NameTableEntry> acousticNameTableEntries() { return acousticNameTableEntries_; }
// Keys from this span are preset keys, so presetKeyText is the matching text form: 0x4100 reads
// "65 1".
std::span<const NameTableEntry> drumKitNameTableEntries() { return drumKitNameTableEntries_; }
// Keys from this span are wave numbers, so pcmWaveKeyText is the matching text form: 0x0F8 reads
// "0F8".
std::span<const NameTableEntry> pcmWaveNameTableEntries() { return pcmWaveNameTableEntries_; }

}  // namespace svd::tables
