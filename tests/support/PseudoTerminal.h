#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// A pseudo-terminal pair for tests that need a real serial device: the test
// plays the far end on the master while the code under test opens the slave
// by its path.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return master_ >= 0; }
  const QString& slavePath() const { return slavePath_; }

  void Write(const std::vector<uint8_t>& bytes);
  // Closes the master, as an unplugged adapter or a killed far end would.
  void HangUp();
  // Whatever arrives within timeoutMs (stops early once count bytes came).
  std::vector<uint8_t> Read(int count, int timeoutMs);
  // The slave's line rate as the master sees it (custom rates included).
  int SlaveRate() const;
  // The slave's full settings, for comparing before and after.
  std::vector<uint8_t> SlaveSettings() const;

 private:
  int master_ = -1;
  QString slavePath_;
};

// The full settings of a terminal device, read by opening it (empty when it
// does not open), for comparing before and after a program used it.
std::vector<uint8_t> LineSettings(const QString& device);
