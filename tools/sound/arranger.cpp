/*
 * Turns a Plan into a finished Piece by writing notes into parts along one time line measured in
 * beats. The sections are first laid end to end with their chords parsed, then a part is made for
 * each voice that has a program, and only then do the melody, chord, bass and drum writers run,
 * section by section, since they look up chords and parts by time and role. Some memory passes
 * from section to section: the last voicings, bass root, guide note and lead note, which keep
 * lines smooth across section borders. Melodies use random streams seeded from the plan and the
 * theme letter, while velocities share one stream, so changing the number or order of notes also
 * changes the velocities that follow. The tempo map comes last, because it needs the total length
 * in beats.
 */
#include "arranger.h"

#include <cstdio>
#include <stdexcept>

namespace music {

namespace {

// Tolerance in beats. Positions are sums of doubles, so a beat that should fall on a chord or bar
// line may miss it by a rounding error.
constexpr double kEps = 1e-6;

// A section placed on the time line.
struct Laid {
  // Points into the plan's section list, so the plan must stay alive and unchanged while the
  // arranger works.
  const Section* spec;
  double start;  // beats
  double beats;
  int bars;
  std::vector<Chord> chords;
  int occurrence;  // how many earlier sections carry the same theme
};

// One melody note as Theme produces it, before Melody adds the section start, the articulation and
// the velocity.
struct MelNote {
  double start;  // beats from the start of the section
  double len;
  int pitch;
  // Strong notes are held to chord tones in Theme and played louder in Melody.
  bool strong;
  // Set on the last note of a cadence bar only. Its pitch is chosen as the goal of the phrase, so
  // the harmony fitting leaves it alone.
  bool phraseEnd;
};

// A rhythm cell: note lengths of one bar in beats; a negative length is a rest.
using Cell = std::vector<double>;

// Runs of spaces count as one separator and give no empty tokens, so a chord progression may be
// padded freely. Only the space character separates; a tab would stay inside a token.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The letters are case sensitive: 'L' and 'l' are the two different lead voices.
bool HasRole(const Section& s, char role) { return s.roles.find(role) != std::string::npos; }

// Works for one run: Lay appends to laid_ and counts themes, so a second Run on the same object
// would start from the first one's leftovers.
class Arranger {
 public:
  explicit Arranger(const Plan& plan) : p_(plan), human_(plan.seed * 7 + 3) {}

  Piece Run() {
    Lay();
    MakeParts();
    for (std::size_t i = 0; i < laid_.size(); ++i) {
      const Laid& sec = laid_[i];
      // The closing section gets one held chord instead of the regular patterns, so none of the
      // writers below run for it, even when it names a theme.
      if (sec.spec->name == "end") {
        Ending(sec);
        continue;
      }
      // A theme letter alone is enough for a melody; the roles 'L' and 'l' only decide which lead
      // plays it.
      if (sec.spec->theme) Melody(sec);
      if (HasRole(*sec.spec, 'G')) GuideLine(sec);
      if (HasRole(*sec.spec, 'C')) Comp(sec);
      if (HasRole(*sec.spec, 'P')) Pad(sec);
      if (HasRole(*sec.spec, 'A')) Arpeggio(sec);
      if (HasRole(*sec.spec, 'B')) Bass(sec);
      // Energy 0 has to be kept out here, because DrumPattern treats every energy other than 1 and
      // 2 as the fullest pattern.
      if (HasRole(*sec.spec, 'D') && sec.spec->energy > 0) Drums(sec, i);
      if (HasRole(*sec.spec, 'T')) Timpani(sec);
    }
    return Finish();
  }

 private:
  const Plan& p_;
  std::vector<Laid> laid_;
  std::map<char, int> themeCount_;
  std::vector<Part> parts_;
  // Holds indices rather than pointers, because parts_ may move its elements while MakeParts is
  // still adding to it.
  std::map<char, int> partIndex_;  // role letter -> part
  // The last lead pitch, from which Ending picks a close final note; -1 until a melody has played.
  int lastLead_ = -1;
  // The last bass root, not the last sounding bass pitch, so that fifths and approach notes do not
  // pull the register about.
  int lastBass_ = -1;
  std::vector<int> lastComp_, lastPad_;  // the voicings last played, for voice leading
  int lastGuide_ = -1;
  Rng human_;  // small velocity variations

  // --- layout ----------------------------------------------------------------------------

  void Lay() {
    // Running start of the next section. It takes over the exact sum of the chord lengths, so
    // sections join without gaps.
    double t = 0;
    for (const Section& s : p_.sections) {
      Laid l{&s, t, 0, 0, {}, 0};
      double beat = t;
      for (const std::string& tok : Split(s.prog)) {
        const ChordSymbol c = ParseChord(tok);
        const double len = c.bars * p_.barBeats;
        // Chord starts are stored in beats from the start of the piece, not of the section, which
        // lets ChordAt and NextChord compare them with any note position.
        l.chords.push_back({beat, len, c.root, c.tones});
        beat += len;
      }
      l.beats = beat - t;
      // Rounds to the nearest bar count and then checks that the rounding changed nothing. In 4/4,
      // 14 beats give 3.5 bars, rounded to 4, which makes 16 beats and not 14, so the section is
      // refused. The writers can thus loop over whole bars.
      l.bars = static_cast<int>(std::lround(l.beats / p_.barBeats));
      if (std::abs(l.bars * p_.barBeats - l.beats) > kEps)
        throw std::runtime_error(p_.file + ": section " + s.name + " is not a whole number of bars");
      // The count is read before it is raised, so the first section with a theme gets 0, the
      // second 1. Sections without a theme keep 0 and are not counted.
      if (s.theme) l.occurrence = themeCount_[s.theme]++;
      laid_.push_back(l);
      t = beat;
    }
  }

  // A chord covers its start but not its end: with chords at beats 4 and 8, beat 8 belongs to the
  // second. The tolerance moves both borders a little earlier, so a position just short of 8
  // through rounding still gets the new chord. Beats outside the section fall back to its last
  // chord, so the section needs at least one.
  const Chord& ChordAt(const Laid& sec, double beat) const {
    for (const Chord& c : sec.chords)
      if (beat >= c.start - kEps && beat < c.start + c.len - kEps) return c;
    return sec.chords.back();
  }
  // The chord that follows the one at `beat`, across sections.
  const Chord* NextChord(double beat) const {
    // Relies on sections and chords being stored in time order: the first chord that starts later
    // is the next one. The last chord of the piece has no successor and gives null.
    for (const Laid& l : laid_)
      for (const Chord& c : l.chords)
        if (c.start > beat + kEps) return &c;
    return nullptr;
  }

  // A section's own scale takes precedence over the plan's.
  const Scale& ScaleOf(const Laid& sec) const { return sec.spec->scale ? *sec.spec->scale : *p_.scale; }

  void MakeParts() {
    int channel = 0;
    auto add = [&](char role, const Voice& v) {
      // A negative program switches a voice off. It gets no part and no channel, and PartFor then
      // returns null for its role.
      if (v.program < 0) return;
      // Channel 9, counted from 0, is the General MIDI percussion channel, so melodic parts must
      // step over it.
      if (channel == 9) ++channel;
      Part part;
      part.name = v.name;
      part.channel = channel++;
      part.program = v.program;
      part.SetVolume(v.volume);
      part.pan = v.pan;
      part.reverb = v.reverb;
      part.chorus = v.chorus;
      // The index is taken before the push, when the size still equals the new part's position.
      partIndex_[role] = static_cast<int>(parts_.size());
      parts_.push_back(part);
    };
    add('L', p_.lead);
    add('l', p_.lead2);
    add('H', p_.harm);
    add('C', p_.comp);
    add('P', p_.pad);
    add('A', p_.arp);
    add('B', p_.bass);
    add('T', p_.timpani);
    Part drums;
    drums.name = "Drums";
    drums.channel = 9;
    drums.SetVolume(p_.drumVolume);
    drums.reverb = 35;
    // The drum part is added unconditionally, which is why Drums and Fill can use PartFor('D')
    // without a null check.
    partIndex_['D'] = static_cast<int>(parts_.size());
    parts_.push_back(drums);
  }

