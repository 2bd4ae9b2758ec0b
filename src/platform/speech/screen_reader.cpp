#include "platform/speech/screen_reader.h"

#include "platform/speech/spoken_forms.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace platform {

namespace {

bool ends_a_sentence(const std::string& s) {
    return !s.empty() && std::string_view(".,!?:;").find(s.back()) != std::string_view::npos;
}

}  // namespace

std::string ScreenReader::spoken_form(std::string_view kamenicky) {
    std::string out;
    bool space = false, line_break = false;
    for (char ch : kamenicky) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 32 || b == 127 || b == ' ') {
            space = !out.empty();
            line_break = line_break || (space && ch == kLineBreak);
            continue;
        }
        if (space) out += line_break ? kLineBreak : ' ';
        space = line_break = false;
        out += ch;
    }
    return out;
}

// The marked letters of a button or a prompt: drawn over its word, blank but for letters of the word at
// the same places. They recolour what is already read.
bool ScreenReader::is_letter_overlay(int x, int y, std::string_view kamenicky) const {
    // A translated word marks its key letter alone, drawn where it stands in the word.
    const bool letter = kamenicky.size() == 1 && std::isalpha(static_cast<unsigned char>(kamenicky[0]));
    for (const Entry& e : screen_) {
        if (letter && e.y == y && e.text.size() > 1 && e.text.find(kamenicky[0]) != std::string::npos &&
            std::abs(e.x - x) <= 6 * static_cast<int>(e.text.size()))
            return true;
        if (e.y != y || std::abs(e.x - x) > 2 || e.text.size() != kamenicky.size() || e.text == kamenicky)
            continue;
        bool subset = true;
        for (std::size_t i = 0; i < kamenicky.size() && subset; ++i)
            subset = kamenicky[i] == ' ' || kamenicky[i] == e.text[i];
        if (subset) return true;
    }
    return false;
}

// The marked letters of a text drawn with gaps for them (the bin's " dpadky a  okumenty." and then
// "o         d         " in another colour): they go into the gaps, so the words are said whole.
bool ScreenReader::fill_marked_letters(int x, int y, std::string_view kamenicky) {
    for (Entry& e : screen_) {
        if (e.y != y || std::abs(e.x - x) > 2 || e.text.size() != kamenicky.size() || e.overlay) continue;
        bool fits = true, fills = false;
        for (std::size_t i = 0; i < kamenicky.size() && fits; ++i) {
            if (kamenicky[i] == ' ' || kamenicky[i] == e.text[i]) continue;
            fits = e.text[i] == ' ';
            fills = true;
        }
        if (!fits || !fills) continue;
        std::string whole = e.text;
        for (std::size_t i = 0; i < kamenicky.size(); ++i)
            if (kamenicky[i] != ' ') whole[i] = kamenicky[i];
        for (Drawn& d : drawn_)
            if (d.entry == e) d.entry.text = whole;
        e.text = std::move(whole);
        return true;
    }
    return false;
}

void ScreenReader::text(int x, int y, const Style& style, std::string_view kamenicky) {
    changed_ = true;
    // A lone space is kept: a title drawn a letter at a time has its word breaks in them.
    if ((spoken_form(kamenicky).empty() && kamenicky != " ") || is_letter_overlay(x, y, kamenicky) ||
        fill_marked_letters(x, y, kamenicky))
        return;
    if (quiet_) {
        Entry entry{x, y, style, std::string(kamenicky), false};
        if (std::find(screen_.begin(), screen_.end(), entry) == screen_.end()) screen_.push_back(entry);
        return;
    }
    const bool overlay = std::any_of(screen_.begin(), screen_.end(), [&](const Entry& e) {
        return e.x == x && e.y == y && !e.overlay && !(e.style == style);
    });
    // Text is drawn without erasing what lies under it: a text drawn on another (the money after the
    // cash row) joins it on the screen.
    Entry entry{x, y, style, std::string(kamenicky), overlay};
    if (std::find(screen_.begin(), screen_.end(), entry) == screen_.end()) screen_.push_back(entry);
    int region = -1;
    for (auto it = region_order_.rbegin(); it != region_order_.rend(); ++it) {
        if (regions_[static_cast<std::size_t>(*it)].contains(x, y)) {
            region = *it;
            break;
        }
    }
    drawn_.push_back({std::move(entry), region});
}

void ScreenReader::note(std::string_view kamenicky) {
    if (kamenicky.empty()) return;
    drawn_.push_back({Entry{0, 0, {}, std::string(kamenicky), true}, -1, true});
}

void ScreenReader::cleared(int x1, int y1, int x2, int y2) {
    changed_ = true;
    const Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    std::erase_if(screen_, [&](const Entry& e) { return r.contains(e.x, e.y); });
    const auto found = std::find(regions_.begin(), regions_.end(), r);
    const int index = static_cast<int>(found - regions_.begin());
    if (found == regions_.end()) {
        regions_.push_back(r);
        headings_.emplace_back();
    }
    if (!pending_heading_.empty()) headings_[static_cast<std::size_t>(index)] = std::move(pending_heading_);
    pending_heading_.clear();
    std::erase(region_order_, index);
    region_order_.push_back(index);
}

void ScreenReader::forget() {
    screen_.clear();
    heard_.clear();  // what the old screen said counts for nothing on the new one
    cleared(-100000, -100000, 100000, 100000);
}

