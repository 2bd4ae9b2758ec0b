// A printout as the 9-pin printer would put it on paper, drawn on pages of a PDF with real text:
// draft in a monospace face, letter quality in a serif, in the printer's 10 cpi columns and 6 lpi lines.
#pragma once

#include <string>
#include <vector>

#include "platform/printing/paper.h"
#include "platform/printing/paper_size.h"

namespace platform {

// Whether printouts can be rendered: false in a build without the PDF renderer, or where its library
// (cairo, loaded at the first call) is missing, which one line on standard error then says. Without
// it printout_pdf gives nothing.
bool pdf_renderer_available();
// The PDF file's bytes, on sheets of `paper` (by default the locale's); empty when there are no pages
// or rendering failed.
std::string printout_pdf(const std::vector<PaperPage>& pages, const PaperSize& paper = locale_paper());

}  // namespace platform