  // The pointer goes into parts_ and stays valid while notes are written, since the list no longer
  // grows after MakeParts.
  Part* PartFor(char role) {
    const auto it = partIndex_.find(role);
    return it == partIndex_.end() ? nullptr : &parts_[static_cast<std::size_t>(it->second)];
  }
  const Voice& VoiceFor(char role) const {
    switch (role) {
      case 'L': return p_.lead;
      case 'l': return p_.lead2;
      case 'H': return p_.harm;
      case 'C': return p_.comp;
      case 'P': return p_.pad;
      case 'A': return p_.arp;
      case 'B': return p_.bass;
      default: return p_.timpani;
    }
  }

  // Scales a base velocity by the section's energy and adds a small random offset. At energy 2 the
  // factor is 0.96, so a base of 100 gives 96 plus or minus 5. The result is not limited to the
  // MIDI range here. Each call draws from the shared stream, so an extra call shifts the offsets
  // of later notes.
  int Vel(int base, const Laid& sec, int spread = 5) {
    const double scale = 0.82 + 0.07 * sec.spec->energy;
    return static_cast<int>(std::lround(base * scale)) + human_.Int(-spread, spread);
  }

  // --- pitch helpers -----------------------------------------------------------------------

  // Scale degree (0 = the tonic of octave 0, that is MIDI pitch class p_.tonic at C-1) to
  // MIDI pitch.
  int DegreeToMidi(int degree, const Scale& sc) const {
    // Rounds the octave down for negative degrees too, where plain division would round towards
    // zero. Degree -1 gives octave -1 and index 6, the seventh step of the octave below; degree -7
    // gives octave -1 and index 0. The index therefore stays within 0 to 6, and the scale must
    // have seven entries.
    const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int idx = degree - oct * 7;
    return p_.tonic + 12 * oct + sc[static_cast<std::size_t>(idx)];
  }
  // The nearest scale degree at or below a pitch.
  int MidiToDegree(int midi, const Scale& sc) const {
    // Pitches rise with the degree, so the last degree that does not exceed the pitch is the
    // answer. A pitch below degree 0 also gives 0.
    int best = 0;
    for (int d = 0; d < 7 * 11; ++d) {
      if (DegreeToMidi(d, sc) <= midi) best = d;
    }
    return best;
  }
  bool InScale(int midi, const Scale& sc) const {
    const int pc = Mod12(midi - p_.tonic);
    return std::find(sc.begin(), sc.end(), pc) != sc.end();
  }
  // Chords are stored relative to the tonic, not as absolute pitch classes, hence the subtraction.
  bool IsChordTone(int midi, const Chord& c) const { return c.Has(midi - p_.tonic); }
  // The chord tone nearest to a pitch; ties go the way of `prefer` (+1 up, -1 down).
  int NearestChordTone(int midi, const Chord& c, int prefer = -1) const {
    // Widens the search a semitone at a time, trying the preferred side first. Six semitones each
    // way reach all twelve pitch classes, so the fallback below only applies to a chord without
    // tones.
    for (int d = 0; d <= 6; ++d) {
      const int first = midi + prefer * d, second = midi - prefer * d;
      if (IsChordTone(first, c)) return first;
      if (IsChordTone(second, c)) return second;
    }
    return midi;
  }
  // The first chord tone from `midi` on in direction `dir` (the nearest one when dir is 0).
  int ChordToneToward(int midi, const Chord& c, int dir) const {
    if (dir == 0) return NearestChordTone(midi, c);
    // Starts at distance 0, so a pitch that is already a chord tone stays where it is. When
    // nothing lies within five semitones in that direction, the nearest tone on either side is
    // taken.
    for (int d = 0; d <= 5; ++d)
      if (IsChordTone(midi + dir * d, c)) return midi + dir * d;
    return NearestChordTone(midi, c);
  }
  int NearestPc(int midi, int pcFromTonic) const {
    // The lower pitch is tested first, so a pitch class exactly six semitones away in both
    // directions is taken below.
    for (int d = 0; d <= 6; ++d) {
      if (Mod12(midi - d - p_.tonic) == Mod12(pcFromTonic)) return midi - d;
      if (Mod12(midi + d - p_.tonic) == Mod12(pcFromTonic)) return midi + d;
    }
    return midi;
  }
  // Moves by octaves only, so the pitch class is kept. The range should span at least twelve
  // pitches: in a narrower one the second loop has the last word, and the result can lie above hi.
  // With 60 to 65, pitch 70 drops to 58 and comes back to 70.
  int FitRange(int pitch, int lo, int hi) const {
    while (pitch > hi) pitch -= 12;
    while (pitch < lo) pitch += 12;
    return pitch;
  }
  // A scale tone a semitone from a chord tone outside the scale (the G of A minor under an E
  // major chord) gives way to that chord tone.
  int ResolveClash(int midi, const Chord& c, const Scale& sc) const {
    for (int pc : c.Classes()) {
      const int tone = NearestPc(midi, pc);
      // Both conditions count. A semitone between two scale tones, such as E against F, is
      // ordinary passing motion and stays; only a chord tone altered away from the scale forces
      // the note to move.
      if (std::abs(tone - midi) == 1 && !InScale(tone, sc)) return tone;
    }
    return midi;
  }

  // --- melody ------------------------------------------------------------------------------

  // Downbeats, the middle of a 4/4 bar, the second beat of 6/8 and long notes sit on chord
  // tones; the other notes may pass between them.
  bool StrongAt(double posInBar, double len) const {
    if (std::abs(posInBar) < kEps) return true;
    if (len >= (p_.compound ? 1.5 : 2.0) - kEps) return true;
    // The second accent of the bar: beat 1.5 in compound time, beat 2 in a four-beat bar. The -1
    // stands for bars without one, such as 3/4, where only the downbeat and long notes are strong.
    const double half = p_.compound ? 1.5 : (p_.barBeats == 4 ? 2.0 : -1.0);
    return half > 0 && std::abs(posInBar - half) < kEps;
  }

