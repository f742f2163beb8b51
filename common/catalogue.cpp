/*
 * Holds fixed tables of picture sizes and formats, one grouped by bank and one by window, and
 * looks entries up by exact name. Each table is built on the first call that needs it and stays
 * constant afterwards, so the pointers the lookups return into them last for the run. Banks are
 * filled by small helpers that add runs of like pictures, after which single entries that differ
 * are corrected in place. File names are derived from an entry's name, index and format.
 */
#include "common/catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace lt {

namespace {

// One-letter tags keep the table rows short; J is the default format of the helpers below.
constexpr PicFormat J = PicFormat::Jpeg;
constexpr PicFormat G = PicFormat::Gif;
constexpr PicFormat B = PicFormat::Bmp;
constexpr PicFormat C = PicFormat::Cursor;

void AddSingle(BankSpec& bank, const std::string& control, int w, int h, PicFormat f = J) {
  bank.pictures.push_back({control, kNoIndex, w, h, f});
}

// Adds one unindexed picture per number, with the number as part of the name: prefix "Picture" and
// number 3 give "Picture3".
void AddSingles(BankSpec& bank, std::initializer_list<int> numbers, const char* prefix, int w,
                int h, PicFormat f = J) {
  for (int n : numbers) AddSingle(bank, prefix + std::to_string(n), w, h, f);
}

// Both ends are included, so 0 to 19 adds twenty entries that share one name and differ by index.
void AddArray(BankSpec& bank, const std::string& control, int first, int last, int w, int h,
              PicFormat f = J) {
  for (int i = first; i <= last; ++i) bank.pictures.push_back({control, i, w, h, f});
}

// Finds an entry already added, so that it can be corrected. The pointer goes stale once the
// bank's vector reallocates, so use it before adding more pictures. Callers dereference the result
// unchecked: the entry they name must exist.
PictureSpec* FindMutable(BankSpec& bank, std::string_view control, int index) {
  for (auto& p : bank.pictures)
    if (p.control == control && p.index == index) return &p;
  return nullptr;
}

// The shared shape: Image1 to Image18, each with indices 1 to 7, which makes 126 tiles of 23 by
// 23, plus an optional cursor. The flag set to true here is false in the banks assembled by hand
// further down.
BankSpec TileSetBank(const std::string& name, bool withCursor) {
  BankSpec bank{name, true, {}};
  bank.pictures.reserve(18 * 7 + 1);
  for (int set = 1; set <= 18; ++set) AddArray(bank, "Image" + std::to_string(set), 1, 7, 23, 23);
  if (withCursor) AddSingle(bank, "Picture27", 32, 32, C);
  return bank;
}

std::vector<BankSpec> BuildCatalogue() {
  std::vector<BankSpec> banks;
  // Nineteen tile-set banks and eleven others; the figure only saves reallocations and does not
  // limit the table.
  banks.reserve(30);
  // The nineteen banks of the tile-set shape.
  banks.push_back(TileSetBank("bjgspic", false));
  banks.push_back(TileSetBank("dmnkPIC", false));
  banks.push_back(TileSetBank("DMZIPIC", false));
  for (const char* name : {"JMVUPIC", "UVGOPIC", "jctspic", "KPispic", "DSWU1PIC", "dswupic2",
                           "DSWU3PIC", "DSWU4PIC"})
    banks.push_back(TileSetBank(name, true));
  for (const char* name : {"DMNKNEWpic", "KATSPIC", "uvjyPIC", "Wfjmjwpic", "formC"})
    banks.push_back(TileSetBank(name, false));

  BankSpec picform1 = TileSetBank("PICform1", false);
  // Each pair is a set and an index within it: {1, 3} is Image1 at index 3, stored as a GIF while
  // its neighbours stay JPEG.
  const std::pair<int, int> gifs[] = {{1, 3}, {1, 6}, {2, 4},  {2, 5},  {3, 1},  {4, 2},
                                      {4, 3}, {4, 4}, {4, 5},  {4, 6},  {4, 7},  {5, 6},
                                      {9, 2}, {9, 5}, {9, 6},  {9, 7},  {10, 1}, {10, 3},
                                      {10, 5}, {10, 7}, {12, 1}, {12, 2}, {12, 3}, {12, 4}};
  for (auto [set, i] : gifs) FindMutable(picform1, "Image" + std::to_string(set), i)->format = G;
  // This tile is smaller than the rest of its set; its format was already changed by the loop
  // above, so only the size is set here.
  PictureSpec* small = FindMutable(picform1, "Image4", 5);
  small->width = small->height = 19;
  FindMutable(picform1, "Image17", 1)->format = B;
  banks.push_back(std::move(picform1));

  BankSpec form2 = TileSetBank("Form2", false);
  FindMutable(form2, "Image11", 1)->format = B;
  AddSingles(form2, {3, 4, 7, 8, 11, 12, 13, 14}, "Picture", 105, 36);
  AddSingles(form2, {15, 16}, "Picture", 210, 36);
  // Added by hand after the buttons, which is why the bank was built with the cursor switched off;
  // doing both would list it twice.
  AddSingle(form2, "Picture27", 32, 32, C);
  banks.push_back(std::move(form2));

  banks.push_back(TileSetBank("XITSTUBCpic", false));

  // The other eleven banks.
  BankSpec sta{"STApic", false, {}};
  AddSingles(sta, {1, 2, 9, 10}, "Picture", 32, 32);
  AddSingles(sta, {3, 4, 5}, "Picture", 270, 50);
  AddSingles(sta, {6, 7, 8, 11, 12, 13, 14, 15, 18, 19, 20, 21, 24, 25}, "Picture", 312, 38);
  // Image1 and Picture1 are different names, so the numbers may repeat within a bank.
  AddSingles(sta, {1, 2}, "Image", 283, 28, G);
  banks.push_back(std::move(sta));

  BankSpec help{"HELPPIC", false, {}};
  AddSingles(help, {1, 2, 7, 8, 9, 10}, "Picture", 167, 45);
  banks.push_back(std::move(help));

  BankSpec bcvp{"bcvppic", false, {}};
  AddSingles(bcvp, {1, 2, 3, 4, 5, 6, 7, 8}, "Picture", 68, 28);
  AddSingles(bcvp, {9, 10}, "Picture", 142, 28);
  banks.push_back(std::move(bcvp));

  BankSpec inte{"intePIC", false, {}};
  AddSingles(inte, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Picture", 200, 44);
  banks.push_back(std::move(inte));

  BankSpec pao{"paopic", false, {}};
  AddSingles(pao, {1, 2, 3, 4, 33, 34}, "Picture", 110, 32);
  AddSingles(pao, {5, 6}, "Picture", 33, 21);
  AddSingles(pao, {7, 8, 9, 10}, "Picture", 65, 19);
  AddSingles(pao, {11, 12}, "Picture", 20, 20);
  AddSingles(pao, {13, 14}, "Picture", 75, 31);
  // 27 and 32 are left out of this run because they follow separately, one as a cursor and the
  // other as an indexed array.
  AddSingles(pao, {15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31}, "Picture", 288, 56);
  AddSingle(pao, "Picture27", 32, 32, C);
  AddArray(pao, "Picture32", 0, 19, 23, 23);
  AddSingles(pao, {35, 36}, "Picture", 577, 388);
  AddSingles(pao, {37, 38}, "Picture", 114, 23);
  AddSingles(pao, {39, 40}, "Picture", 42, 26);
  AddSingles(pao, {1, 2, 3, 4}, "Image", 40, 15);
  banks.push_back(std::move(pao));

  BankSpec pp2{"pp2pic", false, {}};
  AddArray(pp2, "Picture1", 0, 55, 69, 96);
  FindMutable(pp2, "Picture1", 36)->format = G;
  AddArray(pp2, "Picture2", 0, 3, 69, 96);
  AddSingle(pp2, "Picture3", 69, 96);
  banks.push_back(std::move(pp2));

  BankSpec pa{"PAOPAO2PICA", false, {}};
  // Last indices, not counts: the 10 for Picture1 means indices 0 to 10, eleven pictures. The
  // position in the list is the picture number less one.
  const int lasts[] = {10, 8, 21, 8, 17, 8, 33, 4};
  for (int n = 1; n <= 8; ++n) AddArray(pa, "Picture" + std::to_string(n), 0, lasts[n - 1], 69, 96);
  banks.push_back(std::move(pa));

  BankSpec pb{"PAOPAO2picb", false, {}};
  AddArray(pb, "Picture1", 0, 56, 69, 96);
  AddArray(pb, "Picture2", 0, 51, 69, 96, G);
  banks.push_back(std::move(pb));

  BankSpec p3{"paopao3PIC", false, {}};
  AddArray(p3, "Picture1", 0, 12, 69, 96);
  AddArray(p3, "Picture2", 0, 12, 69, 96);
  banks.push_back(std::move(p3));

  BankSpec pygo{"PYGOpic", false, {}};
  AddArray(pygo, "Image1", 0, 153, 23, 23);
  // Indices into the array just added, which starts at 0; the first of them becomes
  // Image1_126.gif.
  for (int i : {126, 127, 128, 129, 130, 131, 138, 139}) FindMutable(pygo, "Image1", i)->format = G;
  banks.push_back(std::move(pygo));

  BankSpec fj{"fjfjkjpic", false, {}};
  AddSingles(fj, {1, 2, 3, 4}, "Picture", 168, 79);
  AddSingles(fj, {5, 6, 7, 8}, "Picture", 153, 54);
  // Three arrays of sixteen pictures each, 48 in all.
  for (int n : {9, 10, 11}) AddArray(fj, "Picture" + std::to_string(n), 0, 15, 120, 95);
  AddSingle(fj, "Picture27", 32, 32, C);
  banks.push_back(std::move(fj));
  return banks;
}

// Each row is window, name, width, height and format. Names such as "background" recur, so only
// window and name together identify a row; keep that pair unique, as a lookup stops at the first
// match.
std::vector<WindowPictureSpec> BuildWindowPictures() {
  return {
      // The launcher.
      {"start", "background", 800, 540, J},
      {"start", "Picture2", 385, 369, J},   // menu panel headed GAME SELECT
      {"start", "Picture15", 17, 17, J},    // panel close button, released
      {"start", "Picture16", 17, 17, J},    // panel close button, pressed
      {"start", "Picture11", 32, 32, C},    // cursor of the help and exit buttons
      {"start", "Label14", 32, 32, C},      // cursor of the main button and the menu entries
      // The help window.
      {"HELP", "background", 640, 480, J},
      {"HELP", "Picture27", 32, 32, C},
      // The falling-block windows: their backgrounds, and what the four share.
      {"Form1", "background", 737, 519, J},
      {"integrate", "background", 567, 526, J},
      {"animal", "background", 437, 526, J},
      {"BCVP", "background", 437, 526, J},
      {"blocks", "Picture11", 32, 32, C},   // button cursor, hot spot (5, 0)
      {"blocks", "Image2", 23, 23, J},      // black erase tile
      // The first ball window.
      {"paopao", "background", 636, 537, J},
      {"paopao", "Picture35", 577, 388, J}, // tile panel
      {"paopao", "ring30", 23, 23, J},      // design pictures of the result overlay's rings
      {"paopao", "ring31", 23, 23, J},
      {"paopao", "ring32", 23, 23, J},
      {"paopao", "preview1", 23, 23, J},    // design pictures of the theme previews
      {"paopao", "preview2", 23, 23, J},
      {"paopao", "preview3", 23, 23, J},
      // The second ball window.
      {"PAOpao2", "Picture6", 990, 653, J}, // board frame
      {"PAOpao2", "Picture4", 1004, 26, J}, // button bar
      {"PAOpao2", "Picture9", 338, 539, J}, // theme panel
      {"PAOpao2", "ball1", 69, 96, J},      // design pictures of the three ball kinds
      {"PAOpao2", "ball2", 69, 96, J},
      {"PAOpao2", "ball3", 69, 96, J},
      // The memory game.
      {"fjfjkj", "background", 965, 578, J},
      {"fjfjkj", "Picture1", 120, 95, J},   // card back
      {"fjfjkj", "Picture6", 413, 38, J},   // time bar
      {"fjfjkj", "Picture7", 480, 190, J},  // time-up panel
      {"fjfjkj", "Picture10", 480, 190, J}, // level-complete picture
      {"fjfjkj", "Image1", 28, 28, J},      // reveal help
      {"fjfjkj", "Image2", 28, 28, J},      // time help
  };
}

}  // namespace

// Gives the extension without its dot. Cursors are kept as PNG files, so they have no extension of
// their own.
const char* FormatExtension(PicFormat format) {
  switch (format) {
    case PicFormat::Jpeg: return "jpg";
    case PicFormat::Gif: return "gif";
    case PicFormat::Bmp: return "bmp";
    case PicFormat::Cursor: return "png";
  }
  // Reached only by a value outside the enumerators; without a default label the compiler can
  // still warn when a new format is not handled.
  return "jpg";
}

// The index is written only for array members: Image3 at index 1 as a GIF gives "Image3_1.gif",
// while the unindexed cursor Picture27 gives "Picture27.png".
std::string PictureSpec::FileName() const {
  std::string base = control;
  if (index != kNoIndex) base += "_" + std::to_string(index);
  return base + "." + FormatExtension(format);
}

// Name and index must both match, so an unindexed picture is found only with kNoIndex. The result
// is null when nothing matches, and otherwise points into this bank and lasts as long as its
// picture list is unchanged.
const PictureSpec* BankSpec::Find(std::string_view control_name, int idx) const {
  for (const auto& p : pictures)
    if (p.control == control_name && p.index == idx) return &p;
  return nullptr;
}

// Initialisation of the local static is thread-safe, so concurrent first calls build the table
// once.
const std::vector<BankSpec>& Catalogue() {
  static const std::vector<BankSpec> banks = BuildCatalogue();
  return banks;
}

// The comparison is case-sensitive and bank names mix cases freely, so the spelling must be exact:
// "bjgspic" is found, "BJGSPIC" gives null.
const BankSpec* FindBank(std::string_view name) {
  const auto& banks = Catalogue();
  auto it = std::find_if(banks.begin(), banks.end(), [&](const BankSpec& b) { return b.name == name; });
  return it == banks.end() ? nullptr : &*it;
}

// The window is not part of the name, so several windows yield "background.jpg"; a caller has to
// keep them apart by window.
std::string WindowPictureSpec::FileName() const { return name + "." + FormatExtension(format); }

const std::vector<WindowPictureSpec>& WindowPictures() {
  static const std::vector<WindowPictureSpec> pictures = BuildWindowPictures();
  return pictures;
}

// Null when the window has no picture of that name. Pictures the falling-block windows share are
// listed under "blocks", and asking for them under one of those windows finds nothing.
const WindowPictureSpec* FindWindowPicture(std::string_view window, std::string_view name) {
  for (const auto& p : WindowPictures())
    if (p.window == window && p.name == name) return &p;
  return nullptr;
}

}  // namespace lt
