#include "ui/pc/channels.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "ui/pc/error.h"
#include "ui/pc/printer.h"
#include "ui/pc/text_lines.h"
#include "ui/pc/text_screen.h"

namespace mdx {

namespace {

constexpr char kEndOfFileMark = 26;  // Ctrl+Z: DOS text files may end with it
constexpr char kEscape = 27;         // starts a printer control sequence of three bytes
constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 71;

enum class Target { File, Screen, Printer };

}  // namespace

struct Channels::Channel {
  Target target = Target::File;
  OpenMode mode = OpenMode::Input;
  std::string path;  // system path of a file
  std::string data;  // the whole input, or the appended output so far
  std::unique_ptr<PendingFile>
      output;  // a file being written: it replaces the old one at the close
  std::optional<TextLineReader> reader;  // over data, for input
  int column = 1;                        // of the printer or a file
  int controlLeft = 0;                   // bytes of a control sequence still to come
  std::function<std::string(const std::string&)> render;  // of an output file, at the close

  // Follows the column over written bytes.
  void advance(const std::string& text) {
    for (char ch : text) {
      if (controlLeft > 0) {
        --controlLeft;
      } else if (ch == kEscape) {
        controlLeft = 2;
      } else if (ch == '\r' || ch == '\n') {
        column = 1;
      } else {
        ++column;
      }
    }
  }
};

Channels::Channels(Dos& dos, TextScreen& screen, Printer& printer)
    : dos_(dos), screen_(screen), printer_(printer) {}

Channels::~Channels() = default;

void Channels::open(int channel, const std::string& path, OpenMode mode) {
  if (channel < 1 || channel > 255) RaiseError(kErrorBadFileName);
  if (open_.count(channel) != 0) RaiseError(kErrorFileAlreadyOpen);
  auto c = std::make_unique<Channel>();
  c->mode = mode;
  const std::string device = upperCase(path);
  if (device == "SCRN:" || device == "LPT1:") {
    if (mode == OpenMode::Input) RaiseError(kErrorBadFileMode);
    c->target = device == "SCRN:" ? Target::Screen : Target::Printer;
  } else {
    if (path.empty()) RaiseError(kErrorBadFileName);
    FileSystem& fs = dos_.fileSystem();
    c->path = dos_.resolve(path);
    if (mode == OpenMode::Input) {
      c->data = fs.readFile(c->path);
      const size_t mark = c->data.find(kEndOfFileMark);
      if (mark != std::string::npos) c->data.resize(mark);
      c->reader.emplace(c->data);
    } else {
      // Refuse at the open what the close could not write: a missing directory, a
      // directory or a read-only file under the name.
      // The path may be relative: a name alone is in the working directory.
      const size_t slash = c->path.find_last_of('/');
      const std::string dir = slash == std::string::npos ? "."
                              : slash == 0               ? "/"
                                                         : c->path.substr(0, slash);
      if (!fs.isDirectory(dir)) RaiseError(kErrorPathNotFound);
      if (fs.isDirectory(c->path) || fs.isReadOnly(c->path)) RaiseError(kErrorNoAccess);
      fs.writeTarget(c->path);  // a link that may not be written through
      // Written as it comes (an output copy of a document may be of any size).
      if (mode == OpenMode::Output) c->output = fs.startReplace(c->path);
    }
  }
  open_[channel] = std::move(c);
}

Channels::Channel& Channels::get(int channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) RaiseError(kErrorBadFileName);
  return *it->second;
}

bool Channels::isOpen(int channel) const { return open_.count(channel) != 0; }

void Channels::renderOnClose(int channel, std::function<std::string(const std::string&)> render) {
  get(channel).render = std::move(render);
}