  // The absolute lengths in each cell add up to a whole bar: 3 beats in the compound and
  // three-beat tables, 4 in the last one. A new cell must keep this, or notes would run into the
  // next bar or leave a hole. Cadence cells also need at least one sounding note, since Theme
  // takes the last one as the phrase's goal.
  std::vector<Cell> Cells(int kind) const {  // 0 busy, 1 calm, 2 half cadence, 3 full cadence
    if (p_.compound) {
      switch (kind) {
        case 0: return {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {1, 0.5, 0.5, 0.5, 0.5}, {1, 0.5, 1, 0.5},
                        {0.5, 0.5, 0.5, 1, 0.5}, {1.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 1.5}};
        case 1: return {{1, 0.5, 1.5}, {1.5, 1, 0.5}, {1.5, 1.5}, {1, 0.5, 1, 0.5}};
        case 2: return {{1, 0.5, 1.5}, {1.5, 1.5}, {0.5, 0.5, 0.5, 1.5}};
        default: return {{1.5, 1.5}, {1, 0.5, 1.5}, {3}};
      }
    }
    if (p_.barBeats == 3) {
      switch (kind) {
        case 0: return {{1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}, {1.5, 0.5, 1}, {1, 1, 0.5, 0.5},
                        {0.5, 0.5, 0.5, 0.5, 1}};
        case 1: return {{2, 1}, {1, 1, 1}, {1.5, 0.5, 1}, {1, 2}};
        case 2: return {{2, 1}, {1, 2}, {1, 1, 1}};
        default: return {{3}, {2, 1}, {1, 2}};
      }
    }
    switch (kind) {
      case 0: return {{1, 0.5, 0.5, 1, 1},        {0.5, 0.5, 1, 0.5, 0.5, 1}, {1.5, 0.5, 1, 1},
                      {0.75, 0.25, 0.5, 0.5, 1, 1}, {-0.5, 0.5, 0.5, 0.5, 1, 1}, {0.5, 0.5, 0.5, 0.5, 2},
                      {1, 1, 0.5, 0.5, 1},         {0.5, 1, 0.5, 1, 1}};
      case 1: return {{2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {3, 1}, {1, 1, 1, 1}, {-1, 1, 1, 1},
                      {1, 0.5, 0.5, 2}};
      case 2: return {{1, 1, 2}, {2, 2}, {1.5, 0.5, 2}, {1, 3}};
      default: return {{2, 2}, {1, 3}, {4}, {1, 1, 2}, {3, -1}};
    }
  }

  // The value busy is the chance of drawing from the busy cells instead of the calm ones. The
  // caller passes the random stream, which decides whether a choice repeats with the theme or
  // varies.
  Cell PickCell(Rng& rng, double busy) const {
    return rng.Pick(Cells(rng.Chance(busy) ? 0 : 1));
  }

  // Steps in scale degrees, one per note of the cell, the first 0: a melodic outline (a run,
  // an arch, an arpeggio, a leap filled in by steps, a zigzag, a turn ...), maybe upside down.
  std::vector<int> Steps(Rng& rng, std::size_t n) const {
    static const std::vector<std::vector<int>> outlines = {
        {0, 1, 2, 3, 4, 3, 2, 1},   {0, 2, 4, 2, 0, 2, 4, 5},  {0, -1, -2, -1, 0, 1, 2, 1},
        {0, 4, 3, 2, 1, 0, -1, 0},  {0, 2, 1, 3, 2, 4, 3, 5},  {0, 1, 0, -1, 0, 2, 1, 0},
        {0, 0, 1, 2, 2, 1, 0, -1},  {0, 3, 2, 1, 2, 4, 3, 2},  {0, -2, -1, 0, 1, 2, 4, 2},
        {0, 2, 4, 3, 1, 2, 0, -1},  {0, 1, 2, 0, 3, 2, 1, 0},  {0, -1, 1, 0, 2, 1, 3, 2}};
    const std::vector<int>& o = rng.Pick(outlines);
    const int sign = rng.Chance(0.3) ? -1 : 1;
    std::vector<int> steps(n, 0);
    // Outlines have eight steps and wrap round for longer cells. Each begins with 0, so turning
    // one upside down leaves the first note in place.
    for (std::size_t i = 0; i < n; ++i) steps[i] = sign * o[i % o.size()];
    return steps;
  }

  struct Bar {
    Cell cell;
    // Has one entry for each cell entry, rests included, so both lists share an index.
    std::vector<int> steps;
    // Values 2 and 3 are also handed to Cells as the kind of rhythm to fetch, so the two
    // numberings must agree.
    int kind = 0;  // 0 motif, 2 half cadence, 3 full cadence
  };

  // Writes the melody of a section in phrases of up to four bars. Motifs, contours and cadence
  // choices are drawn first; then each bar is anchored near the previous note, filled with notes,
  // and corrected note by note against harmony, range and leaps. The random draws must keep their
  // number and order, or existing themes turn into different tunes.
  std::vector<MelNote> Theme(const Laid& sec) {
    const char letter = sec.spec->theme;
    const Scale& sc = ScaleOf(sec);
    // Seeded without the occurrence, so sections with the same theme letter start from the same
    // motifs.
    Rng rng(p_.seed * 1000003ULL + static_cast<std::uint64_t>(letter) * 7919ULL);
    // A second stream that also depends on the occurrence. It feeds only the development bar of
    // the last phrase in a repeat, so a returning theme stays recognisable but does not end
    // identically.
    Rng var(p_.seed * 1000003ULL + static_cast<std::uint64_t>(letter) * 7919ULL +
            static_cast<std::uint64_t>(sec.occurrence) * 104729ULL + 17);
    // The theme letter shifts the rhythmic density. With a style value of 0.5, theme B gets 0.3, C
    // gets 0.75 and Z gets 0.25; other letters keep 0.5.
    double busy = p_.style.busy;
    if (letter == 'B') busy *= 0.6;
    if (letter == 'C') busy = std::min(0.9, busy + 0.25);
    if (letter == 'Z') busy *= 0.5;

    // A section shorter than four bars is a single phrase. The division below needs at least one
    // bar and drops any remainder: ten bars give two phrases of four, and the last two bars have
    // no melody.
    const int phraseBars = std::min(4, sec.bars);
    const int phrases = sec.bars / phraseBars;

    // The motifs.
    Bar motif;
    motif.cell = PickCell(rng, busy);
    motif.steps = Steps(rng, motif.cell.size());
    Bar motif2 = motif;  // its variant: the same rhythm, a new ending
    {
      const std::size_t n = motif2.steps.size();
      if (n >= 2) {
        const int turn = rng.Chance(0.5) ? 1 : -1;
        // The new last step lies one or two degrees from its neighbour, whose old value is used
        // here. Steps 0 1 2 3 with an upward turn of two become 0 1 2 4; if the neighbour then
        // shifts as well, they become 0 1 3 4.
        motif2.steps[n - 1] = motif2.steps[n - 2] + turn * rng.Int(1, 2);
        if (n >= 4 && rng.Chance(0.4)) motif2.steps[n - 2] += turn;
      }
    }
    Bar contrast;
    // The complementary density gives a busy motif a contrast that is probably calm, and the
    // reverse.
    contrast.cell = PickCell(rng, 1.0 - busy);
    contrast.steps = Steps(rng, contrast.cell.size());
    Bar contrast2 = contrast;
    if (contrast2.steps.size() >= 2) contrast2.steps.back() -= 2;

    // One offset for each bar of a phrase, in scale degrees from the melody's centre; they set the
    // height at which the bars start.
    const std::vector<std::vector<int>> shapes = {{0, 1, 2, 0},  {0, 2, 4, 1}, {0, -1, 1, -2},
                                                  {2, 0, 3, 0},  {0, 3, 2, -1}, {4, 2, 0, -1},
                                                  {0, 2, -1, 1}, {1, 3, 5, 2}};
    const std::vector<int> shapeA = rng.Pick(shapes);
    // Drawn even when the section has no contrasting phrase, so that the later draws do not depend
    // on the phrase count.
    const std::vector<int> shapeB = rng.Pick(shapes);
    // Developments: fixed for a theme's first hearing, varied at later ones in the last phrase.
    std::vector<Bar> devs;
    for (int ph = 0; ph < phrases; ++ph) {
      Rng& src = (sec.occurrence > 0 && ph == phrases - 1) ? var : rng;
      Bar d;
      d.cell = PickCell(src, std::min(1.0, busy + 0.2));
      d.steps = Steps(src, d.cell.size());
      devs.push_back(d);
    }
    // Drawn after the developments. In a repeat the last development comes from the other stream,
    // so this number is taken one development earlier in the sequence and the cadences may differ
    // from the first hearing.
    const int cadenceCellIdx = rng.Int(0, 100);

    // The melody's centre: the middle of its range.
    const int centreDeg = MidiToDegree((p_.melodyLow + p_.melodyHigh) / 2, sc);

    std::vector<MelNote> out;
    // The last two pitches as finally played, -1 when there is none yet. They run on across bars
    // and phrases, which keeps the joins smooth.
    int prev = -1, prev2 = -1;
    for (int ph = 0; ph < phrases; ++ph) {
      // In a theme of four phrases the third is the contrasting one, with its own contour and
      // motif; the others share shapeA and the main motif.
      const bool third = phrases == 4 && ph == 2;
      const std::vector<int>& shape = third ? shapeB : shapeA;
      for (int b = 0; b < phraseBars; ++b) {
        const int barIdx = ph * phraseBars + b;
        const double barStart = barIdx * p_.barBeats;
        Bar bar;
        const bool last = b == phraseBars - 1;
        // Tested before the other cases, so a phrase of one bar is just a cadence. Only the last
        // phrase closes fully; the earlier ones end on a half cadence.
        if (last) {
          bar.kind = ph == phrases - 1 ? 3 : 2;
          const std::vector<Cell> cad = Cells(bar.kind);
          // Adding the phrase number makes neighbouring phrases take different cadence rhythms.
          // With a draw of 7 and four cells, phrase 0 takes cell 3 and phrase 1 takes cell 0.
          bar.cell = cad[static_cast<std::size_t>(cadenceCellIdx + ph) % cad.size()];
        } else if (b == 0) {
          bar = third ? contrast : motif;
        } else if (b == 1 && phraseBars == 4) {
          // A three-bar phrase has no room for the variant and goes from motif to development to
          // cadence.
          bar = third ? contrast2 : motif2;
        } else {
          bar = devs[static_cast<std::size_t>(ph)];
        }
        const Chord& chordAtBar = ChordAt(sec, sec.start + barStart);
        int shapeOffset = shape[static_cast<std::size_t>(b % 4)];
        // The second half of a phrase pair answers the first: the same opening, a lower close.
        if (ph % 2 == 1 && b >= 2) shapeOffset -= 1;
        // The bar starts on a chord tone towards the phrase's outline, not far from the last
        // note, so the line stays smooth.
        const int outline = DegreeToMidi(centreDeg + shapeOffset, sc);
        // Limits the move towards the outline to five semitones: from 72 with the outline at 64
        // the target is 67. The chord tone search after it may still add a little.
        const int target = prev >= 0 ? prev + std::clamp(outline - prev, -5, 5) : outline;
        const int anchor = NearestChordTone(target, chordAtBar, prev >= 0 && prev > target ? -1 : 1);
        // If the anchor is a chord tone outside the scale, this is the scale degree just below it,
        // and the bar's steps are counted from there.
        const int anchorDeg = MidiToDegree(anchor, sc);

        // The notes of the bar.
        std::vector<std::pair<double, double>> slots;  // start in bar, length
        double pos = 0;
        for (double len : bar.cell) {
          // Rests create no slot but still advance the position, so a cell that begins with -0.5
          // has its first note at 0.5.
          if (len > 0) slots.push_back({pos, len});
          pos += std::abs(len);
        }
        if (bar.kind >= 2) {
          // A cadence: the last note on the tonic (or a chord tone for a half close),
          // reached by step.
          const double lastStart = barStart + slots.back().first;
          // The chord is looked up under the final note, not at the bar line, because the harmony
          // may change within the cadence bar.
          const Chord& endChord = ChordAt(sec, sec.start + lastStart);
          int goal;
          const int from = prev >= 0 ? prev : anchor;
          // Degree 0 is the tonic. A full close lands there only if the chord contains it;
          // otherwise it is treated like a half close and takes the nearest chord tone.
          if (bar.kind == 3 && endChord.Has(0)) {
            goal = NearestPc(from, 0);
          } else {
            goal = NearestChordTone(from, endChord, -1);
          }
          goal = FitRange(goal, p_.melodyLow, p_.melodyHigh);
          const int goalDeg = MidiToDegree(goal, sc);
          const std::vector<std::vector<int>> approaches = {{2, 1, 0}, {-2, -1, 0}, {1, -1, 0},
                                                            {4, 1, 0}, {3, 2, 0}};
          const std::vector<int>& ap = approaches[static_cast<std::size_t>(cadenceCellIdx + ph * 3) %
                                                  approaches.size()];
          for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::size_t fromEnd = slots.size() - 1 - i;
            int pitch;
            if (fromEnd == 0) {
              pitch = goal;
            } else {
              // Further notes continue the approach's line backwards, a step at a time.
              const int lead = ap[0] > 0 ? 1 : -1;
              // Reads the approach from its end, so the last note always has offset 0. Four notes
              // on the approach 2 1 0 get offsets 3 2 1 0: the first lies beyond the list and
              // continues the line one degree further out.
              const int off = fromEnd < ap.size() ? ap[ap.size() - 1 - fromEnd]
                                                  : ap[0] + lead * static_cast<int>(fromEnd - ap.size() + 1);
              pitch = DegreeToMidi(goalDeg + off, sc);
            }
            out.push_back({barStart + slots[i].first, slots[i].second, pitch,
                           StrongAt(slots[i].first, slots[i].second), fromEnd == 0});
          }
        } else {
          // Counts sounding notes, while i counts cell entries. Steps are read by i, so a rest
          // uses up its step, and the first sounding note takes the anchor whatever its step says.
          std::size_t k = 0;
          for (std::size_t i = 0; i < bar.cell.size(); ++i) {
            if (bar.cell[i] <= 0) continue;
            const int pitch = k == 0 ? anchor : DegreeToMidi(anchorDeg + bar.steps[i], sc);
            out.push_back({barStart + slots[k].first, slots[k].second, pitch,
                           StrongAt(slots[k].first, slots[k].second), false});
            ++k;
          }
        }
        // Fit to harmony and range, keeping the motif's direction: a note on a chord tone moves
        // to the chord tone on the side the motif was heading, and a line that meant to move
        // does not stall on one pitch.
        for (std::size_t i = out.size() - slots.size(); i < out.size(); ++i) {
          MelNote& n = out[i];
          const Chord& c = ChordAt(sec, sec.start + n.start);
          if (!n.phraseEnd) {
            const int raw = n.pitch;
            // The direction the motif intended, measured from the note that was actually played
            // before; 0 for the first note or an intended repeat.
            const int dir = prev < 0 ? 0 : (raw > prev ? 1 : (raw < prev ? -1 : 0));
            // Over a C major chord, with 64 played before and 65 intended, the search goes up to
            // 67. The nearest chord tone would be 64, which would turn the upward step into a
            // repeat.
            if (n.strong && !IsChordTone(n.pitch, c)) n.pitch = ChordToneToward(raw, c, dir);
            // The correction can still land on the previous pitch; the search then restarts one
            // semitone past it in the intended direction.
            if (dir != 0 && n.pitch == prev) n.pitch = ChordToneToward(prev + dir, c, dir);
            // Two equal notes in a row are allowed, a third is moved towards the middle of the
            // range: to a chord tone if strong, otherwise by about one scale step.
            if (prev >= 0 && n.pitch == prev && prev == prev2) {
              const int way = prev >= (p_.melodyLow + p_.melodyHigh) / 2 ? -1 : 1;
              n.pitch = n.strong ? ChordToneToward(prev + way, c, way)
                                 : DegreeToMidi(MidiToDegree(prev, sc) + (way > 0 ? 1 : -1), sc);
            }
            n.pitch = ResolveClash(n.pitch, c, sc);
          }
          n.pitch = FitRange(n.pitch, p_.melodyLow, p_.melodyHigh);
          const bool barStartNote = i == out.size() - slots.size();
          // Wide leaps are folded by an octave, which keeps the note's place in the chord. From
          // 60, a 76 becomes 64. The first note of a bar may leap up to twelve semitones, the
          // others nine, and the fold is dropped if it would leave the melody range.
          if (prev >= 0 && std::abs(n.pitch - prev) > (barStartNote ? 12 : 9)) {
            const int alt = n.pitch > prev ? n.pitch - 12 : n.pitch + 12;
            if (alt >= p_.melodyLow && alt <= p_.melodyHigh) n.pitch = alt;
          }
          prev2 = prev;
          prev = n.pitch;
        }
      }
    }
    return out;
  }

