#pragma once
// Where the drawn pictures go: each one is checked against the catalogue (size, format)
// and saved in <assets>/<bank or window>/<file name>. The pictures of a folder can also be
// tiled into a contact sheet at twice their size, for looking them over.
#include <QImage>
#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace art {

class Output {
 public:
  Output(QString assets, QString sheets) : assets_(std::move(assets)), sheets_(std::move(sheets)) {}

  // A bank picture; index is lt::kNoIndex for a single control.
  void Bank(const std::string& bank, const std::string& control, int index, const QImage& img);
  void Bank(const std::string& bank, const std::string& control, const QImage& img);
  // A window's own picture.
  void Window(const std::string& window, const std::string& name, const QImage& img);

  // A window as the player sees it (background, buttons and sample captions laid on), for
  // looking over; written beside the contact sheets, and only when sheets are asked for.
  bool previews() const { return !sheets_.isEmpty(); }
  void Preview(const std::string& name, const QImage& img);

  void WriteSheets();
  // Lists, per folder, the catalogue's pictures that this run did not draw.
  void ReportUndrawn() const;
  int errors() const { return errors_; }
  int written() const { return written_; }

 private:
  void Save(const std::string& folder, const std::string& file, int w, int h, bool cursor, const QImage& img);

  QString assets_;
  QString sheets_;
  int errors_ = 0;
  int written_ = 0;
  std::map<std::string, std::vector<std::pair<std::string, QImage>>> drawn_;
  std::map<std::string, std::vector<std::string>> files_;
};

}  // namespace art
