#pragma once
#include <QValidator>

namespace osd::app {

// Edit limits are counted in GBK bytes, the way the text goes to the chip, so
// a Chinese character takes two. Characters GBK cannot encode are refused as
// they are typed rather than sent wrong later. A limit below 0 means no limit.
class GbkLimitValidator : public QValidator {
 public:
  explicit GbkLimitValidator(int byteLimit, QObject* parent = nullptr);

  int byteLimit() const { return byteLimit_; }
  State validate(QString& input, int& pos) const override;

 private:
  int byteLimit_;
};

}  // namespace osd::app
