/*
 * Draws one page of a text file into a PNG without a display. Parse turns the arguments after
 * "--render" into a TRenderCommand, checking each option against the command table.
 * RunRenderCommand then opens the input, starts Qt on the offscreen platform and loads the bitmap
 * fonts. It sizes a borderless TLumView, loads the file and paints the view's viewport into an
 * image. The image is encoded to PNG in memory and handed whole to WriteFileAtomically.
 */
#include "app/render_command.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_files.h"
#include "app/command_line.h"
#include "app/command_table.h"
#include "base/atomic_file.h"
#include "base/quoted_name.h"
#include "engine/bitmap_font.h"
#include "engine/han_code.h"
#include "engine/kanji_table.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"
#include "options/font_catalogue.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

struct TRenderCommand {
  std::string Out, File;
  int Line = 0;
  int Width = 800, Height = 600;
  int FontType = ftBitmap16;
  std::string FontSet = kDefaultFontEntry;
  bool Fast = false;
  // -1 keeps the view's own word wrap; only a value of 0 or more switches it to a user width.
  int Wrap = -1;
  int LineSpace = 0;
  int CharSpace = 0;
  int Code = -1;  // detect
};

// Splits at the first 'x': "1024x768" gives 1024 and 768, each of which must be 1 to 8192; "800"
// has no 'x' and fails.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x).c_str(), 1, 8192, width) &&
         ParseNumber(text.substr(x + 1).c_str(), 1, 8192, height);
}

// args[0] is "--render", and its value is the output name. A second operand fails, so exactly one
// FILE is taken.
bool Parse(const std::vector<TArgument>& args, TRenderCommand& command) {
  size_t i = 0;
  if (!OptionValue(args, i, command.Out)) return false;
  for (++i; i < args.size(); ++i) {
    const TArgument& arg = args[i];
    if (arg.Operand) {
      if (!command.File.empty()) return false;
      command.File = arg.Text;
      continue;
    }
    // An option the table does not list for "--render" fails here, before any branch below looks
    // at it.
    if (!CommandTakes(*FindCommand("--render"), arg.Text)) return false;
    if (arg.Text == "--fast") {
      // "--fast" is a switch: a value attached to it is a usage error.
      if (arg.HasValue) return false;
      command.Fast = true;
      continue;
    }
    std::string value;
    if (!OptionValue(args, i, value)) return false;
    if (arg.Text == "--line") {
      if (!ParseNumber(value.c_str(), 0, TLumDocument::kMaxLines, command.Line)) return false;
    } else if (arg.Text == "--wrap") {
      if (!ParseNumber(value.c_str(), 0, 1 << 20, command.Wrap)) return false;
    } else if (arg.Text == "--line-space") {
      if (!ParseNumber(value.c_str(), 0, 50, command.LineSpace)) return false;
    } else if (arg.Text == "--char-space") {
      // The only range here that goes below zero, -3 to 10.
      if (!ParseNumber(value.c_str(), -3, 10, command.CharSpace)) return false;
    } else if (arg.Text == "--code") {
      if (!ParseNumber(value.c_str(), hcKS, hcShiftJis, command.Code)) return false;
    } else if (arg.Text == "--size") {
      if (!ParseSize(value, command.Width, command.Height)) return false;
    } else if (arg.Text == "--font") {
      if (value == "bitmap16") command.FontType = ftBitmap16;
      else if (value == "bitmap24") command.FontType = ftBitmap24;
      else if (value == "window") command.FontType = ftTrueType;
      else return false;
    } else if (arg.Text == "--font-set") command.FontSet = value;
    else return false;
  }
  // A catalogue set is loaded only as a 16-dot bitmap set, so pairing one with "--font bitmap24"
  // or "window" is refused.
  const bool builtinSet = TIniFile::SameName(command.FontSet, kDefaultFontEntry);
  return !command.File.empty() && !command.Out.empty() && (builtinSet || command.FontType == ftBitmap16);
}

// A file of the 24-dot set: beside the program when the user placed it there, else in the
// folder it ships in.
std::string Font24Path(const std::string& name) {
  const std::string beside = ExeDirPath(name);
  // For "Han.h24", a copy beside the program wins over the one under 24dot/.
  return std::filesystem::exists(beside) ? beside : ExeDirPath("24dot/" + name);
}

