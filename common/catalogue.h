#pragma once
// The catalogue of the thirty image banks: every picture the windows take at run time,
// by bank, control and index, with its size in pixels and its file format. The art tools
// draw from it, the bank loader reads from it, and the tests hold the files against it.
#include <string>
#include <string_view>
#include <vector>

namespace lt {

enum class PicFormat { Jpeg, Gif, Bmp, Cursor };

// A control with no index (a single picture control rather than a control array).
constexpr int kNoIndex = -1;

struct PictureSpec {
  std::string control;  // e.g. "Picture5", "Image3"
  int index = kNoIndex; // index within a control array, or kNoIndex
  int width = 0;
  int height = 0;
  PicFormat format = PicFormat::Jpeg;

  // File name inside the bank's folder: "Picture5.jpg", "Image3_4.gif", "Picture27.png".
  std::string FileName() const;
};

struct BankSpec {
  std::string name;
  bool tileSetShape = false;  // Image1..Image18, indexes 1..7
  std::vector<PictureSpec> pictures;

  const PictureSpec* Find(std::string_view control, int index) const;
};

// All thirty banks, in catalogue order.
const std::vector<BankSpec>& Catalogue();
const BankSpec* FindBank(std::string_view name);

// File extension of a format, without the dot: jpg, gif, bmp, png (cursors are stored as
// 32 x 32 PNG pictures with transparency).
const char* FormatExtension(PicFormat format);

// A window's own picture (its background and the design pictures of its controls), kept in
// assets/<window>/<name>.<ext>. "blocks" holds what the four falling-block windows share.
struct WindowPictureSpec {
  std::string window;
  std::string name;
  int width = 0;
  int height = 0;
  PicFormat format = PicFormat::Jpeg;
  std::string FileName() const;  // name + "." + extension
};
const std::vector<WindowPictureSpec>& WindowPictures();
const WindowPictureSpec* FindWindowPicture(std::string_view window, std::string_view name);

}  // namespace lt
