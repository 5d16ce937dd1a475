/*
 * Turns the sizes of lines into pixel offsets and back. Changing a size or count only empties the
 * cached offsets, and the next lookup sums them up again.
 */
#include "ui/grid_axis.h"

#include <algorithm>

namespace keron {

void GridAxis::SetCounts(int count, int fixed) {
  sizes_.resize(count, default_size_);
  fixed_ = std::min(fixed, count);
  offsets_.clear();
}

void GridAxis::SetDefaultSize(int size) {
  default_size_ = size;
  std::ranges::fill(sizes_, size);
  offsets_.clear();
}

void GridAxis::SetSize(int line, int size) {
  sizes_[line] = std::max(size, 0);
  offsets_.clear();
}

std::optional<int> GridAxis::LineAt(int position) const {
  const int offset = position < FixedExtent() ? position : position + scroll_;
  if (offset < 0 || offset >= TotalExtent()) return std::nullopt;
  return LineAtOffset(offset);
}

GridAxis::Range GridAxis::ScrolledLinesInView(int view_extent) const {
  if (view_extent <= FixedExtent()) return {};
  return {LineAtOffset(FixedExtent() + scroll_),
          std::min(LineAtOffset(view_extent - 1 + scroll_) + 1, count())};
}

int GridAxis::ScrollToReveal(int line, int view_extent) const {
  if (line < fixed_) return scroll_;
  const int least = Offset(line + 1) - view_extent;
  const int most = Offset(line) - FixedExtent();
  // With a fixed extent of 65, a view of 200 and a line from 195 to 260, a scroll of 0 becomes 60.
  // If the line is larger than the room for it, `most` wins and its start shows.
  return std::min(std::max(scroll_, least), most);
}

int GridAxis::Offset(int line) const {
  if (offsets_.empty()) {
    offsets_.push_back(0);
    for (const int size : sizes_) offsets_.push_back(offsets_.back() + size + 1);
  }
  return offsets_[line];
}

int GridAxis::LineAtOffset(int offset) const {
  if (offset >= TotalExtent()) return count();
  return static_cast<int>(std::ranges::upper_bound(offsets_, offset) - offsets_.begin()) - 1;
}

}  // namespace keron
