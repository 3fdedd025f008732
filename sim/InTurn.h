#pragma once
#include <optional>

namespace osd::sim {

// Animation frames and banner paragraphs take turns the same way: the next
// of the first `count` items after `after` (-1: from the start) that is
// present, round the items in turn with `after` itself last; nothing when
// none is.
template <typename Present>
std::optional<int> NextInTurn(int count, int after, Present present) {
  for (int i = 1; i <= count; ++i) {
    const int k = ((after + i) % count + count) % count;
    if (present(k)) return k;
  }
  return std::nullopt;
}

}  // namespace osd::sim
