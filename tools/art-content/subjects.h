#pragma once
// Subjects drawn in a 100 x 100 design box (set it with IntoBox): animal faces, fruit and
// space objects. The tile banks draw them small and the memory cards draw them large.
#include <QColor>
#include <QPainter>

#include <cstdint>

namespace art {

constexpr int kAnimalCount = 18;
constexpr int kAnimalVariants = 3;
// Animal a, colour variant v (0 = its natural colours).
void AnimalFace(QPainter& p, int animal, int variant);

constexpr int kFruitCount = 16;
void Fruit(QPainter& p, int fruit);

constexpr int kPlanetStyles = 6;
// A planet of style 0..5 in the colours a and b, centred at (50, 50) with radius r.
void Planet(QPainter& p, int style, const QColor& a, const QColor& b, double r,
            std::uint64_t seed);

constexpr int kSpaceThings = 16;
// Sixteen space subjects for the cards: six planets, then sun, moon, rocket, saucer, comet,
// star, alien, satellite, helmet and galaxy.
void SpaceThing(QPainter& p, int thing);

}  // namespace art