  // Plays the theme on the first lead, or on the second when the section names only 'l'. If that
  // voice is switched off the method stops, and the doubling and harmony are left out with it.
  void Melody(const Laid& sec) {
    const std::vector<MelNote> theme = Theme(sec);
    const bool onLead2 = HasRole(*sec.spec, 'l') && !HasRole(*sec.spec, 'L');
    const char main = onLead2 ? 'l' : 'L';
    Part* part = PartFor(main);
    if (!part) return;
    const Voice& v = VoiceFor(main);
    Part* dbl = HasRole(*sec.spec, 'O') ? PartFor(onLead2 ? 'L' : 'l') : nullptr;
    const Voice& dv = VoiceFor(onLead2 ? 'L' : 'l');
    Part* harm = HasRole(*sec.spec, 'H') ? PartFor('H') : nullptr;
    const Scale& sc = ScaleOf(sec);
    for (const MelNote& n : theme) {
      const double start = sec.start + n.start;
      int vel = Vel(n.strong ? 98 : 88, sec, 4);
      // Phrase endings are a little softer and held for nearly their full length, regardless of
      // the voice's articulation.
      if (n.phraseEnd) vel -= 6;
      const double len = n.phraseEnd ? n.len * 0.98 : n.len * v.articulation;
      part->Add(start, len, n.pitch, vel);
      lastLead_ = n.pitch;
      if (dbl) {
        // The second lead doubles the first an octave above; when the second lead has the tune,
        // the first doubles it an octave below. Both lines derive their velocity from vel, so
        // switching them on draws no extra random numbers.
        const int shift = onLead2 ? -12 : 12;
        dbl->Add(start, n.len * dv.articulation, n.pitch + shift, vel - 14);
      }
      if (harm) {
        const Chord& c = ChordAt(sec, start);
        int h = -1;
        // Takes the highest chord tone from three to nine semitones below the melody. For 67 over
        // C major that is 64, a third below.
        for (int q = n.pitch - 3; q >= n.pitch - 9; --q)
          if (IsChordTone(q, c)) {
            h = q;
            break;
          }
        // A weak note outside the chord is harmonised two scale degrees below instead, so the
        // second voice passes along in parallel rather than standing on a chord tone.
        if (h < 0 || (!n.strong && !IsChordTone(n.pitch, c)))
          h = DegreeToMidi(MidiToDegree(n.pitch, sc) - 2, sc);
        harm->Add(start, n.len * p_.harm.articulation, h, vel - 18);
      }
    }
  }

