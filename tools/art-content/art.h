#pragma once
// The content pictures, by module. Each returns a picture of exactly the asked size.
#include <QImage>

#include <string>

namespace art {

// tiles.cpp: tile t (1..7) of tile set s (1..18) of a tile-set bank, size x size pixels.
QImage TilePicture(const std::string& bank, int set, int kind, int size);

// drop.cpp: the ball pictures of the ball games and their boards.
QImage PygoBall(int index);                      // PYGOpic.Image1(index), 23 x 23
QImage EmptyCell(int index);                     // paopic.Picture32(index), 23 x 23
QImage DropPicture(const std::string& bank, const std::string& control, int index);  // 69 x 96
QImage BallWindowPicture(const std::string& window, const std::string& name, int w, int h);

// cards.cpp: the memory cards and the lettered strips.
QImage CardFace(int stage, int index);  // fjfjkjpic.Picture9..11 (stage 1..3), 120 x 95
QImage TitleStrip(int n);               // STApic.Image1 / Image2, 283 x 28

}  // namespace art
