// ParseHexBytes on any text: what it accepts is two digits a byte.
#include <cstdint>
#include <cstdlib>

#include "text/HexText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto bytes = osd::text::ParseHexBytes(text);
  if (bytes && static_cast<qsizetype>(bytes->size()) * 2 != text.size()) std::abort();
  return 0;
}
