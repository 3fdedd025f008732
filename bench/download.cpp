// Times the write phase of an external font library download against the
// simulator with real line timing, beside a minimal client that makes the
// same exchanges with the same simulator (write the block frame, read the
// 6-byte reply, nothing else) and beside the wire limit: every write frame and
// its reply at 10 bits a byte. The tool runs twice: on its serial link as the
// command line has it, and as the window has it, with the screen layout's
// chip preview taking every byte written. Also the system calls and the CPU
// time of each side's thread per exchange.
//
//   build/bench/bench_download [library bytes (65536)] [runs (5)]
//
// Each run starts a fresh simulator for each side, the two sides alternating
// which goes first; both erase the memory first, outside the timing.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <time.h>

#include <QGuiApplication>
#include <cstdlib>
#include <functional>

#include "Figures.h"
#include "FontDownloadRun.h"
#include "SyscallCounter.h"
#include "app/ChipPreview.h"
#include "app/PreviewedPort.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"
#include "memory/MemoryFrames.h"
#include "sim/SimulatorHost.h"

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

using namespace osd;
using bench::Clock;
using bench::kCapacityCode;
using bench::kEraseScale;
using bench::Ms;

namespace {

constexpr double kGoal = 1.01;
constexpr int kBitsPerByte = 10;
constexpr int kReplyBytes = link::kAcknowledgementLength;
constexpr int kWriteHead = 4;  // selector and 24-bit address
constexpr int kReplyWaitMs = 5000;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What one side spent on the write phase.
struct Phase {
  Clock::time_point started, ended;
  double cpuAtStart = 0, cpuAtEnd = 0;
  int64_t callsAtStart = 0, callsAtEnd = 0;

  void Start(const SyscallCounter& calls) {
    callsAtStart = calls.Count();
    cpuAtStart = ThreadCpuMs();
    started = Clock::now();
  }
  void End(const SyscallCounter& calls) {
    ended = Clock::now();
    cpuAtEnd = ThreadCpuMs();
    callsAtEnd = calls.Count();
  }
};

int Exchanges(int64_t length) {
  return static_cast<int>((length + memory::kExternalBlock - 1) / memory::kExternalBlock);
}

sim::SimulatorOptions ChipAt(int rate) {
  sim::SimulatorOptions options;
  options.chip.probeRate = rate;
  options.chip.capacityCode = kCapacityCode;
  options.chip.eraseScale = kEraseScale;
  options.lineTiming = true;
  return options;
}

// The write phase starts and ends with the record lines the download writes
// around it.
class PhaseSinks : public command::StatusSink, public command::LogSink {
 public:
  PhaseSinks(Phase& phase, const SyscallCounter& calls) : phase_(phase), calls_(calls) {}
  void ShowStatus(const QString& text) override { status = text; }
  void LogBytes(const QString& prefix, int, const uint8_t*) override {
    if (prefix == QStringLiteral("正在写入存储器...")) phase_.Start(calls_);
    if (prefix == QStringLiteral("写入存储器成功")) phase_.End(calls_);
  }
  QString status;

 private:
  Phase& phase_;
  const SyscallCounter& calls_;
};

// previewed: through the window's port, which gives the chip preview every
// byte written.
bool ToolRun(const QString& libraryPath, int rate, Phase& phase, bool previewed) {
  sim::SimulatorHost chip(ChipAt(rate));
  if (!chip.ok()) return false;
  link::SerialLink serial([&chip](const QString&) { return chip.devicePath(); });
  app::ChipPreview preview;
  app::PreviewedPort windowPort(serial, preview);
  link::Port& port = previewed ? static_cast<link::Port&>(windowPort) : serial;
  auto frames = std::make_unique<link::FrameBuffer>();
  SyscallCounter calls;
  PhaseSinks sinks(phase, calls);
  QuietDesktop desktop;
  command::Bench bench{port, *frames, sinks, sinks, desktop, QStringLiteral("COM1"), rate};
  memory::DownloadExternalFont(bench, {.memoryCapacity = kCapacityCode, .path = libraryPath});
  if (!sinks.status.startsWith(QStringLiteral("字库下载命令成功"))) {
    std::fprintf(stderr, "tool download failed: %s\n", qPrintable(sinks.status));
    return false;
  }
  return true;
}

// The minimal client: the simulator's line, raw at rate, one frame out and
// its reply in at a time.
class RawClient {
 public:
  RawClient(const QString& device, int rate) {
    fd_ = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct termios2 tio {};
    tio.c_cflag = CS8 | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = tio.c_ospeed = static_cast<speed_t>(rate);
    if (fd_ >= 0 && ::ioctl(fd_, TCSETS2, &tio) != 0) Close();
  }
  ~RawClient() { Close(); }
  bool ok() const { return fd_ >= 0; }

  // Sends code and payload as a frame and reads the 6-byte reply; true when
  // the chip took it.
  bool Exchange(uint8_t code, std::span<const uint8_t> payload) {
    uint8_t frame[link::frame::kOverhead + memory::kMaxWriteData + kWriteHead];
    const int length = link::BuildFrame(frame, code, payload);
    uint8_t sum = 0;
    for (int i = 2; i < length - 1; ++i) sum = static_cast<uint8_t>(sum + frame[i]);
    frame[length - 1] = sum;
    if (::write(fd_, frame, length) != length) return false;
    uint8_t reply[kReplyBytes];
    int got = 0;
    while (got < kReplyBytes) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, kReplyWaitMs) <= 0) return false;
      const ssize_t r = ::read(fd_, reply + got, kReplyBytes - got);
      if (r <= 0) return false;
      got += static_cast<int>(r);
    }
    return reply[4] == 1;
  }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

