/*
 * Turns the bytes of a printer job into a stream of events and builds the plain text form from
 * that stream. ReadJob carries the underline state and the column from byte to byte and calls back
 * in job order; JobAsText is a consumer that appends UTF-8 for each event.
 */
#include "printout/job_text.h"

#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr char kEscape = 27;
constexpr int kTabWidth = 8;
constexpr char32_t kCombiningLowLine = 0x0332;

}  // namespace

void ReadJob(std::string_view job, const std::function<void(const JobEvent&)>& each) {
  bool underline = false;
  int column = 0;
  for (size_t i = 0; i < job.size(); ++i) {
    const auto byte = static_cast<unsigned char>(job[i]);
    JobEvent event;
    switch (byte) {
      case kEscape:
        // ESC and two bytes, whatever they are; "-" and 1 / 0 (or the digits) underline.
        if (i + 2 < job.size() && job[i + 1] == '-') {
          const char mode = job[i + 2];
          if (mode == 1 || mode == '1') underline = true;
          if (mode == 0 || mode == '0') underline = false;
        }
        // With the loop's own step this passes three bytes. A sequence cut short by the end of the
        // job ends the loop and leaves the underline unchanged.
        i += 2;
        continue;
      case 0:
        continue;
      case '\r':
        if (i + 1 < job.size() && job[i + 1] == '\n') {
          ++i;
          event.kind = JobEvent::Kind::LineEnd;
        } else {
          event.kind = JobEvent::Kind::Return;
        }
        column = 0;
        each(event);
        continue;
      case '\n':
        event.kind = JobEvent::Kind::LineEnd;
        column = 0;
        each(event);
        continue;
      case '\f':
        event.kind = JobEvent::Kind::PageEnd;
        column = 0;
        each(event);
        continue;
      case '\t':
        // From column 3 this gives five blanks, up to column 8; from column 8 it gives eight, as
        // the body runs before the test. The blanks keep the event's default, not underlined.
        do {
          each(event);
          ++column;
        } while (column % kTabWidth != 0);
        continue;
      default:
        event.character = Cp437ToUnicode(byte);
        event.underline = underline;
        each(event);
        ++column;
    }
  }
}

std::string JobAsText(std::string_view job) {
  std::string text;
  text.reserve(job.size() + job.size() / 4);
  ReadJob(job, [&](const JobEvent& event) {
    switch (event.kind) {
      case JobEvent::Kind::Character:
        text += UnicodeToUtf8(event.character);
        if (event.underline && event.character != U' ') text += UnicodeToUtf8(kCombiningLowLine);
        break;
      case JobEvent::Kind::LineEnd:
        text += '\n';
        break;
      case JobEvent::Kind::Return:
        text += '\r';
        break;
      case JobEvent::Kind::PageEnd:
        text += '\f';
        break;
    }
  });
  return text;
}

}  // namespace mdx
