#pragma once
#include <array>
#include <memory>

#include "link/Port.h"
#include "link/PortLock.h"
#include "link/PortMap.h"

namespace osd::link {

// The program's one serial port, on POSIX termios.
//
// Every rate is set as an arbitrary rate (termios2), so 345600 works where the
// driver can make it; the whole earlier termios2 record is restored on close.
// Exclusive use holds even against root: besides TIOCEXCL (which root may
// bypass) the device is flock()ed, and the lock file of other serial programs
// (PortLock) is taken. A port whose flock and lock file are free is ours even
// when a program that died left its TIOCEXCL mark; only root gets past a mark,
// so others are told plainly what left it. A pseudo-terminal is not marked:
// its far end would keep our mark alive after us. Modem-line calls that a
// pseudo-terminal refuses are ignored. While the port is open it is entered
// in the rescue table (PortRescue.h), so a signal handler can put it back;
// its waits end at once when the program is stopping (rescue::StopWaiting).
//
// Reads wait for the line, take what it has in one system call and keep the
// bytes beyond the count asked for, so a reply read byte by byte costs one
// wait and one read, not a read per byte. Those bytes belong to this opening
// only: OpenPort and ClosePort discard them.
class SerialLink : public Port {
 public:
  explicit SerialLink(PortResolver resolver, QStringList lockFolders = PortLock::SystemLockFolders());
  ~SerialLink() override;
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  bool OpenPort(const QString& name, int rate) override;
  OpenFailure LastOpenFailure() const override { return lastFailure_; }
  bool SetBaudRate(int rate) override;
  void ClosePort() override;
  int PortRead(uint8_t* buffer, int n) override;
  int PortWrite(const uint8_t* buffer, int n) override;
  bool IsOpen() const override { return fd_ >= 0; }
  bool LineLost() const override { return lineLost_; }
  int64_t NowMs() const override;

  static constexpr int kReadTimeoutMs = 100;

 private:
  struct Settings;
  bool Refuse(OpenFailure failure);
  OpenFailure ExplainExclusiveMark(const QString& device) const;
  bool ApplyWorking(bool waitForOutput);
  void ReleaseDevice();
  void CloseDevice();
  int TakeReadAhead(uint8_t* buffer, int n);
  void DiscardReadAhead();

  PortResolver resolver_;
  QStringList lockFolders_;
  PortLock lock_;
  int fd_ = -1;
  int rescueSlot_ = -1;
  std::unique_ptr<Settings> saved_;
  std::unique_ptr<Settings> working_;
  OpenFailure lastFailure_;
  bool lineLost_ = false;
  bool outputStuck_ = false;  // a write gave up with bytes not handed over

  // Bytes read from the line and not yet handed out: [readAheadBegin_, readAheadEnd_).
  std::array<uint8_t, 4096> readAhead_{};
  int readAheadBegin_ = 0;
  int readAheadEnd_ = 0;
};

// What a system error met while opening device means to the user. For a
// permission refusal it names the group that owns the device when joining
// that group would give access.
OpenFailure ExplainOpenError(int error, const QString& device);

}  // namespace osd::link
