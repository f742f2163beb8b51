// Composes the launcher's nine music tracks, "101.mid" .. "109.mid", as General MIDI
// Standard MIDI Files (format 1). Each is its own piece: key, metre, tempo, instruments and
// form differ, and each is fitted to the slot the launcher's schedule gives it, a little
// shorter so that it never runs into the next track. The output is the same on every run.
//
// Usage: compose_music <output folder>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "arranger.h"
#include "output_folder.h"

using namespace music;

namespace {

// General MIDI programs (0-based) used below.
enum Gm {
  // The values are zero-based program numbers, so each is one less than in the usual General MIDI
  // lists that count from 1. The enum is unscoped, which lets its names convert to the int that V
  // takes. Drums have no entry here; a plan gives them a volume alone.
  kPiano = 0, kEPiano1 = 4, kEPiano2 = 5, kCelesta = 8, kGlockenspiel = 9, kVibraphone = 11,
  kMarimba = 12, kPercOrgan = 17, kAccordion = 21, kNylonGuitar = 24, kSteelGuitar = 25,
  kOverdrive = 29, kDistortion = 30, kAcousticBass = 32, kFingerBass = 33, kPickBass = 34,
  kFretless = 35, kSynthBass1 = 38, kViolin = 40, kCello = 42, kContrabass = 43,
  kPizzicato = 45, kHarp = 46, kTimpani = 47, kStrings = 48, kStrings2 = 49, kSynthStrings = 50,
  kChoir = 52, kTrombone = 57, kHorn = 60, kBrass = 61, kSynthBrass = 62, kAltoSax = 65,
  kOboe = 68, kClarinet = 71, kPiccolo = 72, kFlute = 73, kRecorder = 74, kPanFlute = 75,
  kSquare = 80, kSaw = 81, kWarmPad = 89, kHaloPad = 94, kFiddle = 110, kSteelDrums = 114
};

// The defaults cover the common case, and 0.92 repeats the default in Voice, so the two should
// change together. To set an articulation a call must also spell out reverb and chorus, which is
// why many calls pass a plain 0 before it.
Voice V(const char* name, int program, int volume, int pan, int reverb = 50, int chorus = 0,
        double articulation = 0.92) {
  // The list fills Voice by position, so the order here must match the order of its fields.
  // Volume, pan, reverb and chorus are neighbouring ints, and a swap among them would still
  // compile.
  return {name, program, volume, pan, reverb, chorus, articulation};
}

// 101: the opening theme, bright and cheerful. D major, 4/4.
Plan Track101() {
  // Each track starts from the defaults of Plan (4/4, major scale, four quarter notes per bar) and
  // sets what differs. A Voice left untouched keeps program -1 and stays out of the piece, so the
  // role letters used in the sections have to agree with the voices set here.
  Plan p;
  p.file = "101.mid";
  p.title = "Bright Morning";
  // The tonic is a pitch class counted in semitones from C, so 2 is D. It has to agree with the
  // key signature in sharps, here the two sharps of D major; the two are set separately.
  p.tonic = 2;
  p.scale = &kMajor;
  p.sharps = 2;
  // This is the tempo before fitting. The form has 4 + 4 * 8 + 1 = 37 bars, or 148 quarter notes,
  // which take about 67.3 s at 132; fitting the bars to 65.5 s needs roughly 136. Adding or
  // removing a section therefore changes the tempo, not the length.
  p.bpm = 132;
  p.seconds = 65.5;
  p.seed = 101;
  p.melodyLow = 62;
  p.melodyHigh = 86;
  // The braces replace the whole Style: bass, comping, arpeggio and drum patterns, then the share
  // of busy bars. The note ranges not listed go back to their defaults, so any range override must
  // come after this line.
  p.style = {"pop", "piano-pop", "up8", "pop", 0.55};
  p.style.arpLow = 62;
  p.lead = V("Flute", kFlute, 97, 64, 55, 0, 0.9);
  // At 140 this is above the channel maximum of 127, so the extra level comes from raised
  // velocities.
  p.lead2 = V("Glockenspiel", kGlockenspiel, 140, 84, 60, 0, 0.6);
  p.harm = V("Strings", kStrings, 50, 40, 65);
  p.comp = V("Piano", kPiano, 100, 54, 45);
  p.pad = V("Slow strings", kStrings2, 64, 70, 70);
  p.arp = V("Steel guitar", kSteelGuitar, 97, 96, 50);
  p.bass = V("Bass", kFingerBass, 92, 64, 25);
  p.drumVolume = 91;
  // Nine symbols make eight bars, because IV:0.5 and V:0.5 share the seventh. The string is shared
  // by the sections that play theme A, which keeps the rule that a theme letter comes with one
  // progression.
  const std::string a = "I vi IV V I vi IV:0.5 V:0.5 I";
  p.sections = {
      {"intro", "I IV I V", 0, "CPABD", 1},
      {"A", a, 'A', "LCBD", 2},
      {"A2", a, 'A', "LOGCBDA", 2},
      {"B", "IV V iii vi ii V IV V", 'B', "LHCPBDA", 2},
      {"A3", a, 'A', "LOGCPBDA", 3},
      {"end", "I", 0, "LOPCBD", 3},
  };
  return p;
}

// 102: a relaxed bossa on a garden terrace. F major, 4/4, seventh chords.
Plan Track102() {
  Plan p;
  p.file = "102.mid";
  p.title = "Garden Terrace";
  p.tonic = 5;
  // Negative values count flats, so -1 is the single B flat of F major. Scale and minor keep their
  // defaults, which are already major.
  p.sharps = -1;
  p.bpm = 98;
  p.seconds = 197.0;
  p.seed = 202;
  p.melodyLow = 65;
  p.melodyHigh = 84;
  p.style = {"bossa", "bossa", "up8", "bossa", 0.45};
  p.style.compLow = 53;
  p.style.compHigh = 70;
  p.lead = V("Vibraphone", kVibraphone, 107, 58, 60, 0, 0.85);
  p.lead2 = V("Clarinet", kClarinet, 107, 70, 55);
  p.harm = V("Flute", kFlute, 89, 84, 60);
  p.comp = V("Nylon guitar", kNylonGuitar, 88, 44, 45);
  p.pad = V("Warm pad", kWarmPad, 52, 64, 70);
  p.bass = V("Acoustic bass", kAcousticBass, 103, 64, 30, 0, 0.88);
  p.drumVolume = 125;
  const std::string a = "Imaj7 vi7 ii7 V7 iii7 vi7 ii7:0.5 V7:0.5 Imaj7";
  const std::string b = "IVmaj7 iv7 iii7 vi7 ii7 V7 Imaj7 V7";
  const std::string c = "ii7 V7 Imaj7 vi7 ii7 V7 Imaj7 Imaj7";
  // No arpeggio voice is set in this plan, so no section lists A. By bars alone the 73 bars last
  // about 179 s at 98, and stretching them to 197 s brings the tempo down to about 89.
  p.sections = {
      {"intro", "Imaj7 vi7 ii7 V7", 0, "CPBD", 1},
      {"A", a, 'A', "LCBD", 1},
      {"A2", a, 'A', "LHCBD", 2},
      {"B", b, 'B', "lCPBD", 2},
      {"A3", a, 'A', "LCPBD", 2},
      {"C", c, 'C', "lCBD", 2},
      {"C2", c, 'C', "LHCBD", 3},
      {"B2", b, 'B', "lGCPBD", 2},
      {"A4", a, 'A', "LHCPBD", 2},
      {"outro", "ii7 V7 Imaj7 Imaj7", 'Z', "LCPBD", 1},
      {"end", "Imaj7", 0, "LCPB", 1},
  };
  return p;
}

// 103: a driving rock run. E minor, 4/4, power chords.
Plan Track103() {
  Plan p;
  p.file = "103.mid";
  p.title = "Circuit Run";
  p.tonic = 4;
  p.scale = &kMinor;
  // A minor key takes the signature of its relative major, so E minor has the one sharp of G
  // major, and the minor flag tells the two keys apart.
  p.sharps = 1;
  p.minor = true;
  p.bpm = 142;
  p.seconds = 125.5;
  p.seed = 303;
  p.melodyLow = 64;
  p.melodyHigh = 84;
  p.style = {"rock8", "power8", "up8", "rock", 0.6};
  // Note 40 is the E of a guitar's lowest string, and the bass floor of 28 below is the E an
  // octave lower; both are the tonic of this key.
  p.style.compLow = 40;
  p.style.bassLow = 28;
  p.lead = V("Lead guitar", kDistortion, 104, 60, 45, 10, 0.95);
  p.lead2 = V("Saw lead", kSaw, 87, 70, 45, 20, 0.9);
  p.harm = V("Strings", kStrings, 46, 36, 60);
  p.comp = V("Rhythm guitar", kOverdrive, 90, 88, 35);
  p.pad = V("Synth strings", kSynthStrings, 51, 64, 65);
  p.bass = V("Picked bass", kPickBass, 103, 64, 20);
  p.drumVolume = 87;
  const std::string verse = "i bVII bVI bVII i bVII bVI V";
  const std::string chorus = "bVI bVII i bIII bVI bVII V i";
  // In section B the closing V:2 holds the dominant for two bars, so seven symbols still fill
  // eight bars.
  p.sections = {
      {"intro", "i bVI bVII i", 0, "CBD", 1},
      {"intro2", "i bVI bVII i", 0, "CPBD", 2},
      {"A", verse, 'A', "LCBD", 2},
      {"A2", verse, 'A', "LCBDG", 2},
      {"B", "iv bVI bIII bVII iv bVI V:2", 'B', "lCPBD", 2},
      {"C", chorus, 'C', "LOGCPBD", 3},
      {"break", "i bVI i bVI", 0, "PBD", 1},
      {"A3", verse, 'A', "LCBD", 2},
      {"C2", chorus, 'C', "LOGCPBD", 3},
      {"C3", chorus, 'C', "LOHCPBD", 3},
      {"outro", "bVI bVII V V", 0, "CPBD", 3},
      {"end", "i", 0, "LCPBD", 3},
  };
  return p;
}

// 104: a melancholy candle-lit waltz. A minor with a middle part in A major, 3/4.
Plan Track104() {
  Plan p;
  p.file = "104.mid";
  p.title = "Candle Waltz";
  p.tonic = 9;
  p.scale = &kMinor;
  p.sharps = 0;
  p.minor = true;
  p.timeNum = 3;
  // A bar length in quarter notes has to follow the time signature: three quarters here, with
  // timeDenPow left at 2 for a quarter-note denominator. At 150 a bar lasts 1.2 s before fitting.
  p.barBeats = 3;
  p.bpm = 150;
  p.seconds = 198.0;
  p.seed = 404;
  p.melodyLow = 64;
  p.melodyHigh = 86;
  p.style = {"waltz", "waltz", "waltz3", "waltz", 0.4};
  p.style.compLow = 55;
  p.style.compHigh = 74;
  p.style.bassLow = 33;
  p.style.arpLow = 57;
  p.style.harmLow = 48;
  p.style.harmHigh = 67;
  p.lead = V("Violin", kViolin, 97, 60, 65, 0, 0.95);
  p.lead2 = V("Oboe", kOboe, 92, 72, 60);
  p.harm = V("Cello", kCello, 76, 44, 60);
  p.comp = V("Pizzicato", kPizzicato, 106, 80, 55);
  p.pad = V("Strings", kStrings2, 65, 64, 70);
  p.arp = V("Harp", kHarp, 60, 30, 60);
  p.bass = V("Contrabass", kContrabass, 104, 64, 40, 0, 0.75);
  p.drumVolume = 128;
  const std::string a = "i iv V7 i bVI iv V V7 i iv V7 i bVI V7 i i";
  const std::string b = "bIII bVII bVI bIII bVI iv V V bIII bVII bVI bIII iv V7 i i";
  const std::string c = "I IV V I vi ii V7 I I IV V iii vi IV V7 I";
  // The two C sections pass their own scale, so the melody turns to A major along with the major
  // chords of progression c. The tonic stays A, and sections without a scale fall back to the
  // minor one of the plan.
  p.sections = {
      {"intro", "i iv V7 i bVI iv V V", 0, "ACBP", 1},
      {"A", a, 'A', "LCBAD", 1},
      {"A2", a, 'A', "LHCBAD", 2},
      {"B", b, 'B', "lCBPD", 2},
      {"A3", a, 'A', "LCBAD", 2},
      {"C", c, 'C', "LGCBAPD", 2, &kMajor},
      {"C2", c, 'C', "lHCBAPD", 3, &kMajor},
      {"A4", a, 'A', "LHCBAPD", 2},
      {"B2", b, 'B', "lGCBPD", 2},
      {"A5", a, 'A', "LCBAD", 2},
      {"outro", "i iv V7 i bVI V7 i i", 'Z', "LCBA", 1},
      {"end", "i:2", 0, "LCBP", 1},
  };
  return p;
}

// 105: a calm, dreamy night piece. B dorian and B minor, 4/4, half-time groove.
Plan Track105() {
  Plan p;
  p.file = "105.mid";
  p.title = "Night Window";
  p.tonic = 11;
  p.scale = &kDorian;
  // Two sharps is the signature of B minor. Dorian raises the sixth from G to G sharp, the third
  // of the IV chord, so that note lies outside the signature.
  p.sharps = 2;
  p.minor = true;
  p.bpm = 82;
  p.seconds = 143.0;
  p.seed = 505;
  p.melodyLow = 66;
  p.melodyHigh = 86;
  p.style = {"halftime", "epiano", "updown16", "halftime", 0.35};
  p.style.arpLow = 71;
  p.style.bassLow = 28;
  p.lead = V("Pan flute", kPanFlute, 111, 62, 75, 0, 0.95);
  p.lead2 = V("Alto sax", kAltoSax, 103, 70, 65);
  p.harm = V("Vibraphone", kVibraphone, 93, 40, 70);
  p.comp = V("Electric piano", kEPiano2, 90, 54, 55, 30);
  p.pad = V("Halo pad", kHaloPad, 63, 64, 80);
  p.arp = V("Celesta", kCelesta, 98, 90, 75, 0, 0.7);
  p.bass = V("Fretless bass", kFretless, 95, 64, 35);
  p.drumVolume = 121;
  // Sections B and C switch the melody to natural minor because bVImaj7 and iv7 contain G natural,
  // which B dorian lacks.
  p.sections = {
      {"intro", "i7 IV i7 IV", 0, "CPA", 0},
      {"A", "i7 IV i7 IV bIIImaj7 bVII v7 i7", 'A', "LCPBD", 1},
      {"B", "bVImaj7 bVII i7 i7 bVImaj7 bVII IV IV", 'B', "lCPBDA", 2, &kMinor},
      {"A2", "i7 IV i7 IV bIIImaj7 bVII v7 i7", 'A', "LGCPBDA", 2},
      {"C", "iv7 v7 i7 bIIImaj7 iv7 v7 bVII IV", 'C', "LHCPBD", 2, &kMinor},
      {"A3", "i7 IV i7 IV bIIImaj7 bVII v7 i7", 'A', "lOCPBDA", 2},
      {"outro", "i7 IV i7 IV", 'Z', "LCPA", 1},
      {"end", "i7", 0, "CPB", 1},
  };
  return p;
}

// 106: a lively harbour jig. B-flat major, 6/8.
Plan Track106() {
  Plan p;
  p.file = "106.mid";
  p.title = "Harbour Jig";
  p.tonic = 10;
  p.sharps = -2;
  p.timeNum = 6;
  // The denominator is stored as a power of two: 2 to the 3rd is 8, giving 6/8.
  p.timeDenPow = 3;
  p.barBeats = 3;
  // Both 6/8 and 3/4 have three quarter notes per bar, so barBeats can't tell them apart; this
  // flag marks the two dotted-quarter beats. The 156 quarters per minute below equal 104 such
  // beats.
  p.compound = true;
  p.bpm = 156;
  p.seconds = 157.0;
  p.seed = 606;
  p.melodyLow = 62;
  p.melodyHigh = 86;
  p.style = {"jig", "strum68", "up8", "jig", 0.65};
  p.style.compLow = 50;
  p.style.compHigh = 69;
  p.style.bassLow = 34;
  p.lead = V("Fiddle", kFiddle, 97, 58, 50, 0, 0.85);
  p.lead2 = V("Recorder", kRecorder, 105, 74, 55, 0, 0.85);
  p.harm = V("Accordion", kAccordion, 88, 40, 50);
  p.comp = V("Steel guitar", kSteelGuitar, 90, 86, 40);
  p.bass = V("Acoustic bass", kAcousticBass, 88, 64, 30, 0, 0.8);
  p.drumVolume = 93;
  // Half a bar is 1.5 quarter notes here, so IV:0.5 and V:0.5 take one dotted-quarter beat each.
  const std::string a = "I I IV V I I IV:0.5 V:0.5 I I I IV V vi IV V I";
  const std::string b = "vi vi IV I ii ii V V vi vi IV I ii V I I";
  const std::string c = "IV V I vi IV V I I IV V iii vi ii V I I";
  p.sections = {
      {"intro", "I V I V", 0, "CBD", 1},
      {"A", a, 'A', "LCBD", 2},
      {"B", b, 'B', "LCBD", 2},
      {"A2", a, 'A', "lHCBD", 2},
      {"B2", b, 'B', "LOCBD", 3},
      {"C", c, 'C', "lGCBD", 2},
      {"A3", a, 'A', "LOHCBD", 3},
      {"B3", b, 'B', "LOHCBD", 3},
      {"outro", "I IV V I I IV V I", 'Z', "LCBD", 2},
      {"end", "I:2", 0, "LCBD", 2},
  };
  return p;
}

// 107: a busy little robot factory in chip sounds. G minor, 4/4.
Plan Track107() {
  Plan p;
  p.file = "107.mid";
  p.title = "Pixel Factory";
  p.tonic = 7;
  p.scale = &kMinor;
  p.sharps = -2;
  p.minor = true;
  p.bpm = 146;
  p.seconds = 112.5;
  p.seed = 707;
  p.melodyLow = 67;
  p.melodyHigh = 88;
  p.style = {"chip", "chip", "chip16", "chip", 0.7};
  p.style.compLow = 55;
  p.style.compHigh = 72;
  p.style.arpLow = 67;
  p.style.bassLow = 31;
  p.lead = V("Square lead", kSquare, 94, 58, 30, 0, 0.8);
  p.lead2 = V("Saw lead", kSaw, 91, 72, 30, 10, 0.8);
  p.harm = V("Synth strings", kSynthStrings, 93, 40, 55);
  p.comp = V("Synth brass", kSynthBrass, 81, 76, 35, 0, 0.8);
  p.arp = V("Square arpeggio", kSquare, 74, 96, 40, 0, 0.5);
  p.bass = V("Synth bass", kSynthBass1, 89, 64, 20, 0, 0.85);
  p.drumVolume = 86;
  const std::string a = "i iv bVII bIII bVI iidim V V";
  const std::string b = "bVI bVII i i bVI bVII V:2";
  // There is no pad voice in this plan, so P appears in none of the role strings.
  p.sections = {
      {"intro", "i i bVI bVII", 0, "ABD", 1},
      {"A", a, 'A', "LABD", 2},
      {"A2", a, 'A', "LACBD", 2},
      {"B", b, 'B', "lOABDC", 2},
      {"B2", b, 'B', "LOACBD", 3},
      {"C", "bIII bVII iv V bIII bVII bVI V", 'C', "lGBD", 1},
      {"A3", a, 'A', "LACBD", 3},
      {"B3", b, 'B', "LOACBD", 3},
      {"outro", "bVI bVII i i", 'Z', "LABD", 2},
      {"end", "i", 0, "LABD", 2},
  };
  return p;
}

// 108: a sunny afternoon on deck, an easy off-beat groove. A major, 4/4.
Plan Track108() {
  Plan p;
  p.file = "108.mid";
  p.title = "Sunny Deck";
  p.tonic = 9;
  p.sharps = 3;
  // The 65 bars take about 159.2 s at this tempo, so fitting them to 160 s hardly changes it.
  p.bpm = 98;
  p.seconds = 160.0;
  p.seed = 808;
  p.melodyLow = 64;
  p.melodyHigh = 85;
  p.style = {"reggae", "skank", "up8", "reggae", 0.5};
  p.style.compLow = 60;
  p.style.compHigh = 76;
  p.style.bassLow = 28;
  p.lead = V("Steel drums", kSteelDrums, 166, 60, 50, 0, 0.8);
  p.lead2 = V("Alto sax", kAltoSax, 93, 70, 55);
  p.harm = V("Brass", kBrass, 112, 44, 50);
  p.comp = V("Organ", kPercOrgan, 85, 84, 40);
  p.bass = V("Bass", kFingerBass, 97, 64, 25);
  p.drumVolume = 106;
  const std::string a = "I IV I V I IV V I";
  const std::string b = "vi IV I V vi IV V V";
  p.sections = {
      {"intro", "I IV I V", 0, "CBD", 1},
      {"A", a, 'A', "LCBD", 2},
      {"A2", a, 'A', "LHCBD", 2},
      {"B", b, 'B', "lCBD", 2},
      {"A3", a, 'A', "LCBD", 2},
      {"C", "IV bVII I I IV bVII V V", 'C', "lGCBD", 3},
      {"B2", b, 'B', "LHCBD", 3},
      {"A4", a, 'A', "LHCBD", 3},
      {"outro", "I IV V I", 'Z', "LCBD", 2},
      {"end", "I", 0, "LCBD", 2},
  };
  return p;
}

// 109: the grand finale, orchestral and heroic, closing in the major. C minor, 4/4.
Plan Track109() {
  Plan p;
  p.file = "109.mid";
  p.title = "Last Tower";
  p.tonic = 0;
  p.scale = &kMinor;
  p.sharps = -3;
  p.minor = true;
  p.bpm = 102;
  p.seconds = 213.0;
  p.seed = 909;
  p.melodyLow = 58;
  p.melodyHigh = 79;
  p.style = {"orch", "ostinato8", "harp8", "orch", 0.45};
  p.style.compLow = 48;
  p.style.padLow = 43;
  p.style.padHigh = 62;
  p.style.arpLow = 55;
  p.style.bassLow = 24;
  p.style.harmLow = 60;
  p.style.harmHigh = 76;
  p.lead = V("French horn", kHorn, 83, 56, 70);
  p.lead2 = V("Strings", kStrings, 59, 70, 70);
  p.harm = V("Choir", kChoir, 87, 64, 80);
  p.comp = V("String ostinato", kStrings, 36, 40, 60, 0, 0.8);
  p.pad = V("Trombones", kTrombone, 67, 76, 65);
  p.arp = V("Harp", kHarp, 68, 30, 65);
  p.bass = V("Contrabass", kContrabass, 79, 64, 50);
  // This is the one plan that sets a timpani voice, and T appears in the roles of no other track.
  p.timpani = V("Timpani", kTimpani, 99, 64, 60);
  p.drumVolume = 93;
  const std::string a = "i bVI bIII bVII i iv V V";
  const std::string b = "bIII bVII iv bVI bIII bVII V:2";
  const std::string c = "bVI bIII bVII i bVI bIII iv V";
  p.sections = {
      {"intro", "i i bVI bVI iv iv V V", 0, "TPBA", 1},
      {"A", a, 'A', "LCPBT", 1},
      {"A2", a, 'A', "lGCPBTD", 2},
      {"B", b, 'B', "LHCPBTD", 2},
      {"A3", a, 'A', "lOCPBTAD", 3},
      {"C", c, 'C', "LAPB", 0},
      {"C2", c, 'C', "lHAPBT", 1},
      {"B2", b, 'B', "LOHCPBTD", 3},
      {"A4", a, 'A', "lOGCPBTAD", 3},
      {"coda", "bVI bVII i i bVI bVII V V", 'Z', "LOCPBTD", 3},
      {"end", "I:2", 0, "LOCPBTD", 3},
  };
  return p;
}

}  // namespace

// The exit code is 0 when every track was written, 1 when an exception stopped the run and 2 when
// there is no output folder. Tracks are written in order, so files finished before a failure stay
// in the folder.
int main(int argc, char** argv) {
  // The file name is appended to this string directly, so it must end with a path separator.
  const std::string dir = OutputFolder(argc, argv);
  if (dir.empty()) return 2;
  try {
    // The braced list builds all nine plans before the first one is arranged, and the reference
    // avoids a further copy of each. Building, arranging and writing all run inside the try block,
    // so a standard exception from any of them ends in the handler below.
    for (const Plan& plan : {Track101(), Track102(), Track103(), Track104(), Track105(), Track106(),
                             Track107(), Track108(), Track109()})
      MidiWriter::Write(Arrange(plan), dir + plan.file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
