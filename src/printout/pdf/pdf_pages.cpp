// The PDF form of a job, drawn with cairo's PDF surface: the pages of the layout, each line
// in DejaVu Sans Mono at a size that makes 80 columns fill the paper between its margins,
// a line as high as two columns are wide (so a board square of the diagram, four columns
// by two lines, is square), underlines drawn under their cells, and each board of the
// layout drawn where its frame stood: light and dark squares, the figurines of DejaVu,
// White at the bottom. This is the PDF module's code (printout/pdf_module.h): only a run
// that makes PDF maps cairo and its libraries.

#include "printout/pdf/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "printout/page_layout.h"
#include "ui/pc/cp437.h"

#ifdef MDX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef MDX_HAVE_LIBPAPER
#include <paper.h>
#endif

namespace mdx {

namespace {

constexpr const char* kTextFont = "DejaVu Sans Mono";

}  // namespace

PaperSize PaperOfTheSystem() {
  PaperSize paper;
#ifdef MDX_HAVE_LIBPAPER
  paperinit();
  if (char* name = systempapername(); name != nullptr) {
    if (const struct paper* info = paperinfo(name); info != nullptr) {
      paper.width = paperpswidth(info);
      paper.height = paperpsheight(info);
    }
    std::free(name);
  }
  paperdone();
#endif
  return paper;
}

std::string FontOfThePages() {
#ifdef MDX_HAVE_FONTCONFIG
  std::string found;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kTextFont))) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
        found = reinterpret_cast<const char*>(family);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (found == kTextFont) return "";
  return std::string("the font ") + kTextFont + " was not found (Debian: fonts-dejavu-core); " +
         (found.empty() ? "no font" : "\"" + found + "\"") +
         " stands in for it, and frames or figurines may be missing";
#else
  return "";
#endif
}

namespace {

constexpr const char* kFigurineFont = "DejaVu Sans";
constexpr double kMargin = 40;         // points on every side
constexpr double kLightSquare = 0.93;  // grey levels of the board
constexpr double kDarkSquare = 0.62;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The figurine of a piece code: the solid shape, and the outline drawn over a White one.
char32_t SolidFigurine(char piece) {
  switch (piece | 0x20) {
    case 'k':
      return U'\u265a';
    case 'q':
      return U'\u265b';
    case 'r':
      return U'\u265c';
    case 'b':
      return U'\u265d';
    case 'n':
      return U'\u265e';
    default:
      return U'\u265f';
  }
}

class PageWriter {
 public:
  PageWriter(cairo_t* cr, const PaperSize& paper) : cr_(cr) {
    cairo_select_font_face(cr_, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, 1);
    cairo_text_extents_t unit;
    cairo_text_extents(cr_, "M", &unit);
    const double unitAdvance = unit.x_advance > 0 ? unit.x_advance : 0.6;
    advance_ = (paper.width - 2 * kMargin) / kPageColumns;
    fontSize_ = advance_ / unitAdvance;
    lineHeight_ = 2 * advance_;
    cairo_set_font_size(cr_, fontSize_);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    baseline_ = (lineHeight_ - (font.ascent + font.descent)) / 2 + font.ascent;
    linesPerPage_ = std::max(1, static_cast<int>((paper.height - 2 * kMargin) / lineHeight_));
  }

  int linesPerPage() const { return linesPerPage_; }

