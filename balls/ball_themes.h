#pragma once
// The ball-theme table of the Baffling game: theme numbers 1..708 name three pictures of
// the tile-set banks, and 709 draws three pictures of PYGOpic at random. A caller writes
// the theme number and calls the five routines in order; the one whose range holds the number puts
// the theme into the BallTheme of the board, and the caller applies it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "balls/ball_board.h"

namespace lt::balls {

// The program-wide theme state: the theme number ThemeNo, 0 until a caller writes it. The
// program holds one and hands it to the game that draws themes; a test builds its own.
struct ThemeState {
  std::int32_t ThemeNo = 0;
};

// A picture of a bank: bank.control(index).
struct BankPicture {
  std::string bank;
  std::string control;
  int index;
  bool operator==(const BankPicture&) const = default;
};

// The fixed themes 1..708; none for any other number (709 is drawn, not fixed).
std::optional<std::array<BankPicture, 3>> BallThemeTable(int theme);

// Each acts only when the theme number lies in its own range, and writes the BallTheme
// (Picture1(0), Picture2(0), Picture3(0)) of the given board.
void SetBallTheme1To102(const ThemeState& theme, BallBoard& board);
void SetBallTheme103To240(const ThemeState& theme, BallBoard& board);
void SetBallTheme241To420(const ThemeState& theme, BallBoard& board);
void SetBallTheme421To600(const ThemeState& theme, BallBoard& board);
void SetBallTheme601To709(const ThemeState& theme, BallBoard& board);

// The five routines in their fixed order: one lookup of the table for the theme number.
void LookUpBallTheme(const ThemeState& theme, BallBoard& board);

}  // namespace lt::balls
