#pragma once
// Numbered channels as the old program's OPEN #n used them: 1 scratch, 2 the screen,
// 3 the printer, 9 the document extraction's copy. A file opened for input is read whole
// at the open; one opened for output is written as it comes to a temporary file that
// replaces the old file when the channel is closed (and is dropped when it is abandoned);
// one opened for append is appended to when closed, and an append that fails half-way is
// cut back to the old length. Lines written end in CR LF; readers accept a lone LF too.
//
// Every output channel keeps its column, so tabs and print zones lay out alike on the
// screen (where the column is the cursor's), on the printer and in files.
//
// Errors: a channel that is not open 52; reading past the end 62; a missing file 53; a
// non-number where a number is expected 13; the rest as the file system reports them.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/pc/dos.h"
#include "ui/pc/text_lines.h"

namespace mdx {

class TextScreen;
class Printer;

// The channel numbers the program uses.
inline constexpr int kChannelFile = 1;  // the scratch channel: settings, game files, reports
inline constexpr int kChannelScreen = 2, kChannelPrinter = 3;
inline constexpr int kChannelDocument = 9;  // the document extraction's copy

enum class OpenMode { Input, Output, Append };

class Channels {
 public:
  Channels(Dos& dos, TextScreen& screen, Printer& printer);
  ~Channels();

  // Opens a file on a channel. The special names "SCRN:" and "LPT1:" open the screen and
  // the printer.
  void open(int channel, const std::string& path, OpenMode mode);
  void close(int channel);        // error 52 when not open
  void closeIfOpen(int channel);  // no error
  void closeAll();
  // Closes a channel that a failure abandoned, if open: a file being written is dropped
  // (the old file stays as it was), so this never fails.
  void abandon(int channel);
  bool isOpen(int channel) const;
  // A file opened for output is written as render(what was written) when closed (a report
  // file kept as PDF); the same safe replace as any other.
  void renderOnClose(int channel, std::function<std::string(const std::string&)> render);

  // Writing: text with or without a line end, and a number line (" 3 " and a line end).
  void write(int channel, const std::string& text);
  void writeLine(int channel, const std::string& text);
  void writeNumberLine(int channel, long value);

  // The column the next character goes to (1 after a line end). On the printer and in
  // files the printer's three-byte control sequences (ESC and two bytes) take no column.
  int column(int channel);
  // Blanks up to the column; a line already past it starts a new line first.
  void tab(int channel, int column);
  // Blanks up to the next print zone (zones start at columns 1, 15, 29, 43, 57 and 71);
  // from column 71 on, a new line instead.
  void nextZone(int channel);

  // Reading: a whole line (without its line end); the first number on the next line
  // (what INPUT # took: leading blanks skipped, the rest of the line dropped; an error
  // carries the line number as its location); end of file.
  std::string readLine(int channel);
  long readNumber(int channel);
  bool eof(int channel);
  // The whole text of an input file as read at the open (up to an end-of-file mark), for
  // readers that take it character by character; 54 for any other channel.
  const std::string& inputData(int channel);

 private:
  struct Channel;
  Channel& get(int channel);
  TextLineReader& input(int channel);  // an input file's reader; 54 for any other channel
  void appendWhole(const std::string& path, const std::string& data);
  Dos& dos_;
  TextScreen& screen_;
  Printer& printer_;
  std::map<int, std::unique_ptr<Channel>> open_;
};

}  // namespace mdx
