// Renders the built-in glyph tables from a CJK outline font into the file the
// data library embeds (data/glyphs/glyphs.bin). See tools/README.md.
// The tables take the font's licence: Noto Sans CJK SC's is the SIL Open Font
// License 1.1 (data/glyphs/OFL.txt, debian/copyright).
#include <QCommandLineParser>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QSaveFile>
#include <QTextStream>

#include "GlyphRenderer.h"
#include "data/GlyphTables.h"

namespace {

using osd::data::kGlyphSizes;
using osd::data::kGlyphsPerSize;

const char* const kDefaultFont = "Noto Sans CJK SC";
const char* const kDefaultCharacters = "欢迎使用本芯片";  // "welcome to this chip"
constexpr int kCharacterCount = kGlyphsPerSize - 2;       // after the two digits
constexpr int kDisplayWidth = 576;
constexpr int kPreviewHeight = 410;  // below the last row of 40-point glyphs

int Fail(const QString& message) {
  QTextStream(stderr) << "glyphgen: " << message << "\n";
  return 1;
}

QList<QString> Split(const QString& text) {
  QList<QString> characters;
  for (const char32_t codePoint : text.toUcs4())
    characters.append(QString::fromUcs4(&codePoint, 1));
  return characters;
}

// Why the characters cannot fill the tables, or nothing when they can: the
// tables hold seven different characters, each drawn by the font itself.
QString CharacterProblem(const QList<QString>& characters, const QFont& font) {
  const QRawFont drawn = QRawFont::fromFont(font);  // the font alone, without fallbacks
  for (const QString& character : characters) {
    if (!drawn.supportsCharacter(character.toUcs4().at(0)))
      return "the font has no glyph for " + character;
    if (characters.count(character) > 1) return character + " appears twice";
  }
  if (characters.size() != kCharacterCount) {
    return QString("give %1 characters, not %2").arg(kCharacterCount).arg(characters.size());
  }
  return {};
}

// The glyphs where the demonstration puts them on the screen, drawn back from
// their packed bytes, so the preview shows exactly what the file holds.
QImage Preview(const QByteArray& tables) {
  QImage screen(kDisplayWidth, kPreviewHeight, QImage::Format_RGB32);
  screen.fill(Qt::white);
  qsizetype offset = 0;
  for (const auto& size : kGlyphSizes) {
    const int rowBytes = osd::data::GlyphRowBytes(size.points);
    for (int glyph = 0; glyph < kGlyphsPerSize; ++glyph) {
      for (int y = 0; y < size.points; ++y) {
        for (int x = 0; x < size.points; ++x) {
          const uchar byte = tables.at(offset + y * rowBytes + x / 8);
          if (byte & (1 << (x % 8)))
            screen.setPixel(4 + glyph * size.points + x, size.rowY + y, qRgb(0, 0, 0));
        }
      }
      offset += osd::data::GlyphBytes(size.points);
    }
  }
  return screen;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // fonts need the application's font database
  QCommandLineParser parser;
  parser.setApplicationDescription("Renders the built-in glyph tables.");
  parser.addHelpOption();
  parser.addOption(
      {"font", "Font family (default " + QString(kDefaultFont) + ").", "family", kDefaultFont});
  parser.addOption(
      {"characters",
       "The seven Chinese characters (default " + QString::fromUtf8(kDefaultCharacters) + ").",
       "text", QString::fromUtf8(kDefaultCharacters)});
  parser.addOption(
      {"preview", "Also write the glyphs as the screen shows them to this PNG.", "png"});
  parser.addPositionalArgument("output", "The glyph table file to write.");
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);

  const QFont font(parser.value("font"));
  if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) != 0) {
    return Fail("font " + font.family() + " is not installed");
  }
  const QList<QString> characters = Split(parser.value("characters"));
  const QString problem = CharacterProblem(characters, font);
  if (!problem.isEmpty()) return Fail(problem);

  QByteArray tables;
  for (const auto& size : kGlyphSizes) {
    for (const QImage& glyph :
         RenderDigits(font, size.points) + RenderCharacters(font, characters, size.points)) {
      const QByteArray bytes = PackGlyph(glyph);
      if (bytes.count('\0') == bytes.size())
        return Fail(QString("a %1-point glyph came out empty").arg(size.points));
      tables += bytes;
    }
  }
  const QString output = parser.positionalArguments().at(0);
  if (!Write(output, tables)) return Fail("cannot write " + output);
  const QString preview = parser.value("preview");
  if (!preview.isEmpty() && !Preview(tables).save(preview)) return Fail("cannot write " + preview);
  return 0;
}
