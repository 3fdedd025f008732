#pragma once
#include <QElapsedTimer>
#include <QThread>
#include <functional>

// Looks at condition every 10 ms until it holds (true) or timeoutMs pass
// (false), for what another process or thread does in its own time.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.hasExpired(timeoutMs)) return false;
    QThread::msleep(10);
  }
  return true;
}