  // A slow line of chord thirds and sevenths, moving as little as it can.
  void GuideLine(const Laid& sec) {
    Part* part = PartFor('H');
    if (!part) return;
    for (const Chord& c : sec.chords) {
      // In order of preference: the seventh if the chord has one, the third, the fifth. A triad
      // simply lists its third twice. The chord needs at least three tones.
      std::vector<int> prefs = {c.tones.size() > 3 ? c.tones[3] : c.tones[1], c.tones[1], c.tones[2]};
      int best = -1, bestDist = 1000;
      for (std::size_t k = 0; k < prefs.size(); ++k) {
        for (int pitch = p_.style.harmLow; pitch <= p_.style.harmHigh; ++pitch) {
          if (Mod12(pitch - p_.tonic) != Mod12(c.root + prefs[k])) continue;
          // Distance to the last guide note, or to the middle of the range at the start. The rank
          // is added as a penalty, so in a triad the fifth wins only when it is more than two
          // semitones closer than the third.
          const int dist = (lastGuide_ < 0 ? std::abs(pitch - (p_.style.harmLow + p_.style.harmHigh) / 2)
                                           : std::abs(pitch - lastGuide_)) +
                           static_cast<int>(k);
          if (dist < bestDist) {
            bestDist = dist;
            best = pitch;
          }
        }
      }
      // No suitable tone in the range: the chord is skipped and the next one still measures from
      // the last note played.
      if (best < 0) continue;
      part->Add(c.start, c.len * 0.97, best, Vel(70, sec));
      lastGuide_ = best;
    }
  }

  // --- chords ------------------------------------------------------------------------------

  // Closed voicings of the chord in [lo, hi], the one nearest to the previous voicing.
  std::vector<int> Voicing(const Chord& c, int lo, int hi, std::vector<int>& last, int voices = 4) {
    std::vector<int> pcs = c.Classes();
    std::vector<std::vector<int>> candidates;
    // Each chord tone in the range serves once as the bottom note, with the next chord tones
    // stacked above it, so the candidates cover the chord's inversions. Since the bottom note is
    // itself a chord tone, the upward search always finds further ones and ends.
    for (int base = lo; base <= hi; ++base) {
      if (!c.Has(base - p_.tonic)) continue;
      std::vector<int> v = {base};
      int pitch = base;
      while (static_cast<int>(v.size()) < voices) {
        ++pitch;
        if (c.Has(pitch - p_.tonic)) v.push_back(pitch);
      }
      if (v.back() <= hi) candidates.push_back(v);
    }
    // The range is too small for the requested number of voices. The caller plays nothing, and the
    // remembered voicing stays as it was.
    if (candidates.empty()) return {};
    std::size_t best = 0;
    int bestCost = 1 << 30;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      int cost = 0;
      if (last.size() == candidates[i].size()) {
        // Total movement, voice by voice. Repeating a chord costs 0 for the same voicing, so it
        // stays put.
        for (std::size_t k = 0; k < last.size(); ++k) cost += std::abs(last[k] - candidates[i][k]);
      } else {
        // With no comparable previous voicing, the bottom note is drawn to four semitones below
        // the middle of the range: for 48 to 72 that is 56.
        cost = std::abs(candidates[i][0] - (lo + hi) / 2 + 4);
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = i;
      }
    }
    // Stored through the reference, so each caller's own memory, such as lastComp_ or lastPad_,
    // leads to its next chord.
    last = candidates[best];
    return last;
  }

  // Position and length in beats from the bar line; vel is a factor applied to the base velocity
  // in Comp.
  struct Hit {
    double at;
    double len;
    double vel;
  };

  // Patterns are written for one bar, and Comp drops hits that start at or after the bar's end. In
  // a three-beat bar, "bossa" loses its hit at 3.5 and keeps the rest.
  std::vector<Hit> CompPattern(const std::string& name) const {
    if (name == "piano-pop") return {{0, 1.5, 1.0}, {1.5, 1.0, 0.8}, {2.5, 1.5, 0.85}};
    if (name == "bossa") return {{0, 0.9, 0.9}, {1.5, 0.45, 0.75}, {2.5, 0.9, 0.8}, {3.5, 0.45, 0.7}};
    if (name == "power8") {
      std::vector<Hit> h;
      for (int i = 0; i < 8; ++i) h.push_back({i * 0.5, 0.42, i % 2 == 0 ? 0.95 : 0.72});
      return h;
    }
    if (name == "waltz") return {{1, 0.7, 0.8}, {2, 0.7, 0.75}};
    if (name == "epiano") return {{0, 2.0, 0.85}, {2.5, 1.4, 0.7}};
    if (name == "strum68") return {{0, 0.95, 0.95}, {1, 0.45, 0.65}, {1.5, 0.95, 0.85}, {2.5, 0.45, 0.65}};
    if (name == "skank") return {{0.5, 0.3, 0.9}, {1.5, 0.3, 0.95}, {2.5, 0.3, 0.9}, {3.5, 0.3, 0.95}};
    if (name == "chip") return {{0, 0.3, 1.0}, {0.75, 0.3, 0.8}, {1.5, 0.3, 0.9}, {2.5, 0.3, 0.85}, {3, 0.3, 0.8}};
    if (name == "ostinato8") {
      std::vector<Hit> h;
      for (int i = 0; i < 8; ++i) h.push_back({i * 0.5, 0.45, i % 2 == 0 ? 0.9 : 0.7});
      return h;
    }
    throw std::runtime_error("unknown comping pattern " + name);
  }

  void Comp(const Laid& sec) {
    Part* part = PartFor('C');
    if (!part) return;
    const std::string& name = p_.style.comp;
    for (int bar = 0; bar < sec.bars; ++bar) {
      const double barStart = sec.start + bar * p_.barBeats;
      for (const Hit& h : CompPattern(name)) {
        if (h.at >= p_.barBeats - kEps) continue;
        const double at = barStart + h.at;
        const Chord& c = ChordAt(sec, at);
        // A hit stops where its chord ends. One of 1.5 beats at position 2.5 lasts only half a
        // beat if the chord changes at 3, so the old harmony does not sound into the new one.
        const double len = std::min(h.len, c.start + c.len - at);
        if (name == "power8" || name == "ostinato8") {
          // Root, fifth and octave (power chords), or root and fifth doubled (ostinato).
          int root = FitRange(p_.tonic + c.root, p_.style.compLow, p_.style.compLow + 11);
          const int vel = Vel(static_cast<int>(86 * h.vel), sec, 4);
          part->Add(at, len, root, vel);
          part->Add(at, len, root + 7, vel - 4);
          part->Add(at, len, root + 12, vel - 8);
          continue;
        }
        for (int pitch : Voicing(c, p_.style.compLow, p_.style.compHigh, lastComp_))
          part->Add(at, len * p_.comp.articulation, pitch, Vel(static_cast<int>(80 * h.vel), sec, 4));
      }
    }
  }

