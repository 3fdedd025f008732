/*
 * Holds what osdctl does for each command, as a pair of functions that CommandFor looks up by
 * kind. The first function checks and loads what needs no chip, and may fill in the Invocation and
 * Prepared; the second talks to the chip over the bench and relies on the first having returned
 * true. Refusals go out through the bench's status, while a command with something to print puts
 * it in answer. Board::RunStep shows the status instead when answer is left empty.
 */
#include "osdctl/CommandTable.h"

#include <QCoreApplication>
#include <QDir>
#include <map>

#include "chip/DeviceSearch.h"
#include "chip/VersionCommand.h"
#include "command/Transaction.h"
#include "demo/FullScreenPicture.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"
#include "osdctl/PictureFile.h"
#include "overlay/AreaCommands.h"
#include "overlay/PictureCommands.h"
#include "overlay/PixelRows.h"
#include "overlay/StringOverlay.h"

namespace osd::osdctl {

namespace {

Result DoneIf(bool done) { return done ? Result::Done : Result::Failed; }

// Cancelled is tested first so that a stopped download is not taken for a failure; Board reports
// it as Stopped.
Result OutcomeOf(const memory::MemoryOutcome& outcome) {
  if (outcome.cancelled) return Result::Cancelled;
  return DoneIf(outcome.done);
}

// Fills the prepare slot of commands with nothing to check; true lets the run go on.
bool NothingToPrepare(Invocation&, command::Bench&, Prepared&) { return true; }

// Shows the refusal when there is one; true when there is none.
bool Accepted(command::Bench& bench, const std::optional<QString>& refusal) {
  if (refusal) bench.status.ShowStatus(*refusal);
  return !refusal;
}

CommandEntry Search() {
  // Sends nothing, since finding the connection was the whole job. The first flag is true, as for
  // the external font, because the memory capacity is needed and --baud alone does not give it.
  return {true, false, NothingToPrepare,
          [](const Invocation&, const Connection& c, command::Bench&, Prepared&, QString& answer) {
            answer = QStringLiteral("%1 %2 %3").arg(c.port).arg(c.rate).arg(
                chip::search::MemoryCapacities().value(c.memoryCapacity));
            return Result::Done;
          }};
}

CommandEntry Version() {
  return {false, false, NothingToPrepare,
          [](const Invocation&, const Connection&, command::Bench& bench, Prepared&, QString& answer) {
            const auto version = chip::ReadChipVersion(bench);
            // Both an empty result and one whose read flag is false count as failure. The answer
            // then stays empty, so the status text becomes the message.
            if (!version || !version->read) return Result::Failed;
            answer = version->text;
            return Result::Done;
          }};
}

// A command whose fields are checked before anything is sent (refused
// with exit status 2), then sent in one frame.
template <typename Fields>
CommandEntry CheckedFrame(Fields Invocation::*fields, std::optional<QString> (*check)(const Fields&),
                          bool (*send)(command::Bench&, const Fields&)) {
  // The lambdas copy the member pointer and the function pointers, so they stay valid after this
  // call returns. For Clear, inv.*fields is inv.clear, which goes to CheckClear before the run and
  // to SendClearDisplay during it.
  return {false, true,
          [=](Invocation& inv, command::Bench& bench, Prepared&) { return Accepted(bench, check(inv.*fields)); },
          [=](const Invocation& inv, const Connection&, command::Bench& bench, Prepared&, QString&) {
            return DoneIf(send(bench, inv.*fields));
          }};
}

// The external download checks the file against the memory size, which the
// probe learns; everything that needs no chip is checked before it.
CommandEntry Font(memory::FontTarget target) {
  const bool external = target == memory::FontTarget::External;
  return {external, true,
          [target](Invocation& inv, command::Bench& bench, Prepared&) {
            // Rate 0 means no --baud was given, so there is no rate to check yet. A refused rate
            // ends the check there, and the file is not looked at.
            const auto rateRefusal = inv.rate ? memory::CheckFontRate(inv.rate) : std::nullopt;
            return Accepted(bench, rateRefusal) && memory::CheckFontFile(bench.status, target, inv.file);
          },
          [external](const Invocation& inv, const Connection& c, command::Bench& bench, Prepared&, QString&) {
            const memory::FontDownloadInputs inputs{c.memoryCapacity, inv.file};
            return OutcomeOf(external ? memory::DownloadExternalFont(bench, inputs)
                                      : memory::DownloadInternalFont(bench, inputs));
          }};
}

// The program is built and User.cfg written in the current folder before
// the chip is looked for, as the window writes it before asking to download.
CommandEntry Program() {
  return {false, true,
          [](Invocation& inv, command::Bench& bench, Prepared& prepared) {
            // The result is kept in prepared because the run step below uses it without testing it
            // again; an empty result has to stop the command here.
            prepared.program = memory::GenerateStaticProgram(bench, {QDir::currentPath(), inv.file});
            return prepared.program.has_value();
          },
          [](const Invocation&, const Connection&, command::Bench& bench, Prepared& prepared, QString&) {
            return OutcomeOf(memory::DownloadStaticProgram(bench, *prepared.program));
          }};
}

CommandEntry Picture() {
  return {false, true,
          [](Invocation& inv, command::Bench& bench, Prepared& prepared) {
            const auto picture = LoadPictureFile(bench.status, inv.file);
            if (!picture) return false;
            prepared.picture = *picture;
            // The size comes from the loaded picture, written into the same text fields that
            // CheckPicture and SendPicture read. A 64 by 32 picture sets "64" and "32", replacing
            // whatever stood there, so this must come before the check.
            inv.picture.width = QString::number(picture->width());
            inv.picture.height = QString::number(picture->height());
            return Accepted(bench, overlay::CheckPicture(inv.picture));
          },
          [](const Invocation& inv, const Connection&, command::Bench& bench, Prepared& prepared, QString&) {
            return DoneIf(overlay::SendPicture(bench, inv.picture, overlay::PointsOf(prepared.picture)));
          }};
}

// The screen is cleared as the window's "设置全屏" and "清除显示" buttons do at
// their start values.
CommandEntry Screen() {
  return {false, true,
          [](Invocation& inv, command::Bench& bench, Prepared& prepared) {
            const auto picture = demo::LoadScreenPicture(bench, inv.file);
            if (picture) prepared.picture = *picture;
            return picture.has_value();
          },
          [](const Invocation& inv, const Connection&, command::Bench& bench, Prepared& prepared, QString&) {
            // The clearing is handed over as a callback, so SendScreenPicture decides when it
            // happens. It holds bench by reference and must not be kept beyond this call.
            const auto clearScreen = [&bench] { overlay::SendClearDisplay(bench, overlay::ClearFields{}); };
            return DoneIf(demo::SendScreenPicture(bench, prepared.picture, inv.screen, clearScreen));
          }};
}

// With --record the answer is in the record already.
CommandEntry Send() {
  return {false, true, NothingToPrepare,
          [](const Invocation& inv, const Connection&, command::Bench& bench, Prepared&, QString& answer) {
            command::CommandStyle style;
            style.operation = QCoreApplication::translate("CommandNames", "自定义命令");
            // Code and payload go out as given on the command line, with no check in this entry.
            if (!command::RunCommand(bench, style, inv.code, inv.payload)) return Result::Failed;
            // The reply lies in the bench's frame buffer, which the board's commands share, so it
            // has to be turned into text before another command runs. Byte 3 plus the frame
            // overhead is the number of bytes shown: with 4 in that byte, 4 + kOverhead.
            const uint8_t* reply = bench.frames.data();
            if (!inv.record) answer = command::FormatLogLine(QStringLiteral("接收："), reply[3] + link::frame::kOverhead, reply);
            return Result::Done;
          }};
}

}  // namespace

const CommandEntry& CommandFor(CommandKind kind) {
  // Built on the first call. C++ makes that initialisation thread-safe, which matters because
  // boards of a gang run call this from their own threads. Afterwards the table is only read, and
  // per-board data travels in the arguments.
  static const std::map<CommandKind, CommandEntry> table = {
      {CommandKind::Search, Search()},
      {CommandKind::Version, Version()},
      {CommandKind::String, CheckedFrame(&Invocation::string, overlay::CheckString, overlay::SendString)},
      {CommandKind::Clear, CheckedFrame(&Invocation::clear, overlay::CheckClear, overlay::SendClearDisplay)},
      {CommandKind::ExternalFont, Font(memory::FontTarget::External)},
      {CommandKind::InternalFont, Font(memory::FontTarget::Internal)},
      {CommandKind::Program, Program()},
      {CommandKind::Picture, Picture()},
      {CommandKind::Screen, Screen()},
      {CommandKind::Send, Send()},
  };
  // at() throws std::out_of_range for a kind without an entry, so a new CommandKind must be added
  // to the table too. The reference stays valid until the program ends.
  return table.at(kind);
}

}  // namespace osd::osdctl
