#include "platform/printing/printout_pdf.h"

#ifdef KORVEL_PDF
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/kamenicky.h"
#endif

namespace platform {

#ifndef KORVEL_PDF

bool pdf_renderer_built() { return false; }
std::string printout_pdf(const std::vector<PaperPage>&) { return {}; }

#else

namespace {

// A4 in points; the 80 columns and 66 lines of the printer centred on it.
constexpr double kPageWidth = 595.276, kPageHeight = 841.890;
constexpr double kPitch = 72.0 / 10, kLinePitch = 72.0 / 6;
constexpr double kLeft = (kPageWidth - kPaperColumns * kPitch) / 2;
constexpr double kTop = (kPageHeight - kPaperLines * kLinePitch) / 2;
// The head's 9 dots are a point apart: letters 7 points tall above the baseline, descenders below.
constexpr double kBaseline = 9.0;
constexpr double kLetterHeight = 9.6;  // the size at which the faces' capitals are 7 points tall
// Fonts from fonts-dejavu-core: free, with every Czech letter, a monospace and a serif of one family.
constexpr const char* kDraftFace = "DejaVu Sans Mono";
constexpr const char* kLetterQualityFace = "DejaVu Serif";
constexpr double kLetterQualityWidth = 12.5;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// One run of cells in one face, drawn from its first column and squeezed into its columns if wider.
void draw_run(cairo_t* cr, const PaperLine& row, std::size_t from, std::size_t to, double baseline) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) utf8_append(text, row[i].c);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double room = static_cast<double>(to - from) * kPitch;
    const double squeeze = ext.x_advance > room ? room / ext.x_advance : 1.0;
    cairo_save(cr);
    cairo_translate(cr, kLeft + static_cast<double>(from) * kPitch, baseline);
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace

bool pdf_renderer_built() { return true; }

std::string printout_pdf(const std::vector<PaperPage>& pages) {
    if (pages.empty()) return {};
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &pdf, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Korvel");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "korvel");
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* draft =
        cairo_toy_font_face_create(kDraftFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_face_t* letter_quality =
        cairo_toy_font_face_create(kLetterQualityFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The draft face as wide as makes its advance one column.
    cairo_set_font_face(cr, draft);
    cairo_set_font_size(cr, 12.0);
    cairo_text_extents_t zero;
    cairo_text_extents(cr, "0", &zero);
    const double draft_width = zero.x_advance > 0 ? 12.0 * kPitch / zero.x_advance : 12.0;
    cairo_matrix_t draft_matrix, letter_quality_matrix;
    cairo_matrix_init_scale(&draft_matrix, draft_width, kLetterHeight);
    cairo_matrix_init_scale(&letter_quality_matrix, kLetterQualityWidth, kLetterHeight);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PaperPage& page : pages) {
        for (int l = 0; l < kPaperLines; ++l) {
            const PaperLine& row = page.lines[l];
            const double baseline = kTop + l * kLinePitch + kBaseline;
            std::size_t from = 0;
            while (from < row.size()) {
                const bool lq = row[from].letter_quality;
                std::size_t to = from;
                while (to < row.size() && row[to].letter_quality == lq) ++to;
                cairo_set_font_face(cr, lq ? letter_quality : draft);
                cairo_set_font_matrix(cr, lq ? &letter_quality_matrix : &draft_matrix);
                draw_run(cr, row, from, to, baseline);
                from = to;
            }
        }
        cairo_show_page(cr);
    }
    cairo_font_face_destroy(letter_quality);
    cairo_font_face_destroy(draft);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // The font caches and the font configuration are dropped with the page: printing is rare, and
    // the configuration holds memory that is otherwise never given back.
    cairo_debug_reset_static_data();
    FcFini();
    if (!ok || !finished) return {};
    return pdf;
}

#endif

}  // namespace platform