  void Pad(const Laid& sec) {
    Part* part = PartFor('P');
    if (!part) return;
    // One voicing is held for the whole chord, with a small gap before the next so that repeated
    // pitches are struck again.
    for (const Chord& c : sec.chords)
      for (int pitch : Voicing(c, p_.style.padLow, p_.style.padHigh, lastPad_))
        part->Add(c.start, c.len * 0.98, pitch, Vel(72, sec, 3));
  }

  void Arpeggio(const Laid& sec) {
    Part* part = PartFor('A');
    if (!part) return;
    const std::string& name = p_.style.arp;
    double step;
    std::vector<int> order;
    if (name == "up8") {
      step = 0.5;
      order = {0, 1, 2, 3, 4, 3, 2, 1};
    } else if (name == "updown16") {
      step = 0.25;
      order = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1};
    } else if (name == "waltz3") {
      step = 0.5;
      order = {0, 2, 4, 5, 4, 2};
    } else if (name == "chip16") {
      step = 0.25;
      order = {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 4, 1, 2, 3, 4};
    } else if (name == "harp8") {
      step = 0.5;
      order = {0, 2, 4, 6, 5, 3, 2, 1};
    } else {
      throw std::runtime_error("unknown arpeggio " + name);
    }
    // The number of notes in a bar: 16 for quarter-beat steps in four beats, 6 for half-beat steps
    // in three.
    const auto stepsPerBar = static_cast<int>(std::lround(p_.barBeats / step));
    for (int bar = 0; bar < sec.bars; ++bar) {
      for (int s = 0; s < stepsPerBar; ++s) {
        const double at = sec.start + bar * p_.barBeats + s * step;
        const Chord& c = ChordAt(sec, at);
        std::vector<int> tones;
        // Collects eight chord tones upwards from the low limit, so the indices in the order lists
        // must stay within 0 to 7. The chord must have at least one tone, or the loop would not
        // end.
        for (int pitch = p_.style.arpLow; static_cast<int>(tones.size()) < 8; ++pitch)
          if (c.Has(pitch - p_.tonic)) tones.push_back(pitch);
        // The order restarts in each bar and is cut or repeated to fit: in a three-beat bar
        // "updown16" plays only its first twelve entries.
        const int idx = order[static_cast<std::size_t>(s) % order.size()];
        // Accents the start and the middle of the bar: steps 0 and 4 of eight, or 0 and 3 of six.
        // The inner check avoids a division by zero for bars of a single step.
        const int vel = Vel(s % (stepsPerBar / 2 > 0 ? stepsPerBar / 2 : 1) == 0 ? 78 : 66, sec, 4);
        // The factor 1.6 lets notes ring into the next step once the articulation is above 0.625.
        part->Add(at, step * p_.arp.articulation * 1.6, tones[static_cast<std::size_t>(idx)], vel);
      }
    }
  }

  // --- bass --------------------------------------------------------------------------------

  struct BassHit {
    double at;
    double len;
    char tone;  // R root, r root an octave up, 5 fifth, 3 third, A approach to the next chord
  };

  // Like the comping patterns, these describe one bar, and Bass leaves out hits beyond the bar's
  // end. In three-beat bars a pattern whose approach note stands at 3.5 therefore plays without
  // it.
  std::vector<BassHit> BassPattern(const std::string& name) const {
    if (name == "pop") return {{0, 1.4, 'R'}, {1.5, 0.45, 'R'}, {2, 0.9, '5'}, {3, 0.45, 'R'}, {3.5, 0.45, 'A'}};
    if (name == "bossa") return {{0, 1.4, 'R'}, {1.5, 0.45, '5'}, {2, 1.4, '5'}, {3.5, 0.45, 'R'}};
    if (name == "rock8") {
      std::vector<BassHit> h;
      for (int i = 0; i < 7; ++i) h.push_back({i * 0.5, 0.42, 'R'});
      h.push_back({3.5, 0.42, 'A'});
      return h;
    }
    if (name == "waltz") return {{0, 0.9, 'W'}};
    if (name == "halftime") return {{0, 1.4, 'R'}, {1.5, 0.45, 'r'}, {2.5, 0.9, '5'}, {3.5, 0.45, 'A'}};
    if (name == "jig") return {{0, 0.9, 'R'}, {1, 0.45, '5'}, {1.5, 0.9, 'R'}, {2.5, 0.45, 'A'}};
    if (name == "chip") {
      std::vector<BassHit> h;
      for (int i = 0; i < 8; ++i) h.push_back({i * 0.5, 0.4, i % 2 == 0 ? 'R' : 'r'});
      return h;
    }
    if (name == "reggae") return {{0, 0.7, 'R'}, {1, 0.45, 'R'}, {1.5, 0.45, '3'}, {2, 0.9, '5'}, {3.5, 0.45, 'A'}};
    if (name == "orch") return {{0, 1.95, 'R'}, {2, 1.95, 'R'}};
    throw std::runtime_error("unknown bass pattern " + name);
  }

  void Bass(const Laid& sec) {
    Part* part = PartFor('B');
    if (!part) return;
    for (int bar = 0; bar < sec.bars; ++bar) {
      const double barStart = sec.start + bar * p_.barBeats;
      for (const BassHit& h : BassPattern(p_.style.bass)) {
        if (h.at >= p_.barBeats - kEps) continue;
        const double at = barStart + h.at;
        const Chord& c = ChordAt(sec, at);
        int root = FitRange(p_.tonic + c.root, p_.style.bassLow, p_.style.bassLow + 11);
        // Starts with the root in the lowest octave and goes up one if that is closer to the last
        // root and not too high. With bassLow 28, root 30 and last root 40, the choice is 42: two
        // semitones away instead of ten, and within the limit of 44.
        if (lastBass_ >= 0 && std::abs(root + 12 - lastBass_) < std::abs(root - lastBass_) &&
            root + 12 <= p_.style.bassLow + 16)
          root += 12;
        int pitch = root;
        char tone = h.tone;
        // The waltz pattern alternates by bar: root in the first bar of the section, fifth in the
        // second.
        if (tone == 'W') tone = bar % 2 == 0 ? 'R' : '5';
        const Chord* next = NextChord(at);
        // True if a chord with another root starts no later than half a beat after this note ends.
        // A hit at 3.5 lasting 0.45 reaches 4.45, so a change at beat 4 counts.
        const bool changes = next && next->start <= at + h.len + 0.5 + kEps && next->root != c.root;
        switch (tone) {
          case 'r': pitch = root + 12; break;
          case '5': pitch = root + (c.tones.size() > 2 ? c.tones[2] : 7); break;
          case '3': pitch = root + c.tones[1]; break;
          case 'A':
            if (changes) {
              // Puts the next root within six semitones of the current one and approaches it from
              // the near side: a semitone below when rising, two semitones above when falling.
              // From 36, a move to 41 passes through 40 and a move to 31 through 33. Without a
              // change the fifth is played.
              const int target = FitRange(p_.tonic + next->root, root - 6, root + 6);
              pitch = target + (target > root ? -1 : 2);
            } else {
              pitch = root + 7;
            }
            break;
          default: break;
        }
        // The pattern lengths hold as written at an articulation of 0.92; other values stretch or
        // shorten them in proportion.
        part->Add(at, h.len * p_.bass.articulation / 0.92, pitch, Vel(h.at < kEps ? 100 : 88, sec, 5));
        lastBass_ = root;
      }
    }
  }

  // --- drums -------------------------------------------------------------------------------

  enum Drum {
    kKick = 36, kKick2 = 35, kStick = 37, kSnare = 38, kClap = 39, kHat = 42, kPedal = 44,
    kOpen = 46, kCrash = 49, kRide = 51, kTamb = 54, kShaker = 70, kTomLow = 45, kTomMid = 47,
    kTomHiMid = 48, kTomHigh = 50, kFloor = 43, kTriangle = 81
  };