// The bitmap set the view draws with: the 24-dot files, the built-in 16-dot set or a 16-dot
// set of the catalogue, each with its Hanja file. False when the set cannot be had.
bool LoadFonts(int fontType, const std::string& fontSet) {
  // BitmapFont24 is shared state: it picks the set here and the Hanja file below.
  BitmapFont24 = fontType == ftBitmap24;
  if (BitmapFont24) {
    LoadBitmapFonts(Font24Path("Han.h24"), Font24Path("eng.e24"), Font24Path("ksg.k24"), Font24Path("spc.s24"));
  } else if (TIniFile::SameName(fontSet, kDefaultFontEntry)) {
    // Empty names stand for the built-in 16-dot set.
    LoadBitmapFonts("", "", "", "");
  } else {
    std::string problem;
    const std::vector<std::string> paths = FontSetFiles(fontSet, problem);
    // An empty list means the set cannot be had; `problem` then holds the reason that is printed.
    if (paths.empty()) {
      std::fprintf(stderr, CommandText(kNoFontSetMessage), QuotedName(fontSet).c_str(), problem.c_str());
      return false;
    }
    LoadBitmapFonts(paths[0], paths[1], paths[2], paths[3]);
  }
  SetHanjaFont(BitmapFont24 ? Font24Path("Hanja.j24") : ExeDirPath("Hanja.fnt"));
  return true;
}

}  // namespace

int RunRenderCommand(const std::vector<TArgument>& args, int argc, char** argv) {
  TRenderCommand command;
  if (!Parse(args, command)) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  // Installed before anything is written, so a signal during the write removes the temporary file.
  RemoveTempFilesOnSignals();
  TCommandInput input;
  if (!input.Open(command.File)) return kExitCannotOpen;
  // Set before the QApplication is made, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!LoadFonts(command.FontType, command.FontSet)) return kExitCannotOpen;
  TLumDocument::JisFileExist = SharedKanjiTable() != nullptr;

  TLumView view;
  view.SetBorderStyle(bsNone);
  view.SetScrollBars(ssNone);
  view.SetFontType(command.FontType);
  view.SetPutMode(command.Fast ? pmFast : pmNormal);
  view.SetLineSpace(command.LineSpace);
  view.SetCharSpace(command.CharSpace);
  // Only an explicit --wrap turns on user wrapping; 0 is accepted.
  if (command.Wrap >= 0) {
    view.SetWordWrapSize(command.Wrap);
    view.SetWordWrap(wrUser);
  }
  view.resize(command.Width, command.Height);
  view.show();
  // 0 means the file could not be read, a negative value means a binary file, and any positive
  // value goes on.
  const int result = view.LoadFromFile(QFile::decodeName(input.Path().c_str()), command.Code);
  if (result == 0) {
    ReportFileError(kCannotOpenMessage, input.Shown(), view.Doc.LoadError);
    return kExitCannotOpen;
  }
  if (result < 0) {
    ReportFileError(kBinaryFileMessage, input.Shown(), "");
    return kExitBinary;
  }
  if (KanjiTableMissingFor(view.Doc.HanCode)) std::fprintf(stderr, "%s\n", CommandText(kKanjiTableMissingMessage));
  view.ShowText(command.Line);

  QImage image(view.viewport()->size(), QImage::Format_RGB32);
  {
    // The painter's scope ends before the image is encoded, so the painting is finished by then.
    QPainter painter(&image);
    view.PaintTo(painter);
  }
  // Encoded in memory first: the file is then written whole or not at all.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Cleared so that a failed encode which sets no errno reports EIO, not a stale error.
  errno = 0;
  if (!image.save(&buffer, "PNG") ||
      !WriteFileAtomically(OutputPath(command.Out), png.constData(), size_t(png.size()))) {
    ReportFileError(kCannotWriteMessage, ShownOutputName(command.Out), std::strerror(errno != 0 ? errno : EIO));
    return kExitCannotOpen;
  }
  return kExitOk;
}

}  // namespace lumora
