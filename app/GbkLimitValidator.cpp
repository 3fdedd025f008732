/*
 * Judges the whole text by its GBK length at each change and never answers Intermediate, so typing
 * cannot pass through an unencodable state.
 */
#include "app/GbkLimitValidator.h"

#include "text/TextBytes.h"

namespace osd::app {

GbkLimitValidator::GbkLimitValidator(int byteLimit, QObject* parent) : QValidator(parent), byteLimit_(byteLimit) {}

QValidator::State GbkLimitValidator::validate(QString& input, int&) const {
  const qsizetype bytes = text::GbkLength(input);
  if (bytes < 0) return Invalid;
  // With limit 4, two Chinese characters fit and a third is refused.
  if (byteLimit_ >= 0 && bytes > byteLimit_) return Invalid;
  return Acceptable;
}

}  // namespace osd::app
