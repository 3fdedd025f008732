// IntegerText on any text: a value it accepts reads back the same.
#include <cstdint>
#include <cstdlib>

#include "text/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto value = osd::text::IntegerText(text);
  if (value && osd::text::IntegerText(QString::number(*value)) != value) std::abort();
  return 0;
}
