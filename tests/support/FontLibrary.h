#pragma once
#include <QByteArray>

// The bytes of a font library file of length bytes: a head the downloads
// accept ("\x18OSD") and a pattern that differs from block to block, so a
// misplaced or lost block shows.
inline QByteArray FontLibrary(int length) {
  QByteArray bytes(length, Qt::Uninitialized);
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 13 + i / 256);
  bytes.replace(0, 4, QByteArray("\x18OSD", 4));
  return bytes;
}
