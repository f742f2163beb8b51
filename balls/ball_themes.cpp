/*
 * Turns a theme number into three bank pictures and stores them in slot 0 of the board's Picture1,
 * Picture2 and Picture3. A table of blocks gives the bank and the selection pattern for a number,
 * and the number's place within its block then picks the tile sets. LookUpBallTheme sends the same
 * number through five separate ranges, at most one of which matches, so a number outside 1..709
 * leaves the earlier choice standing. The cells and the templates of the board in play stay as
 * they are until ApplyBallTheme runs.
 */
#include "balls/ball_themes.h"

#include "common/imagebank.h"
#include "common/services.h"

namespace lt::balls {

namespace {

// How the themes of a block walk through the 36 halves of tile sets Image1 to Image18. InnerHalves
// leaves out the first and the last half. Sevenths takes picture 7 of three successive sets
// instead, so six themes use up the 18 sets.
enum class Shape { InnerHalves, AllHalves, AllHalvesLast345, InnerHalvesWrapped, Sevenths };

// A run of theme numbers that take their pictures from one bank by one shape.
struct ThemeBlock {
  int first;  // the block's first theme number
  const char* bank;
  Shape shape;
};

// Each block starts where the one before it ends: 1 + 34 = 35, 205 + 6 = 211, and so on to 673 +
// 36 = 709, the first number past the table. If a new shape changes a block's size, the later
// first numbers must move with it: a gap leaves numbers without a theme, and in an overlap the
// earlier block wins.
constexpr ThemeBlock kBlocks[] = {
    {.first = 1, .bank = "DSWU1PIC", .shape = Shape::InnerHalves},
    {.first = 35, .bank = "dswupic2", .shape = Shape::InnerHalves},
    {.first = 69, .bank = "DSWU4PIC", .shape = Shape::InnerHalves},
    {.first = 103, .bank = "DSWU3PIC", .shape = Shape::InnerHalves},
    {.first = 137, .bank = "Form2", .shape = Shape::InnerHalves},
    {.first = 171, .bank = "formC", .shape = Shape::InnerHalves},
    {.first = 205, .bank = "dswupic2", .shape = Shape::Sevenths},
    {.first = 211, .bank = "DSWU4PIC", .shape = Shape::Sevenths},
    {.first = 217, .bank = "DSWU3PIC", .shape = Shape::Sevenths},
    {.first = 223, .bank = "DSWU1PIC", .shape = Shape::Sevenths},
    {.first = 229, .bank = "Form2", .shape = Shape::Sevenths},
    {.first = 235, .bank = "Form2", .shape = Shape::Sevenths},
    {.first = 241, .bank = "UVGOPIC", .shape = Shape::InnerHalvesWrapped},
    {.first = 277, .bank = "PICform1", .shape = Shape::AllHalvesLast345},
    {.first = 313, .bank = "KPispic", .shape = Shape::AllHalvesLast345},
    {.first = 349, .bank = "JMVUPIC", .shape = Shape::AllHalvesLast345},
    {.first = 385, .bank = "jctspic", .shape = Shape::AllHalves},
    {.first = 421, .bank = "DMZIPIC", .shape = Shape::InnerHalvesWrapped},
    {.first = 457, .bank = "dmnkPIC", .shape = Shape::AllHalves},
    {.first = 493, .bank = "bjgspic", .shape = Shape::AllHalves},
    {.first = 529, .bank = "DMNKNEWpic", .shape = Shape::AllHalvesLast345},
    {.first = 565, .bank = "KATSPIC", .shape = Shape::AllHalves},
    {.first = 601, .bank = "uvjyPIC", .shape = Shape::AllHalvesLast345},
    {.first = 637, .bank = "uvjyPIC", .shape = Shape::AllHalves},
    {.first = 673, .bank = "Wfjmjwpic", .shape = Shape::AllHalves},
};

int BlockSize(Shape shape) {
  switch (shape) {
    case Shape::InnerHalves: return 34;
    case Shape::Sevenths: return 6;
    default: return 36;
  }
}

std::string TileSet(int s) { return "Image" + std::to_string(s); }

// Half h of a tile-set bank: tile set (h + 1) div 2, pictures 1..3 when h is odd, 4..6 when
// it is even.
std::array<BankPicture, 3> Half(const std::string& bank, int h) {
  // Half 3 gives (3 + 1) / 2 = 2, so Image2 with pictures 1..3; half 34 gives 35 / 2 = 17, so
  // Image17 with pictures 4..6.
  const std::string set = TileSet((h + 1) / 2);
  const int first = h % 2 == 1 ? 1 : 4;
  return {BankPicture{bank, set, first}, BankPicture{bank, set, first + 1},
          BankPicture{bank, set, first + 2}};
}

void Put(BallBoard& board, const std::array<BankPicture, 3>& theme) {
  board.Picture1[0] = banks::Get(theme[0].bank, theme[0].control, theme[0].index);
  board.Picture2[0] = banks::Get(theme[1].bank, theme[1].control, theme[1].index);
  board.Picture3[0] = banks::Get(theme[2].bank, theme[2].control, theme[2].index);
}

void SetIfInRange(const ThemeState& state, BallBoard& board, int first, int last) {
  if (state.ThemeNo < first || state.ThemeNo > last) return;
  if (auto theme = BallThemeTable(state.ThemeNo)) Put(board, *theme);
}

}  // namespace

std::optional<std::array<BankPicture, 3>> BallThemeTable(int theme) {
  for (const ThemeBlock& block : kBlocks) {
    if (theme < block.first || theme >= block.first + BlockSize(block.shape)) continue;
    // The place in the block, counted from 1. Theme 36 falls in the block that starts at 35, so r
    // = 2 and InnerHalves takes half 3: dswupic2, Image2, pictures 1..3.
    const int r = theme - block.first + 1;
    const std::string bank = block.bank;
    switch (block.shape) {
      case Shape::InnerHalves: return Half(bank, r + 1);
      case Shape::AllHalves: return Half(bank, r);
      case Shape::AllHalvesLast345:
        if (r == 36) return {{BankPicture{bank, "Image18", 3}, {bank, "Image18", 4}, {bank, "Image18", 5}}};
        return Half(bank, r);
      case Shape::InnerHalvesWrapped:
        // The last two places need their own cases: r + 1 would give half 37 for r = 36, which
        // means a nineteenth tile set.
        if (r == 35) return Half(bank, 35);
        if (r == 36) return Half(bank, 1);
        return Half(bank, r + 1);
      case Shape::Sevenths:
        // Theme 212 has r = 2 and takes picture 7 of Image4, Image5 and Image6.
        return {{BankPicture{bank, TileSet(3 * r - 2), 7}, {bank, TileSet(3 * r - 1), 7},
                 {bank, TileSet(3 * r), 7}}};
    }
  }
  return std::nullopt;
}

void SetBallTheme1To102(const ThemeState& theme, BallBoard& board) { SetIfInRange(theme, board, 1, 102); }
void SetBallTheme103To240(const ThemeState& theme, BallBoard& board) { SetIfInRange(theme, board, 103, 240); }
void SetBallTheme241To420(const ThemeState& theme, BallBoard& board) { SetIfInRange(theme, board, 241, 420); }
void SetBallTheme421To600(const ThemeState& theme, BallBoard& board) { SetIfInRange(theme, board, 421, 600); }

void SetBallTheme601To709(const ThemeState& theme, BallBoard& board) {
  if (theme.ThemeNo != 709) {
    SetIfInRange(theme, board, 601, 708);
    return;
  }
  // Three independent draws, each after its own reseed from the clock; the generator moves
  // on even when the clock has not.
  Random& random = *Env().random;
  for (Picture* slot : {&board.Picture1[0], &board.Picture2[0], &board.Picture3[0]}) {
    random.ReseedFromClock();
    *slot = banks::Get("PYGOpic", "Image1", random.Draw(146));
  }
}

void LookUpBallTheme(const ThemeState& theme, BallBoard& board) {
  SetBallTheme1To102(theme, board);
  SetBallTheme103To240(theme, board);
  SetBallTheme241To420(theme, board);
  SetBallTheme421To600(theme, board);
  SetBallTheme601To709(theme, board);
}

}  // namespace lt::balls