  void draw(const Page& page) {
    std::vector<std::vector<bool> > hidden(page.lines.size());
    for (const PageBoard& board : page.boards) {
      const BoardGeometry& g = GeometryOf(board.kind);
      for (int l = 0; l < g.lines; ++l) {
        std::vector<bool>& row = hidden[static_cast<size_t>(board.line + l)];
        row.resize(kPageColumns, false);
        for (int c = g.firstColumn; c < g.firstColumn + g.columns; ++c)
          row[static_cast<size_t>(c)] = true;
      }
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    for (size_t l = 0; l < page.lines.size(); ++l) drawLine(page.lines[l], hidden[l], l);
    for (const PageBoard& board : page.boards) drawBoard(board);
  }

 private:
  double x(double column) const { return kMargin + column * advance_; }
  double y(double line) const { return kMargin + line * lineHeight_; }

  void drawLine(const PageLine& line, const std::vector<bool>& hidden, size_t index) {
    std::string text;
    bool any = false;
    for (size_t c = 0; c < line.size(); ++c) {
      const bool shown = c >= hidden.size() || !hidden[c];
      const char32_t ch = shown ? line[c].character : U' ';
      any = any || ch != U' ';
      text += UnicodeToUtf8(ch);
    }
    const double top = y(static_cast<double>(index));
    if (any) {
      cairo_move_to(cr_, x(0), top + baseline_);
      cairo_show_text(cr_, text.c_str());
    }
    for (size_t c = 0; c < line.size(); ++c) {
      if (!line[c].underline || line[c].character == U' ') continue;
      if (c < hidden.size() && hidden[c]) continue;
      cairo_rectangle(cr_, x(static_cast<double>(c)), top + baseline_ + 0.12 * fontSize_, advance_,
                      0.07 * fontSize_);
    }
    cairo_fill(cr_);
  }

  void drawBoard(const PageBoard& board) {
    const BoardGeometry& g = GeometryOf(board.kind);
    const double side = g.squareColumns * advance_;
    const double left = x(g.left), top = y(board.line + g.top);
    for (const bool dark : {true, false}) {
      for (int square = 0; square < 64; ++square) {
        const int r = square / 8, f = square % 8;
        if (((r + f) % 2 == 0) == dark)
          cairo_rectangle(cr_, left + f * side, top + (7 - r) * side, side, side);
      }
      const double grey = dark ? kDarkSquare : kLightSquare;
      cairo_set_source_rgb(cr_, grey, grey, grey);
      cairo_fill(cr_);
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 0.8);
    cairo_rectangle(cr_, left, top, 8 * side, 8 * side);
    cairo_stroke(cr_);
    for (int square = 0; square < 64; ++square) {
      const char piece = board.squares[static_cast<size_t>(square)];
      if (piece == ' ') continue;
      const double sx = left + (square % 8) * side, sy = top + (7 - square / 8) * side;
      cairo_set_source_surface(cr_, figurine(piece, side), sx, sy);
      cairo_rectangle(cr_, sx, sy, side, side);
      cairo_fill(cr_);
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
  }

  // The figurine of a piece on a square of the side, drawn once and placed as often as it
  // stands on a board (the PDF then holds each figurine once).
  cairo_surface_t* figurine(char piece, double side) {
    for (const Figurine& f : figurines_)
      if (f.piece == piece && f.side == side) return f.surface.get();
    const cairo_rectangle_t extents{0, 0, side, side};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, kFigurineFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 0.86 * side);
    drawPiece(cr, piece, side / 2, side / 2);
    cairo_destroy(cr);
    figurines_.push_back({piece, side, {surface, cairo_surface_destroy}});
    return surface;
  }

  // A Black piece is its solid figurine; a White one the solid shape filled white with the
  // outline figurine over it, as diagrams print them. Both are drawn as shapes, so the
  // page's text is the report's text alone.
  static void drawPiece(cairo_t* cr, char piece, double cx, double cy) {
    const std::string solid = UnicodeToUtf8(SolidFigurine(piece));
    cairo_text_extents_t e;
    cairo_text_extents(cr, solid.c_str(), &e);
    const double ox = cx - (e.x_bearing + e.width / 2), oy = cy - (e.y_bearing + e.height / 2);
    const bool black = piece >= 'a';
    cairo_move_to(cr, ox, oy);
    cairo_text_path(cr, solid.c_str());
    cairo_set_source_rgb(cr, black ? 0 : 1, black ? 0 : 1, black ? 0 : 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!black) {
      const std::string outline = UnicodeToUtf8(SolidFigurine(piece) - 6);
      cairo_move_to(cr, ox, oy);
      cairo_text_path(cr, outline.c_str());
      cairo_fill(cr);
    }
  }

  struct Figurine {
    char piece;
    double side;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
  };
  std::vector<Figurine> figurines_;
  cairo_t* cr_;
  double advance_ = 0, fontSize_ = 0, lineHeight_ = 0, baseline_ = 0;
  int linesPerPage_ = 1;
};

}  // namespace

std::string PdfPages(std::string_view job, const PaperSize& paper) {
  std::string pdf;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &pdf, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Mardovex");
  cairo_t* cr = cairo_create(surface);
  {
    PageWriter writer(cr, paper);
    for (const Page& page : LayOutJob(job, writer.linesPerPage())) {
      writer.draw(page);
      cairo_show_page(cr);
    }
  }
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) {
    throw PrintoutError(std::string("the PDF could not be made: ") +
                        cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished));
  }
  return pdf;
}

}  // namespace mdx
