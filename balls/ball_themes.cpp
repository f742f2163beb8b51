#include "balls/ball_themes.h"

#include "common/imagebank.h"
#include "common/services.h"

namespace lt::balls {

namespace {

enum class Shape { InnerHalves, AllHalves, AllHalvesLast345, InnerHalvesWrapped, Sevenths };

struct ThemeBlock {
  int first;
  const char* bank;
  Shape shape;
};

constexpr ThemeBlock kBlocks[] = {
    {1, "DSWU1PIC", Shape::InnerHalves},          {35, "dswupic2", Shape::InnerHalves},
    {69, "DSWU4PIC", Shape::InnerHalves},         {103, "DSWU3PIC", Shape::InnerHalves},
    {137, "Form2", Shape::InnerHalves},           {171, "formC", Shape::InnerHalves},
    {205, "dswupic2", Shape::Sevenths},           {211, "DSWU4PIC", Shape::Sevenths},
    {217, "DSWU3PIC", Shape::Sevenths},           {223, "DSWU1PIC", Shape::Sevenths},
    {229, "Form2", Shape::Sevenths},              {235, "Form2", Shape::Sevenths},
    {241, "UVGOPIC", Shape::InnerHalvesWrapped},  {277, "PICform1", Shape::AllHalvesLast345},
    {313, "KPispic", Shape::AllHalvesLast345},    {349, "JMVUPIC", Shape::AllHalvesLast345},
    {385, "jctspic", Shape::AllHalves},           {421, "DMZIPIC", Shape::InnerHalvesWrapped},
    {457, "dmnkPIC", Shape::AllHalves},           {493, "bjgspic", Shape::AllHalves},
    {529, "DMNKNEWpic", Shape::AllHalvesLast345}, {565, "KATSPIC", Shape::AllHalves},
    {601, "uvjyPIC", Shape::AllHalvesLast345},    {637, "uvjyPIC", Shape::AllHalves},
    {673, "Wfjmjwpic", Shape::AllHalves},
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
    const int r = theme - block.first + 1;
    const std::string bank = block.bank;
    switch (block.shape) {
      case Shape::InnerHalves: return Half(bank, r + 1);
      case Shape::AllHalves: return Half(bank, r);
      case Shape::AllHalvesLast345:
        if (r == 36) return {{BankPicture{bank, "Image18", 3}, {bank, "Image18", 4}, {bank, "Image18", 5}}};
        return Half(bank, r);
      case Shape::InnerHalvesWrapped:
        if (r == 35) return Half(bank, 35);
        if (r == 36) return Half(bank, 1);
        return Half(bank, r + 1);
      case Shape::Sevenths:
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
