// Every option of osdctl changes the byte it names and nothing else; values
// outside the window's lists are refused with a message.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "BitmapFiles.h"
#include "OsdctlFrames.h"

using osd::osdctl::ParseArguments;
using osd::osdctl::ParsedArguments;

namespace {

// The offsets at which two frames differ, the checksum left out.
std::set<size_t> Differences(const Bytes& a, const Bytes& b) {
  // A length mismatch is recorded but does not stop the comparison, which then covers the shorter
  // frame.
  EXPECT_EQ(a.size(), b.size());
  std::set<size_t> at;
  // Written as i + 1 < size because size - 1 would wrap round for an empty frame. The last byte is
  // the checksum, which moves with the payload and would otherwise turn up beside the byte under
  // test.
  for (size_t i = 0; i + 1 < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at.insert(i);
  return at;
}

// Each case runs its command twice, without and with the options, and compares the two frames, so
// the default frame need not be written out. An option given its default value would leave no
// difference and fail, which is why each rectangle or position case moves just one number.
TEST(OsdctlOptions, EachOptionChangesTheByteItNames) {
  QTemporaryDir dir;
  const QString picture = dir.filePath("p.bmp");
  ASSERT_TRUE(WriteFileBytes(picture, BitmapBytes({.width = 8, .height = 8})));
  struct Case {
    QStringList arguments;
    QStringList options;
    size_t at;  // frame offset: 4 is the payload's first byte
    uint8_t value;
  };
  const QStringList text{"string", "abc"};
  const QStringList picturing{"picture", picture};
  // In a string frame byte 4 packs wrap 0x80, align 0x40, the size in bits 4 and 5, the font 0x08
  // and the colour in the low three bits, so size 3 turns 0xD0 into 0xF0. Byte 5 is the spacing,
  // row in the high half. The rectangle follows as two-byte numbers, high byte first: right 565 is
  // 0x0235 against the default 0x0236, so only byte 11 changes. Clear and picture frames have no
  // spacing byte, so their low bytes fall at 6, 8, 10 and 12.
  const Case cases[] = {
      {text, {"--size", "3"}, 4, 0xF0},  // wrap, align, size 1, font 0, colour 0 by default: D0
      {text, {"--font", "1"}, 4, 0xD8},
      {text, {"--color", "5"}, 4, 0xD5},
      {text, {"--no-wrap"}, 4, 0x50},
      {text, {"--no-align"}, 4, 0x90},
      {text, {"--spacing", "3,4"}, 5, 0x34},
      {text, {"--rect=11,10,566,502"}, 7, 11},
      {text, {"--rect", "10,0x0B,566,502"}, 9, 11},
      {text, {"--rect", "10,10,565,502"}, 11, 0x35},
      {text, {"--rect", "10,10,566,501"}, 13, 0xF5},
      {{"clear"}, {"--fill"}, 4, 0x30},
      {{"clear"}, {"--rect", "1,0,575,511"}, 6, 1},
      {{"clear"}, {"--rect", "0,0,575,510"}, 12, 0xFE},
      {picturing, {"--at", "11,10"}, 6, 11},
      {picturing, {"--at", "10,12"}, 8, 12},
      {picturing, {"--color", "7"}, 4, 0x07},
      {picturing, {"--double"}, 4, 0x10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.arguments + c.options).join(' ').toStdString());
    const std::vector<Bytes> plain = OsdctlFrames(c.arguments);
    const std::vector<Bytes> changed = OsdctlFrames(c.arguments + c.options);
    // Fatal, because frame 0 is indexed below and a refused command gives an empty list.
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(changed.size(), 1u);
    // Comparing whole sets catches an option that touches a second byte as well as one that does
    // nothing.
    EXPECT_EQ(Differences(plain[0], changed[0]), std::set<size_t>{c.at});
    EXPECT_EQ(changed[0][c.at], c.value);
  }
}

TEST(OsdctlOptions, TheScreenOptionsChangeTheColourAndTheClear) {
  QTemporaryDir dir;
  const QString screen = dir.filePath("s.bmp");
  ASSERT_TRUE(WriteFileBytes(screen, BitmapBytes({.width = 410, .height = 240})));
  const std::vector<Bytes> plain = OsdctlFrames({"screen", screen});
  // One clear frame, then 60 that carry the picture.
  ASSERT_EQ(plain.size(), 61u);
  EXPECT_EQ(plain[0][2], 0x0A) << "the screen is cleared first";

  const std::vector<Bytes> background = OsdctlFrames({"screen", screen, "--color", "1"});
  ASSERT_EQ(background.size(), 61u);
  // The colour sits in the first payload byte, so frame 1 may differ there and nowhere else.
  EXPECT_EQ(Differences(plain[1], background[1]), std::set<size_t>{4});
  EXPECT_EQ(background[1][4], 0x01);

  const std::vector<Bytes> kept = OsdctlFrames({"screen", screen, "--no-clear"});
  // Dropping the clear must leave the other 60 frames byte for byte as they were.
  EXPECT_EQ(kept, std::vector<Bytes>(plain.begin() + 1, plain.end()));
}

TEST(OsdctlOptions, SendTakesACodeAndHexPairs) {
  // The hex arguments are joined into one payload of 8 bytes, spaces between pairs ignored. The
  // checksum adds up everything after 55 AA: 0x0A + 0x08 + 1 + 2 + 3 + 4 = 0x1C.
  EXPECT_EQ(OsdctlFrames({"send", "0x0A", "00 01 00 02", "0003 0004"}).at(0),
            (Bytes{0x55, 0xAA, 0x0A, 0x08, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x1C}));
  EXPECT_EQ(OsdctlFrames({"send", "1"}).at(0), (Bytes{0x55, 0xAA, 0x01, 0x00, 0x01}));
}

TEST(OsdctlOptions, BadValuesAreRefusedWithAMessage) {
  struct Case {
    QStringList arguments;
    QString error;
  };
  const QString kPortTakes = "--port takes COM1 to COM16, a device path or a name in /dev/serial/by-id, not ";
  // The place of an option matters: --no-clear is unknown before its command, though the screen
  // command takes it afterwards. Ranges belong to the command too, as --color goes to 7 for a
  // picture and to 1 for a screen. A wrong shape and a number out of range get different messages,
  // as the two --spacing cases show.
  const Case cases[] = {
      {{}, "no command given"},
      {{"bogus"}, "unknown command \"bogus\""},
      {{"--bogus", "search"}, "unknown option --bogus"},
      {{"search", "extra"}, "search: unexpected argument \"extra\""},
      {{"string"}, "string needs more arguments"},
      {{"string", "a", "--size", "4"}, "--size takes a number from 0 to 3, not \"4\""},
      {{"string", "a", "--font", "2"}, "--font takes a number from 0 to 1, not \"2\""},
      {{"string", "a", "--color", "8"}, "--color takes a number from 0 to 7, not \"8\""},
      {{"string", "a", "--color", "one"}, "--color takes a number from 0 to 7, not \"one\""},
      {{"string", "a", "--spacing", "16,0"}, "--spacing takes two numbers from 0 to 15, not \"16,0\""},
      {{"string", "a", "--spacing", "1"}, "--spacing takes ROW,COLUMN, not \"1\""},
      {{"string", "a", "--rect", "1,2,3"}, "--rect takes L,T,R,B, not \"1,2,3\""},
      {{"string", "a", "--rect"}, "--rect needs a value"},
      {{"string", "a", "--no-wrap=1"}, "--no-wrap takes no value"},
      {{"clear", "--size", "1"}, "clear has no option --size"},
      {{"--no-clear", "screen", "a.bmp"}, "unknown option --no-clear"},
      {{"picture", "a.bmp", "--color", "8"}, "--color takes a number from 0 to 7, not \"8\""},
      {{"screen", "a.bmp", "--color", "2"}, "--color takes a number from 0 to 1, not \"2\""},
      {{"font", "flash", "a.font"}, "font takes external or internal, not \"flash\""},
      {{"--port", "COM17", "search"}, kPortTakes + "\"COM17\""},
      {{"--port", "ttyUSB0", "search"}, kPortTakes + "\"ttyUSB0\""},
      {{"--port", "..", "search"}, kPortTakes + "\"..\""},
      {{"--port", "", "search"}, kPortTakes + "\"\""},
      {{"ports", "--xml"}, "ports has no option --xml"},
      {{"--baud", "14400", "search"},
       "--baud takes one of 9600, 19200, 38400, 57600, 115200, 230400, 345600, 460800, not \"14400\""},
      {{"send", "0x10"}, "send takes a command code from 0 to 0x0F, not \"0x10\""},
      {{"send", "1", "ABC"}, "send takes up to 2047 bytes as pairs of hex digits, not \"ABC\""},
      {{"send", "1", "5 5"}, "send takes up to 2047 bytes as pairs of hex digits, not \"5 5\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Only the parser runs here, so no frame is prepared or sent.
    const ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.ask, ParsedArguments::Ask::Refused);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(OsdctlOptions, DashesEndTheOptionsAndHelpAndVersionWinAnywhere) {
  // After the bare dashes, --size is the text to show and no longer an option lacking its value.
  const ParsedArguments dashed = ParseArguments({"--record", "string", "--", "--size"});
  ASSERT_EQ(dashed.ask, ParsedArguments::Ask::Run);
  EXPECT_EQ(dashed.invocation.string.text, "--size");
  EXPECT_TRUE(dashed.invocation.record);
  EXPECT_EQ(ParseArguments({"string", "a", "--help"}).ask, ParsedArguments::Ask::Help);
  EXPECT_EQ(ParseArguments({"bogus", "--version"}).ask, ParsedArguments::Ask::Refused) << "in order";
  EXPECT_EQ(ParseArguments({"--version", "bogus"}).ask, ParsedArguments::Ask::Version);
  // Port and rate are accepted after the command as well as before it, and the rate may be
  // hexadecimal: 0x1C200 is 115200.
  const ParsedArguments ported = ParseArguments({"search", "--port", "/dev/ttyUSB0", "--baud", "0x1C200"});
  EXPECT_EQ(ported.invocation.port, "/dev/ttyUSB0");
  EXPECT_EQ(ported.invocation.rate, 115200);
  // A name as "ports" shows it under by-id stands for that link.
  const ParsedArguments byId = ParseArguments({"--port", "usb-1a86_USB_Serial-if00-port0", "version"});
  EXPECT_EQ(byId.invocation.port, "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0");
  const ParsedArguments ports = ParseArguments({"ports", "--json"});
  ASSERT_EQ(ports.ask, ParsedArguments::Ask::Run);
  EXPECT_EQ(ports.invocation.command, osd::osdctl::CommandKind::Ports);
  EXPECT_TRUE(ports.invocation.json);
}

}  // namespace