bool RawRun(const QByteArray& library, int rate, Phase& phase) {
  sim::SimulatorHost chip(ChipAt(rate));
  if (!chip.ok()) return false;
  RawClient client(chip.devicePath(), rate);
  const uint8_t erase[] = {static_cast<uint8_t>(memory::MemorySelector::ExternalWhole), 0, 0, 0};
  if (!client.ok() || !client.Exchange(link::kEraseMemory, erase)) return false;
  SyscallCounter calls;
  uint8_t payload[kWriteHead + memory::kMaxWriteData];
  payload[0] = static_cast<uint8_t>(memory::MemorySelector::ExternalWrite);
  phase.Start(calls);
  for (int64_t offset = 0; offset < library.size(); offset += memory::kExternalBlock) {
    const int n = static_cast<int>(std::min<int64_t>(memory::kExternalBlock, library.size() - offset));
    payload[1] = static_cast<uint8_t>(offset >> 16);
    payload[2] = static_cast<uint8_t>(offset >> 8);
    payload[3] = static_cast<uint8_t>(offset);
    std::copy_n(library.constData() + offset, n, payload + kWriteHead);
    if (!client.Exchange(link::kWriteMemory, {payload, static_cast<size_t>(kWriteHead + n)})) {
      std::fprintf(stderr, "raw client: block at %lld refused\n", static_cast<long long>(offset));
      return false;
    }
  }
  phase.End(calls);
  return true;
}

// Every write frame and its reply on the wire, in milliseconds.
double WireLimitMs(int64_t length, int rate) {
  int64_t bytes = 0;
  for (int64_t offset = 0; offset < length; offset += memory::kExternalBlock) {
    const int64_t n = std::min<int64_t>(memory::kExternalBlock, length - offset);
    bytes += link::frame::kOverhead + kWriteHead + n + kReplyBytes;
  }
  return bytes * kBitsPerByte * 1000.0 / rate;
}

struct Side {
  std::vector<double> ms, cpuPerExchangeUs, callsPerExchange;
  void Add(const Phase& p, int exchanges) {
    ms.push_back(Ms(p.ended - p.started));
    cpuPerExchangeUs.push_back((p.cpuAtEnd - p.cpuAtStart) * 1000.0 / exchanges);
    callsPerExchange.push_back(static_cast<double>(p.callsAtEnd - p.callsAtStart) / exchanges);
  }
  void Print(const char* who, const char* calls) const {
    std::printf(" %s:\n", who);
    PrintSpread("write phase", SpreadOf(ms), "ms");
    PrintSpread("thread CPU per exchange", SpreadOf(cpuPerExchangeUs), "us");
    PrintSpread(calls, SpreadOf(callsPerExchange), "");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int64_t length = argc > 1 ? std::atoll(argv[1]) : 65536;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  QTemporaryDir dir;
  const QString path = bench::WriteLibrary(dir, length);
  if (path.isEmpty()) return 2;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QByteArray library = file.readAll();

  const int exchanges = Exchanges(length);
  const char* calls = SyscallCounter().what();
  std::printf("external font library of %lld bytes: %d write exchanges, %d runs of each side\n",
              static_cast<long long>(length), exchanges, runs);
  std::vector<std::pair<int, double>> toolOverRaw, previewedOverRaw, toolOverWire;
  for (const int rate : {115200, 460800}) {
    Side tool, previewed, raw;
    std::vector<double> ratios;
    for (int r = 0; r < runs; ++r) {
      Phase t, p, w;
      // Each side goes first in turn.
      const std::function<bool()> sides[] = {[&] { return ToolRun(path, rate, t, false); },
                                             [&] { return ToolRun(path, rate, p, true); },
                                             [&] { return RawRun(library, rate, w); }};
      for (int k = 0; k < 3; ++k)
        if (!sides[(r + k) % 3]()) return 1;
      tool.Add(t, exchanges);
      previewed.Add(p, exchanges);
      raw.Add(w, exchanges);
      ratios.push_back(tool.ms.back() / raw.ms.back());
    }
    const double wire = WireLimitMs(length, rate);
    std::printf("%d baud (wire limit %.1f ms):\n", rate, wire);
    tool.Print("tool", calls);
    previewed.Print("tool with the chip preview", calls);
    raw.Print("minimal client", calls);
    PrintSpread("tool / minimal client, each pair", SpreadOf(ratios), "");
    toolOverRaw.push_back({rate, SpreadOf(tool.ms).median / SpreadOf(raw.ms).median});
    previewedOverRaw.push_back({rate, SpreadOf(previewed.ms).median / SpreadOf(raw.ms).median});
    toolOverWire.push_back({rate, SpreadOf(tool.ms).median / wire});
  }
  for (const auto& [rate, ratio] : toolOverWire) std::printf("download_%d_wire: %.3f (no goal)\n", rate, ratio);
  const auto goals = [](const std::vector<std::pair<int, double>>& figures, const char* suffix) {
    for (const auto& [rate, ratio] : figures) {
      const std::string name = "download_" + std::to_string(rate) + suffix;
      PrintGoal(name.c_str(), ratio, kGoal);
    }
  };
  goals(toolOverRaw, "");
  goals(previewedOverRaw, "_preview");
  return 0;
}
