// Decoding a font of any format the commands take.
#include "formats/any_font.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "font/lcf_format.h"
#include "formats/flf_font.h"
#include "platform/host/zip_archive.h"

namespace tessalum {

namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(), [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

bool IsToilet(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes = bytes.subspan(3);
  return StartsWith(bytes, kTlfSignature);
}

std::string ReadTheDraw(std::span<const uint8_t> bytes, FontChoice choice, ReadFont& font) {
  font.format = FontFormat::kTheDraw;
  if (std::string problem = ReadTdfDirectory(bytes, font.directory); !problem.empty()) return problem;
  const std::vector<TdfFontEntry>& fonts = font.directory.fonts;
  if (choice.listOnly && !choice.number && (fonts.size() > 1 || !fonts.front().Readable())) {
    font.number = 0;
    return {};
  }
  font.number = choice.number.value_or(1);
  return DecodeTdfFont(bytes, font.number, font.glyphs);
}

std::string ReadBytes(std::span<const uint8_t> bytes, FontChoice choice, ReadFont& font) {
  if (bytes.empty()) {
    font.refusal = FontRefusal::kEmpty;
    return "the file is empty, not a font";
  }
  if (HasTdfSignature(bytes)) return ReadTheDraw(bytes, choice, font);
  if (choice.number && *choice.number != 1)
    return "there is no font " + std::to_string(*choice.number) + ": only a TheDraw-style font file holds several";
  if (HasFigletSignature(bytes)) {
    font.format = IsToilet(bytes) ? FontFormat::kToilet : FontFormat::kFiglet;
    return DecodeFigletFont(bytes, font.glyphs, choice.approximate);
  }
  font.format = FontFormat::kLcf;
  if (std::string problem = DecodeToolFont(bytes, font.lcf); !problem.empty()) {
    font.refusal = FontRefusal::kNoFormat;
    return problem + "; nor is it a FIGlet, TOIlet or TheDraw-style font";
  }
  if (font.lcf.headerRejected && !choice.keepRejectedHeader)
    return "not a font file: its header is not a font file's (the editor refuses it)";
  font.glyphs = CutLcfFont(font.lcf.store);
  return {};
}

std::string ReadUnzipped(std::span<const uint8_t> bytes, FontChoice choice, ReadFont& font) {
  font.fileBytes = bytes.size();
  if (choice.number && *choice.number < 1) return "there is no font " + std::to_string(*choice.number) + ": fonts are numbered from 1";
  if (!LooksZipped(bytes)) return ReadBytes(bytes, choice, font);
  font.zipped = true;
  std::vector<uint8_t> member;
  // An archive that does not unpack is the archive's problem, never a font of another format (a
  // font file starting as an archive does has lost its signature).
  if (std::string problem = UnzipFirstMember(bytes, kToolInputLimit, member); !problem.empty()) return problem;
  if (LooksZipped(member)) return "the zip archive's first file is a zip archive too, which is not read";
  return ReadBytes(member, choice, font);
}

}  // namespace

std::string DecodeToolFont(std::span<const uint8_t> bytes, ToolFont& font) {
  font.fileBytes = bytes.size();
  if (bytes.size() < kLcfFileBytes)
    return "not a font file: " + std::to_string(bytes.size()) + " bytes, a font file has " +
           std::to_string(kLcfFileBytes);
  font.headerRejected = HeaderRejected(bytes, ProgramLcfHeader());
  font.header = DecodeLcfHeader(bytes);
  DecodeFontFile(bytes, font.store);
  return {};
}

std::string DecodeAnyFont(std::span<const uint8_t> bytes, FontChoice choice, ReadFont& font) {
  font = ReadFont{};
  std::string problem = ReadUnzipped(bytes, choice, font);
  if (!problem.empty() && font.refusal == FontRefusal::kNone) font.refusal = FontRefusal::kOther;
  return problem;
}

std::string FormatName(const ReadFont& font) {
  std::string name = font.zipped ? "zipped " : "";
  switch (font.format) {
    case FontFormat::kLcf: return name + "font file (LCF)";
    case FontFormat::kFiglet: return name + "FIGlet font";
    case FontFormat::kToilet: return name + "TOIlet font";
    case FontFormat::kTheDraw: break;
  }
  const std::size_t at = static_cast<std::size_t>(font.number - 1);
  if (at < font.directory.fonts.size()) return name + "TheDraw-style " + font.directory.fonts[at].typeName + " font";
  return name + "TheDraw-style font file";
}

}  // namespace tessalum