void Channels::close(int channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) RaiseError(kErrorBadFileName);
  // The channel is closed even when writing the file fails, so a recovery that closes it
  // again does not fail a second time.
  std::unique_ptr<Channel> c = std::move(it->second);
  open_.erase(it);
  if (c->target != Target::File) return;
  if (c->mode == OpenMode::Output) {
    // A rendered file (a report as PDF) was held whole and is written as its rendering.
    if (c->render) c->output->write(c->render(c->data));
    c->output->commit();
  }
  if (c->mode == OpenMode::Append) appendWhole(c->path, c->data);
}

// An append that fails half-way (a full disk) would leave a torn tail on the old file: it
// is cut back to the old length, and a file the append created is removed again.
void Channels::appendWhole(const std::string& path, const std::string& data) {
  FileSystem& fs = dos_.fileSystem();
  const bool existed = fs.exists(path);
  const long long oldSize = existed ? fs.fileSize(path) : 0;
  try {
    fs.appendFile(path, data);
  } catch (const PcError&) {
    try {
      if (existed) {
        fs.truncateFile(path, oldSize);
      } else if (fs.exists(path)) {
        fs.removeFile(path);
      }
    } catch (const PcError&) {
      // The append's own failure is the one to report.
    }
    throw;
  }
}

void Channels::closeIfOpen(int channel) {
  if (isOpen(channel)) close(channel);
}

void Channels::abandon(int channel) { open_.erase(channel); }

void Channels::closeAll() {
  int failure = 0;
  while (!open_.empty()) {
    try {
      close(open_.begin()->first);
    } catch (const PcError& e) {
      if (failure == 0) failure = e.code();
    }
  }
  if (failure != 0) RaiseError(failure);
}

void Channels::write(int channel, const std::string& text) {
  Channel& c = get(channel);
  switch (c.target) {
    case Target::Screen:
      screen_.print(text);
      break;
    case Target::Printer:
      printer_.write(text);
      c.advance(text);
      break;
    case Target::File:
      if (c.mode == OpenMode::Input) RaiseError(kErrorBadFileMode);
      if (c.output && !c.render) {
        c.output->write(text);
      } else {
        c.data += text;
      }
      c.advance(text);
      break;
  }
}

int Channels::column(int channel) {
  Channel& c = get(channel);
  return c.target == Target::Screen ? screen_.col() : c.column;
}

void Channels::tab(int channel, int column) {
  Channel& c = get(channel);
  if (c.target == Target::Screen) {
    screen_.tab(column);
    return;
  }
  if (c.column > column) write(channel, "\r\n");
  write(channel, std::string(static_cast<size_t>(std::max(0, column - c.column)), ' '));
}

void Channels::nextZone(int channel) {
  Channel& c = get(channel);
  if (c.target == Target::Screen) {
    screen_.nextZone();
    return;
  }
  if (c.column >= kLastZoneStart) {
    write(channel, "\r\n");
    return;
  }
  const int next = ((c.column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  write(channel, std::string(static_cast<size_t>(next - c.column), ' '));
}

void Channels::writeLine(int channel, const std::string& text) {
  Channel& c = get(channel);
  if (c.target == Target::Screen) {
    screen_.printLine(text);
    return;
  }
  write(channel, text + "\r\n");
}

void Channels::writeNumberLine(int channel, long value) { writeLine(channel, numberText(value)); }

std::string Channels::readLine(int channel) { return std::string(input(channel).next()); }

long Channels::readNumber(int channel) {
  TextLineReader& reader = input(channel);
  const std::string_view line = reader.next();
  return ParseNumberLine(line, reader.line());
}

TextLineReader& Channels::input(int channel) {
  Channel& c = get(channel);
  if (c.target != Target::File || c.mode != OpenMode::Input) RaiseError(kErrorBadFileMode);
  return *c.reader;
}

const std::string& Channels::inputData(int channel) {
  input(channel);
  return get(channel).data;
}

bool Channels::eof(int channel) {
  Channel& c = get(channel);
  if (c.target != Target::File || c.mode != OpenMode::Input) return false;
  return c.reader->atEnd();
}

}  // namespace mdx