  // One string for each instrument, one character for each quarter of a beat: 16 for a four-beat
  // bar, 12 for a three-beat one. DrumVel gives the loudness of the characters, and a dot is
  // silent. Energies 1 and 2 have their own patterns; anything else gets the fullest.
  std::vector<std::pair<int, std::string>> DrumPattern(const std::string& style, int energy) const {
    if (style == "pop") {
      if (energy == 1) return {{kKick, "X.......X......."}, {kHat, "o.o.o.o.o.o.o.o."}, {kStick, "....o.......o..."}};
      if (energy == 2) return {{kKick, "X.....x.X.x....."}, {kSnare, "....X.......X..."}, {kHat, "x.x.x.x.x.x.x.x."}};
      return {{kKick, "X.....x.X.x....."}, {kSnare, "....X.......X..."}, {kHat, "XoxoXoxoXoxoXoxo"}, {kTamb, "....x.......x..."}};
    }
    if (style == "bossa") {
      if (energy == 1) return {{kStick, "x..x..x...x..x.."}, {kShaker, "xoooxoooxoooxooo"}};
      if (energy == 2) return {{kKick, "x..ox..ox..ox..o"}, {kStick, "x..x..x...x..x.."}, {kHat, "o.o.o.o.o.o.o.o."}, {kShaker, "xoooxoooxoooxooo"}};
      return {{kKick, "x..ox..ox..ox..o"}, {kStick, "x..x..x...x..x.."}, {kRide, "x.o.x.o.x.o.x.o."}, {kShaker, "xoooxoooxoooxooo"}};
    }
    if (style == "rock") {
      if (energy == 1) return {{kKick, "X.......X......."}, {kHat, "x.x.x.x.x.x.x.x."}};
      if (energy == 2) return {{kKick, "X.....x.X.x....."}, {kSnare, "....X.......X..."}, {kHat, "X.x.X.x.X.x.X.x."}};
      return {{kKick, "X.x...x.X.x...x."}, {kSnare, "....X.......X..."}, {kRide, "X.x.X.x.X.x.X.x."}, {kOpen, "..............x."}};
    }
    if (style == "waltz") {
      if (energy == 1) return {{kKick, "x..........."}, {kPedal, "....o...o..."}};
      if (energy == 2) return {{kKick, "x..........."}, {kStick, "....o...o..."}, {kHat, "o.o.o.o.o.o."}};
      return {{kKick, "X.......o..."}, {kSnare, "....o...x..."}, {kRide, "x.o.x.o.x.o."}, {kTriangle, "o..........."}};
    }
    if (style == "halftime") {
      if (energy == 1) return {{kKick, "x.........x....."}, {kStick, "........x......."}, {kHat, "o.o.o.o.o.o.o.o."}};
      if (energy == 2) return {{kKick, "X.........x..o.."}, {kSnare, "........X......."}, {kHat, "x.o.x.o.x.o.x.o."}, {kShaker, "oooooooooooooooo"}};
      return {{kKick, "X.........x..o.."}, {kSnare, "........X......."}, {kHat, "x.o.x.o.x.o.x.o."}, {kOpen, "..............x."}, {kShaker, "oooooooooooooooo"}};
    }
    if (style == "jig") {
      if (energy == 1) return {{kTomLow, "x.o.o.x.o.o."}, {kTamb, "o.....o....."}};
      if (energy == 2) return {{kKick, "X.....x....."}, {kSnare, "......x....."}, {kTamb, "x.o.o.x.o.o."}, {kTomLow, "..o.o...o.o."}};
      return {{kKick, "X.....X....."}, {kSnare, "...o..X...o."}, {kTamb, "x.o.o.x.o.o."}, {kHat, "x.x.x.x.x.x."}, {kTomLow, "..o.o...o.o."}};
    }
    if (style == "chip") {
      if (energy == 1) return {{kKick, "X.......X......."}, {kHat, "..x...x...x...x."}};
      if (energy == 2) return {{kKick, "X...X...X...X..."}, {kSnare, "....X.......X..."}, {kClap, "....x.......x..."}, {kHat, "..x...x...x...x."}};
      return {{kKick, "X...X...X...X.x."}, {kSnare, "....X.......X..."}, {kClap, "....x.......x..."}, {kHat, "xoxoxoxoxoxoxoxo"}, {kOpen, "..x...x...x...x."}};
    }
    if (style == "reggae") {
      if (energy == 1) return {{kStick, "........x......."}, {kKick, "........x......."}, {kHat, "o.o.o.o.o.o.o.o."}};
      if (energy == 2) return {{kKick, "........X......."}, {kStick, "........X......."}, {kHat, "x.o.x.o.x.o.x.o."}, {kOpen, "..............o."}};
      return {{kKick, "X...X...X...X..."}, {kSnare, "........X......."}, {kHat, "x.o.x.o.x.o.x.o."}, {kOpen, "..o...o...o...o."}};
    }
    if (style == "orch") {
      if (energy == 1) return {{kKick2, "x..............."}};
      if (energy == 2) return {{kKick2, "X.......x......."}, {kSnare, "....o.......o..o"}};
      return {{kKick2, "X.....x.X......."}, {kSnare, "....X.......X..o"}, {kFloor, "..........x.x.x."}};
    }
    throw std::runtime_error("unknown drum style " + style);
  }

  int DrumVel(char c) const {
    switch (c) {
      case 'X': return 112;
      case 'x': return 90;
      case 'o': return 58;
      default: return 0;
    }
  }

  void Drums(const Laid& sec, std::size_t index) {
    Part* part = PartFor('D');
    const auto pattern = DrumPattern(p_.style.drums, sec.spec->energy);
    const auto steps = static_cast<int>(std::lround(p_.barBeats * 4));
    const double stepLen = 0.25;
    // Whether a fill has drums to lead into. The closing section counts as having them, whatever
    // its roles.
    const bool nextHasDrums = index + 1 < laid_.size() && laid_[index + 1].spec->name != "end"
                                  ? HasRole(*laid_[index + 1].spec, 'D') && laid_[index + 1].spec->energy > 0
                                  : true;
    for (int bar = 0; bar < sec.bars; ++bar) {
      const double barStart = sec.start + bar * p_.barBeats;
      const bool sectionEnd = bar == sec.bars - 1;
      // Every eighth bar closes a phrase; a section of fewer than eight bars has its phrase end in
      // its last bar.
      const bool phraseEnd = (bar + 1) % 8 == 0 || (sec.bars < 8 && sectionEnd);
      // Equal to the bar length when there is no fill, so no step is held back and Fill is not
      // called.
      int fillFrom = steps;
      if (sectionEnd && nextHasDrums && index + 1 < laid_.size()) {
        // The fill into another section takes the last half of a bar: from step 8 of 16, or step 6
        // of 12. The shorter phrase fill below starts at step 12 or 9 and needs energy 2 or more.
        fillFrom = p_.barBeats == 4 ? steps - 8 : steps - 6;
      } else if (phraseEnd && sec.spec->energy >= 2) {
        fillFrom = p_.barBeats == 4 ? steps - 4 : steps - 3;
      }
      for (const auto& [note, pat] : pattern) {
        // Limited by both bar and pattern: a long pattern is cut at the bar line, and a short one
        // leaves the rest of the bar silent.
        for (int s = 0; s < steps && s < static_cast<int>(pat.size()); ++s) {
          const int vel = DrumVel(pat[static_cast<std::size_t>(s)]);
          if (!vel) continue;
          // During a fill the pattern pauses except for the bass drums, which keep the pulse under
          // it.
          if (s >= fillFrom && note != kKick && note != kKick2) continue;
          part->Add(barStart + s * stepLen, stepLen * 0.9, note, Vel(vel, sec, 6));
        }
      }
      // A crash marks the start of sections from energy 2 up, but the very first section needs
      // energy 3.
      if (bar == 0 && (index > 0 || sec.spec->energy >= 3) && sec.spec->energy >= 2)
        part->Add(barStart, 1.5, kCrash, Vel(100, sec));
      if (fillFrom < steps) Fill(sec, barStart, fillFrom, steps, sectionEnd);
    }
  }

