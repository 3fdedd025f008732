#pragma once

class QComboBox;
class QLabel;
class QWidget;

namespace osd::app {

// The switch "中文 / English": each language named in itself. Choosing one
// shows the whole program in it at once and remembers it for the next start.
QComboBox* MakeLanguageSwitch(QWidget* parent = nullptr);

// Puts the switch at the right end inside panel, a status bar panel with room
// to spare, so no control of the window moves or changes size for it.
void PutLanguageSwitch(QLabel& panel);

}  // namespace osd::app
