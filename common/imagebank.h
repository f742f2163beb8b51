#pragma once
// The image banks: every picture that changes at run time, addressed by bank, control and
// index. A bank decodes all its pictures on its first use, on a few threads at once, and keeps
// them for the run; every call hands out the very same picture object.
#include <QString>
#include <initializer_list>
#include <string_view>

#include "common/catalogue.h"
#include "common/picture.h"

namespace lt::banks {

// The picture of bank.control(index), or of bank.control for a single control (kNoIndex).
// Loads the bank on its first use. Null for a picture the catalogue does not list.
Picture Get(std::string_view bank, std::string_view control, int index = kNoIndex);

// Loads a bank explicitly (the launcher loads STApic in its load).
void Load(std::string_view bank);
bool IsLoaded(std::string_view bank);

// How many pictures have been decoded since the program started (for tests).
int DecodedCount();

// Resource path of a bank picture: ":/assets/<bank>/<file>".
QString ResourcePath(std::string_view bank, const PictureSpec& spec);

}  // namespace lt::banks

namespace lt {

// A window's own picture (background, design pictures of its controls), decoded on first
// use and kept. Null for a picture WindowPictures() does not list.
Picture WindowPicture(std::string_view window, std::string_view name);

// Decodes at once, in parallel, what a window's load is about to take: all of the window's
// own pictures and the banks named, each one that is not decoded yet. The takes that follow
// hand out these very pictures and decode nothing; the banks count as loaded.
void PreparePictures(std::string_view window, std::initializer_list<std::string_view> banks);

// Starts the decodes of PreparePictures(window, banks) on a few pool threads and returns: the
// PreparePictures call with the same window and banks that follows takes these images (waiting
// for what is not done) instead of decoding them. It may be called before the application
// object exists, so that the first window's pictures decode while the application starts.
void PrefetchPictures(std::string_view window, std::initializer_list<std::string_view> banks);


}  // namespace lt
