// GBK both ways on any bytes: the length counted is the length encoded.
#include <cstdint>
#include <cstdlib>

#include "text/TextBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      osd::text::GbkText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const auto bytes = osd::text::GbkBytes(text);
  const qsizetype length = osd::text::GbkLength(text);
  if (bytes ? length != bytes->size() : length != -1) std::abort();
  return 0;
}
