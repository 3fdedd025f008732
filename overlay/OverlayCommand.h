#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "command/Bench.h"

namespace osd::overlay {

// What the overlay commands share in reading their controls and packing
// their payloads.

// The numbers typed into a command's edits, read with IntegerText in order;
// nullopt when any of them is not an integer.
std::optional<std::vector<int>> ReadNumbers(std::initializer_list<QString> texts);

// A point of the display field: x 0..575, y 0..511.
bool InField(int x, int y);

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The point the two fields name; nullopt when either is not an integer or
// lies outside the field.
std::optional<ScreenPoint> ParseScreenPoint(const QString& x, const QString& y);

// Why a command refuses such fields: "请输入合法的坐标数值".
QString BadCoordinates();

// Appends a coordinate or a length as the chip takes it: 16 bits, high byte
// first.
void AppendWord(std::vector<uint8_t>& payload, int value);

// Shows the refusal when there is one; true then, and the command ends
// without opening the port.
bool Refused(command::StatusSink& status, const std::optional<QString>& refusal);

// The whole plain transaction of one frame for the command named operation
// in its messages and heading. True when the chip acknowledged it.
bool RunOverlayCommand(command::Bench& bench, const QString& operation, uint8_t code, std::span<const uint8_t> payload);

// The payloads of the records a command sends in turn with one code.
using Records = std::vector<std::vector<uint8_t>>;

// Sends records in one opening of the port under one heading, with the wait
// cursor; the first failure ends the run with its message and nothing is
// repeated. True when the chip acknowledged every record.
bool RunRecords(command::Bench& bench, const QString& operation, uint8_t code, const Records& records);

}  // namespace osd::overlay
