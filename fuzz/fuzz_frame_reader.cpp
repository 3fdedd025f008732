// ReadFrame over a peer that sends the input, then either falls silent or
// sends it again for ever (first byte odd). A frame read is well formed, and
// an endless peer is given up within the noise bound.
#include <cstdint>
#include <cstdlib>

#include "link/Frame.h"
#include "link/FrameBuffer.h"

namespace {

class PeerPort : public osd::link::Port {
 public:
  PeerPort(const uint8_t* data, size_t size, bool endless) : data_(data), size_(size), endless_(endless) {}
  bool OpenPort(const QString&, int) override { return true; }
  bool SetBaudRate(int) override { return true; }
  void ClosePort() override {}
  int PortRead(uint8_t* buffer, int n) override {
    int got = 0;
    while (got < n && (next_ < size_ || (endless_ && size_ > 0))) {
      buffer[got++] = data_[next_++ % size_];
      ++clockMs_;  // a byte's time on a fast line
      ++bytesRead;
    }
    if (got == 0) clockMs_ += 100;
    return got;
  }
  int PortWrite(const uint8_t*, int n) override { return n; }
  bool IsOpen() const override { return true; }
  int64_t NowMs() const override { return clockMs_; }
  int64_t bytesRead = 0;

 private:
  const uint8_t* data_;
  size_t size_;
  bool endless_;
  size_t next_ = 0;
  int64_t clockMs_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* buffer = new osd::link::FrameBuffer;
  const bool endless = size > 0 && (data[0] & 1);
  PeerPort peer(data, size, endless);
  const int length = osd::link::ReadFrame(peer, buffer->data(), 1000, 500);
  if (length > 0) {
    const uint8_t* f = buffer->data();
    uint8_t sum = 0;
    for (int i = 2; i < length - 1; ++i) sum = static_cast<uint8_t>(sum + f[i]);
    if (f[0] != 0x55 || f[1] != 0xAA || f[2] > 0x0F || length != f[3] + 5 || f[length - 1] != sum) std::abort();
  }
  if (endless && peer.bytesRead > 1000 + osd::link::frame::kNoiseBoundMs + 300) std::abort();
  return 0;
}
