#include "platform/printing/printout_pdf.h"

#ifdef KORVEL_PDF
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/kamenicky.h"
#include "platform/shared_library.h"
#endif

namespace platform {

#ifndef KORVEL_PDF

bool pdf_renderer_available() { return false; }
std::string printout_pdf(const std::vector<PaperPage>&, const PaperSize&) { return {}; }

#else

namespace {

// The printer's 80 columns and 66 lines, in points, centred on the sheet.
constexpr double kPitch = 72.0 / 10, kLinePitch = 72.0 / 6;
// A4 is narrower than the printer's 8 inches of columns, Letter as tall as its 11 inches of lines: the
// page is drawn a little smaller, about its centre, so that a quarter inch stays clear at every edge,
// where printers cannot print.
constexpr double kMargin = 72.0 / 4;
double shrink_for(const PaperSize& paper) {
    return std::min((paper.width - 2 * kMargin) / (kPaperColumns * kPitch),
                    (paper.height - 2 * kMargin) / (kPaperLines * kLinePitch));
}
// The head's 9 dots are a point apart: letters 7 points tall above the baseline, descenders below.
constexpr double kBaseline = 9.0;
constexpr double kLetterHeight = 9.6;  // the size at which the faces' capitals are 7 points tall
// Fonts from fonts-dejavu-core: free, with every Czech letter, a monospace and a serif of one family.
constexpr const char* kDraftFace = "DejaVu Sans Mono";
constexpr const char* kLetterQualityFace = "DejaVu Serif";
constexpr double kLetterQualityWidth = 12.5;

// cairo, loaded at the first printout: most runs never print, and a machine without it still plays.
struct Cairo {
    decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
    decltype(&::cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
    decltype(&::cairo_create) create;
    decltype(&::cairo_destroy) destroy;
    decltype(&::cairo_status) status;
    decltype(&::cairo_toy_font_face_create) toy_font_face_create;
    decltype(&::cairo_font_face_destroy) font_face_destroy;
    decltype(&::cairo_set_font_face) set_font_face;
    decltype(&::cairo_set_font_size) set_font_size;
    decltype(&::cairo_set_font_matrix) set_font_matrix;
    decltype(&::cairo_matrix_init_scale) matrix_init_scale;
    decltype(&::cairo_text_extents) text_extents;
    decltype(&::cairo_set_source_rgb) set_source_rgb;
    decltype(&::cairo_save) save;
    decltype(&::cairo_restore) restore;
    decltype(&::cairo_translate) translate;
    decltype(&::cairo_scale) scale;
    decltype(&::cairo_move_to) move_to;
    decltype(&::cairo_show_text) show_text;
    decltype(&::cairo_show_page) show_page;
    decltype(&::cairo_surface_finish) surface_finish;
    decltype(&::cairo_surface_status) surface_status;
    decltype(&::cairo_surface_destroy) surface_destroy;
    decltype(&::cairo_debug_reset_static_data) debug_reset_static_data;
    decltype(&::FcFini) fc_fini = nullptr;  // fontconfig, which cairo loads with it; may be missing
};

constexpr const char* kCairoLibrary = "libcairo.so.2";
constexpr const char* kFontconfigLibrary = "libfontconfig.so.1";

std::optional<Cairo> load_cairo() {
    static SharedLibrary library(kCairoLibrary);
    Cairo c{};
    const bool ok =
        library.bind(c.pdf_surface_create_for_stream, "cairo_pdf_surface_create_for_stream") &&
        library.bind(c.pdf_surface_set_metadata, "cairo_pdf_surface_set_metadata") &&
        library.bind(c.create, "cairo_create") && library.bind(c.destroy, "cairo_destroy") &&
        library.bind(c.status, "cairo_status") &&
        library.bind(c.toy_font_face_create, "cairo_toy_font_face_create") &&
        library.bind(c.font_face_destroy, "cairo_font_face_destroy") &&
        library.bind(c.set_font_face, "cairo_set_font_face") &&
        library.bind(c.set_font_size, "cairo_set_font_size") &&
        library.bind(c.set_font_matrix, "cairo_set_font_matrix") &&
        library.bind(c.matrix_init_scale, "cairo_matrix_init_scale") &&
        library.bind(c.text_extents, "cairo_text_extents") &&
        library.bind(c.set_source_rgb, "cairo_set_source_rgb") && library.bind(c.save, "cairo_save") &&
        library.bind(c.restore, "cairo_restore") && library.bind(c.translate, "cairo_translate") &&
        library.bind(c.scale, "cairo_scale") && library.bind(c.move_to, "cairo_move_to") &&
        library.bind(c.show_text, "cairo_show_text") && library.bind(c.show_page, "cairo_show_page") &&
        library.bind(c.surface_finish, "cairo_surface_finish") &&
        library.bind(c.surface_status, "cairo_surface_status") &&
        library.bind(c.surface_destroy, "cairo_surface_destroy") &&
        library.bind(c.debug_reset_static_data, "cairo_debug_reset_static_data");
    if (!ok) {
        std::fprintf(stderr, "%s: no PDF printouts: %s (Debian package libcairo2)\n",
                     program_invocation_short_name, library.error().c_str());
        return std::nullopt;
    }
    static SharedLibrary fontconfig(kFontconfigLibrary);
    fontconfig.bind(c.fc_fini, "FcFini");
    return c;
}

// Loaded once; null when cairo cannot be had (said once on standard error).
const Cairo* cairo() {
    static const std::optional<Cairo> loaded = load_cairo();
    return loaded ? &*loaded : nullptr;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// One run of cells in one face, drawn from its first column and squeezed into its columns if wider.
void draw_run(const Cairo& c, cairo_t* cr, const PaperLine& row, std::size_t from, std::size_t to,
              double left, double baseline) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) utf8_append(text, row[i].c);
    cairo_text_extents_t ext;
    c.text_extents(cr, text.c_str(), &ext);
    const double room = static_cast<double>(to - from) * kPitch;
    const double squeeze = ext.x_advance > room ? room / ext.x_advance : 1.0;
    c.save(cr);
    c.translate(cr, left + static_cast<double>(from) * kPitch, baseline);
    c.scale(cr, squeeze, 1.0);
    c.move_to(cr, 0, 0);
    c.show_text(cr, text.c_str());
    c.restore(cr);
}

}  // namespace

bool pdf_renderer_available() { return cairo() != nullptr; }

std::string printout_pdf(const std::vector<PaperPage>& pages, const PaperSize& paper) {
    const Cairo* loaded = cairo();
    if (pages.empty() || !loaded) return {};
    const Cairo& c = *loaded;
    const double left = (paper.width - kPaperColumns * kPitch) / 2;
    const double top = (paper.height - kPaperLines * kLinePitch) / 2;
    const double shrink = shrink_for(paper);
    std::string pdf;
    cairo_surface_t* surface = c.pdf_surface_create_for_stream(append, &pdf, paper.width, paper.height);
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Korvel");
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "korvel");
    cairo_t* cr = c.create(surface);
    cairo_font_face_t* draft =
        c.toy_font_face_create(kDraftFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_face_t* letter_quality =
        c.toy_font_face_create(kLetterQualityFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The draft face as wide as makes its advance one column.
    c.set_font_face(cr, draft);
    c.set_font_size(cr, 12.0);
    cairo_text_extents_t zero;
    c.text_extents(cr, "0", &zero);
    const double draft_width = zero.x_advance > 0 ? 12.0 * kPitch / zero.x_advance : 12.0;
    cairo_matrix_t draft_matrix, letter_quality_matrix;
    c.matrix_init_scale(&draft_matrix, draft_width, kLetterHeight);
    c.matrix_init_scale(&letter_quality_matrix, kLetterQualityWidth, kLetterHeight);
    c.set_source_rgb(cr, 0, 0, 0);
    for (const PaperPage& page : pages) {
        c.save(cr);
        c.translate(cr, paper.width / 2, paper.height / 2);
        c.scale(cr, shrink, shrink);
        c.translate(cr, -paper.width / 2, -paper.height / 2);
        for (int l = 0; l < kPaperLines; ++l) {
            const PaperLine& row = page.lines[l];
            const double baseline = top + l * kLinePitch + kBaseline;
            std::size_t from = 0;
            while (from < row.size()) {
                const bool lq = row[from].letter_quality;
                std::size_t to = from;
                while (to < row.size() && row[to].letter_quality == lq) ++to;
                c.set_font_face(cr, lq ? letter_quality : draft);
                c.set_font_matrix(cr, lq ? &letter_quality_matrix : &draft_matrix);
                draw_run(c, cr, row, from, to, left, baseline);
                from = to;
            }
        }
        c.restore(cr);
        c.show_page(cr);
    }
    c.font_face_destroy(letter_quality);
    c.font_face_destroy(draft);
    const bool ok = c.status(cr) == CAIRO_STATUS_SUCCESS;
    c.destroy(cr);
    c.surface_finish(surface);
    const bool finished = c.surface_status(surface) == CAIRO_STATUS_SUCCESS;
    c.surface_destroy(surface);
    // The font caches and the font configuration are dropped with the page: printing is rare, and
    // the configuration holds memory that is otherwise never given back.
    c.debug_reset_static_data();
    if (c.fc_fini) c.fc_fini();
    if (!ok || !finished) return {};
    return pdf;
}

#endif

}  // namespace platform