  void Fill(const Laid& sec, double barStart, int from, int to, bool big) {
    Part* part = PartFor('D');
    // Seeded from the position in the piece, so a fill's type does not depend on what was written
    // before it; only its velocities use the shared stream.
    Rng rng(p_.seed * 31 + static_cast<std::uint64_t>(barStart * 4));
    const int kind = rng.Int(0, 2);
    const std::vector<int> toms = {kTomHigh, kTomHiMid, kTomMid, kTomLow, kFloor};
    const int n = to - from;
    for (int i = 0; i < n; ++i) {
      int note;
      if (kind == 0) {
        note = kSnare;
      } else if (kind == 1) {
        // Spreads the five toms from high to low over the fill: eight notes use indices 0 0 1 1 2
        // 3 3 4.
        note = toms[static_cast<std::size_t>(i * static_cast<int>(toms.size()) / n)];
      } else {
        note = i < n / 2 ? kSnare : toms[static_cast<std::size_t>(2 + (i - n / 2) * 3 / std::max(1, n - n / 2))];
      }
      // These two styles replace whichever type was drawn with a quieter alternation of low tom
      // and stick.
      if (p_.style.drums == "bossa" || p_.style.drums == "waltz") note = i % 2 ? kStick : kTomLow;
      // A crescendo in base velocity, from 70 to 115 for a big fill and from 58 to 88 for a small
      // one. The maximum avoids dividing by zero for a single note.
      const int vel = (big ? 70 : 58) + (big ? 45 : 30) * i / std::max(1, n - 1);
      part->Add(barStart + (from + i) * 0.25, 0.22, note, Vel(vel, sec, 3));
    }
  }

  void Timpani(const Laid& sec) {
    Part* part = PartFor('T');
    if (!part) return;
    for (int bar = 0; bar < sec.bars; ++bar) {
      const double barStart = sec.start + bar * p_.barBeats;
      const Chord& c = ChordAt(sec, barStart);
      const int root = FitRange(p_.tonic + c.root, 40, 51);
      part->Add(barStart, 1.0, root, Vel(sec.spec->energy >= 2 ? 96 : 74, sec));
      // The second stroke is the fifth above if that stays at or below 55, otherwise the same note
      // an octave lower: root 48 goes to 55, root 49 to 44.
      if (sec.spec->energy >= 3) part->Add(barStart + 2, 1.0, root + (root + 7 <= 55 ? 7 : -5), Vel(84, sec));
      if (bar == sec.bars - 1) {
        // A roll on the root that swells from 60 to 102 in base velocity and leads into the next
        // section.
        for (int i = 0; i < 8; ++i)
          part->Add(barStart + 2 + i * 0.25, 0.24, root, Vel(60 + i * 6, sec, 2));
      }
    }
  }

  // --- the close ---------------------------------------------------------------------------

  void Ending(const Laid& sec) {
    // Only the first chord of the closing section is used, and it is held for nearly the section's
    // whole length.
    const Chord& c = sec.chords.front();
    const double len = sec.beats - 0.1;
    const Section& s = *sec.spec;
    if (HasRole(s, 'L') || HasRole(s, 'l')) {
      const char role = HasRole(s, 'L') ? 'L' : 'l';
      // The final note is the root of the closing chord, taken as near as possible to the last
      // melody note. If no melody has played, the search starts seven semitones above the low
      // limit.
      const int tonic = FitRange(NearestPc(lastLead_ >= 0 ? lastLead_ : p_.melodyLow + 7, c.root),
                                 p_.melodyLow, p_.melodyHigh);
      if (Part* part = PartFor(role)) part->Add(sec.start, len, tonic, Vel(92, sec));
      if (HasRole(s, 'O'))
        if (Part* dbl = PartFor(role == 'L' ? 'l' : 'L')) dbl->Add(sec.start, len, tonic + (role == 'L' ? 12 : -12), Vel(78, sec));
    }
    // An empty memory makes Voicing place the harmony chord near the middle of its range instead
    // of leading from an earlier voicing.
    std::vector<int> none;
    if (HasRole(s, 'P'))
      if (Part* part = PartFor('P'))
        for (int pitch : Voicing(c, p_.style.padLow, p_.style.padHigh, lastPad_)) part->Add(sec.start, len, pitch, Vel(76, sec));
    if (HasRole(s, 'C'))
      if (Part* part = PartFor('C'))
        for (int pitch : Voicing(c, p_.style.compLow, p_.style.compHigh, lastComp_)) part->Add(sec.start, len, pitch, Vel(80, sec));
    if (HasRole(s, 'H') || HasRole(s, 'G'))
      if (Part* part = PartFor('H'))
        for (int pitch : Voicing(c, p_.style.harmLow, p_.style.harmHigh, none, 3)) part->Add(sec.start, len, pitch, Vel(70, sec));
    if (HasRole(s, 'A'))
      if (Part* part = PartFor('A')) {
        std::vector<int> tones;
        for (int pitch = p_.style.arpLow; tones.size() < 8; ++pitch)
          if (c.Has(pitch - p_.tonic)) tones.push_back(pitch);
        // A rolled chord: each tone enters an eighth of a beat after the one below and is
        // shortened by the same amount, so all of them end together.
        for (std::size_t i = 0; i < tones.size(); ++i)
          part->Add(sec.start + static_cast<double>(i) * 0.125, len - static_cast<double>(i) * 0.125, tones[i], Vel(72, sec));
      }
    if (HasRole(s, 'B'))
      if (Part* part = PartFor('B')) {
        const int root = FitRange(p_.tonic + c.root, p_.style.bassLow, p_.style.bassLow + 11);
        part->Add(sec.start, len, root, Vel(100, sec));
      }
    if (HasRole(s, 'T'))
      if (Part* part = PartFor('T')) {
        const int root = FitRange(p_.tonic + c.root, 40, 51);
        // Twelve strokes an eighth of a beat apart fill 1.5 beats with a crescendo, and the
        // accented stroke below falls right after the last one.
        for (int i = 0; i < 12; ++i) part->Add(sec.start + i * 0.125, 0.12, root, Vel(70 + i * 3, sec, 2));
        part->Add(sec.start + 1.5, 1.0, root, Vel(110, sec));
      }
    if (HasRole(s, 'D'))
      if (Part* part = PartFor('D')) {
        part->Add(sec.start, len, kCrash, Vel(104, sec));
        part->Add(sec.start, 0.5, p_.style.drums == "orch" ? kKick2 : kKick, Vel(108, sec));
      }
  }

  // --- tempo and the finished piece --------------------------------------------------------

  Piece Finish() {
    Piece piece;
    piece.title = p_.title;
    piece.timeNum = p_.timeNum;
    piece.timeDenPow = p_.timeDenPow;
    piece.sharps = p_.sharps;
    piece.minor = p_.minor;
    const Laid& last = laid_.back();
    // Sections are laid end to end, so the end of the last one is the length of the piece. At
    // least one section is required.
    piece.endBeat = last.start + last.beats;
    // A ritardando into the closing chord.
    std::vector<TempoPoint> tempo = {{0, p_.bpm}};
    const double ritFrom = last.start - p_.barBeats;
    // The slowing takes up the bar before the last section. A piece with no more than one bar
    // ahead of that section keeps a steady tempo.
    if (ritFrom > 0) {
      // One tempo point each half beat: in 4/4 eight points go down from 98 to 84 percent of the
      // planned tempo, and the last value holds through the closing chord.
      const int steps = static_cast<int>(p_.barBeats * 2);
      for (int i = 0; i < steps; ++i)
        tempo.push_back({ritFrom + i * 0.5, p_.bpm * (1.0 - 0.16 * (i + 1) / steps)});
    }
    // Fit the whole tempo map to the wanted length.
    const double factor = SecondsAt(tempo, piece.endBeat) / p_.seconds;
    for (TempoPoint& t : tempo) t.bpm *= factor;
    piece.tempo = tempo;
    piece.parts = parts_;
    std::fprintf(stderr, "%s: %d bars, %.1f beats/min (planned %.1f), %.1f s\n", p_.file.c_str(),
                 static_cast<int>(std::lround(piece.endBeat / p_.barBeats)), tempo[0].bpm, p_.bpm,
                 SecondsAt(tempo, piece.endBeat));
    return piece;
  }
};

}  // namespace

// The arranger keeps only a reference to the plan, but it is gone once the piece is returned, so
// the plan need not outlive this call.
Piece Arrange(const Plan& plan) { return Arranger(plan).Run(); }

}  // namespace music