bool ScreenReader::heard_has(const Entry& e) const {
    return std::find(heard_.begin(), heard_.end(), e) != heard_.end();
}

namespace {

// Letters drawn one at a time along a line make one word (digits in a row stay numbers).
template <typename E>
bool joins_letters(const E& before, const E& e) {
    auto letter = [](const E& x) { return x.text.size() == 1 && (x.text[0] < '0' || x.text[0] > '9'); };
    return letter(e) && letter(before) && before.y == e.y;
}

}  // namespace

std::string ScreenReader::shown(int x1, int y1, int x2, int y2) const {
    const Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    std::vector<Entry> in;
    for (const Entry& e : screen_)
        if (r.contains(e.x, e.y) && !e.overlay) in.push_back(e);
    std::stable_sort(in.begin(), in.end(),
                     [](const Entry& a, const Entry& c) { return std::tie(a.y, a.x) < std::tie(c.y, c.x); });
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (i > 0 && joins_letters(in[i - 1], in[i])) out += in[i].text;
        else if (in[i].text == " ") out += ' ';
        else append_line(out, spoken_form(in[i].text));
    }
    return spoken_form(out);
}

std::string ScreenReader::end_update() {
    // Blocks: runs of texts of one style drawn into one area, as the lines of a description or a
    // dialog's question; a selection frame is a block of its own.
    struct Block {
        int region;
        bool overlay;
        Style style;
        std::vector<Entry> entries;
        bool has_new = false;
        bool speak = false;
        bool note = false;
    };
    std::vector<Block> blocks;
    for (const Drawn& d : drawn_) {
        const Entry& e = d.entry;
        if (d.note) {
            blocks.push_back({-1, true, {}, {e}, true, true, true});
            continue;
        }
        // Only what the screen shows as the program waits is read: a button's pressed look is gone by then.
        if (std::find(screen_.begin(), screen_.end(), e) == screen_.end()) continue;
        if (blocks.empty() || blocks.back().region != d.region || blocks.back().overlay || e.overlay ||
            !(blocks.back().style == e.style))
            blocks.push_back({d.region, e.overlay, e.style, {}});
        Block& b = blocks.back();
        if (std::find(b.entries.begin(), b.entries.end(), e) == b.entries.end()) b.entries.push_back(e);
        if (!heard_has(e)) b.has_new = true;
    }
    // An area cleared in this update is read from its first block with a new text to its end (the
    // items listed under a new description with it); an area drawn again as it was, or with texts only
    // gone, says nothing. A text outside any cleared area, or a selection frame, is read when it is new.
    for (std::size_t r = 0; r < regions_.size(); ++r) {
        const int region = static_cast<int>(r);
        auto first = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) {
            return b.region == region && !b.overlay && b.has_new;
        });
        for (auto it = first; it != blocks.end(); ++it)
            if (it->region == region && !it->overlay) it->speak = true;
    }
    for (Block& b : blocks)
        if ((b.overlay || b.region < 0) && b.has_new) b.speak = true;

    std::string utterance;
    std::vector<const Block*> spoken;
    std::vector<bool> headed(regions_.size(), false);
    for (Block& b : blocks) {
        if (!b.speak) continue;
        if (b.region >= 0 && !b.overlay && !headed[static_cast<std::size_t>(b.region)]) {
            headed[static_cast<std::size_t>(b.region)] = true;
            const std::string& h = headings_[static_cast<std::size_t>(b.region)];
            if (!h.empty()) {
                if (!utterance.empty()) utterance += ends_a_sentence(utterance) ? " " : ". ";
                utterance += h;
            }
        }
        std::stable_sort(b.entries.begin(), b.entries.end(), [](const Entry& a, const Entry& c) {
            return std::tie(a.y, a.x) < std::tie(c.y, c.x);
        });
        if (std::any_of(spoken.begin(), spoken.end(),
                        [&](const Block* s) { return s->entries == b.entries; }))
            continue;  // drawn twice in one update, said once
        spoken.push_back(&b);
        // A headed area is a list: a pause between its rows.
        const bool list = b.region >= 0 && !headings_[static_cast<std::size_t>(b.region)].empty();
        std::string said;
        for (std::size_t i = 0; i < b.entries.size(); ++i) {
            const Entry& e = b.entries[i];
            const bool letters = i > 0 && joins_letters(b.entries[i - 1], e);
            if (letters) said += e.text;
            else if (e.text == " ") said += ' ';  // a title's word break, at a line's start too
            else if (list && !said.empty() && !spoken_form(e.text).empty())
                said += ", " + spoken_form(e.text);
            else append_line(said, spoken_form(e.text));
        }
        said = spoken_form(said);
        if (said.empty()) continue;
        // A note that starts with a line break keeps it where it joins what came before.
        const bool breaks = b.note && b.entries.front().text.front() == kLineBreak;
        if (!utterance.empty()) {
            if (!ends_a_sentence(utterance)) utterance += '.';
            utterance += breaks ? kLineBreak : ' ';
        }
        utterance += said;
    }
    if (utterance.empty()) utterance = fallback_;
    fallback_.clear();
    // The model is copied only when something was drawn or cleared: a program that only looks for
    // input (a day of waiting) changes nothing.
    if (std::exchange(changed_, false)) heard_ = screen_;
    drawn_.clear();
    regions_.clear();
    headings_.clear();
    region_order_.clear();
    return utterance;
}

}  // namespace platform
