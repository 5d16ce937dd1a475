// The geometry of a grid in one direction: its columns, or its rows.
#pragma once

#include <optional>
#include <vector>

namespace keron {

// "Line" is a column or a row. Every line is followed by a rule one pixel thick, which its size
// does not count. Positions are in the pixels of the view.
class GridAxis {
 public:
  struct Range {
    int first = 0;
    int end = 0;  // One past the last.
  };

  explicit GridAxis(int default_size) : default_size_(default_size) {}

  int count() const { return static_cast<int>(sizes_.size()); }
  int fixed() const { return fixed_; }
  int default_size() const { return default_size_; }

  // Lines that remain keep their sizes.
  void SetCounts(int count, int fixed);
  // Gives every line that size.
  void SetDefaultSize(int size);
  void SetSize(int line, int size);
  int Size(int line) const { return sizes_[line]; }

  // How far the lines that are not fixed have been scrolled.
  void SetScroll(int pixels) { scroll_ = pixels; }

  int Start(int line) const { return Offset(line) - (line < fixed_ ? 0 : scroll_); }
  int FixedExtent() const { return Offset(fixed_); }
  int TotalExtent() const { return Offset(count()); }

  std::optional<int> LineAt(int position) const;
  // The lines that are not fixed and show, wholly or in part, in a view of that extent.
  Range ScrolledLinesInView(int view_extent) const;
  // The scroll nearest to the present one at which the line shows.
  int ScrollToReveal(int line, int view_extent) const;

 private:
  int Offset(int line) const;
  int LineAtOffset(int offset) const;

  int default_size_;
  int fixed_ = 0;
  int scroll_ = 0;
  std::vector<int> sizes_;
  mutable std::vector<int> offsets_;  // Of each line and of the end; empty when out of date.
};

}  // namespace keron
