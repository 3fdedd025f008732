/*
 * Sets up an unwrapped text box with permanent scroll bars and appends one formatted line per
 * logged call.
 */
#include "app/ProtocolRecord.h"

#include "app/WindowStyle.h"

namespace osd::app {

ProtocolRecord::ProtocolRecord() {
  setObjectName(QStringLiteral("MemoProtocol"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(style::WindowFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  // appendPlainText starts a new paragraph, so this newline is what leaves the empty line.
  setPlainText(tr("【通信数据记录】") + QLatin1Char('\n'));
}

void ProtocolRecord::LogBytes(const QString& prefix, int count, const uint8_t* bytes) {
  appendPlainText(command::FormatLogLine(prefix, count, bytes));
}

}  // namespace osd::app
