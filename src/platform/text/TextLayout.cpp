/*
 * Turns UTF-8 text into wrapped lines and, for renderText, into an RGBA picture drawn with
 * SDL_ttf. The bytes become code points without carriage returns; Layout gives each a font face
 * and a break flag, and layLines cuts them into half-open index ranges. wrapText writes these
 * ranges back as strings, while renderText measures and aligns them, gathers glyph coverage in a
 * fill and a stroke mask, and blends the two. Both take the same path, so their lines agree. All
 * ranges index the one filtered code point vector, which must stay unchanged while they are in
 * use.
 */
#include "platform/text/TextLayout.h"

#include "platform/render/Image.h"
#include "platform/text/FontSet.h"
#include "platform/text/LineBreaks.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

namespace {

// Caps each side of the picture in pixels. Alignment still uses the uncapped box, and what falls
// outside the canvas is clipped.
const int kMaxCanvas = 4096;

// Packs six bits into each following byte: 0x3042 takes the three-byte branch and gives E3 81 82.
void appendUtf8(std::string& s, uint32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Neighbouring code points that share a face, measured and drawn as one string.
struct Run
{
    FontSet::Face face;
    std::string text;
};

// Keeps references to the code points and the style, so both must outlive it. faces_ and breaks_
// run parallel to the code points.
class Layout
{
public:
    Layout(const std::vector<uint32_t>& cps, const TextStyle& st) : cps_(cps), st_(st), breaks_(lineBreaks(cps))
    {
        FontSet& fs = FontSet::getInstance();
        faces_.resize(cps.size());
        for (size_t i = 0; i < cps.size(); ++i) {
            FontSet::Face f = fs.faceFor(cps[i], st.bold);
            // a mark stays with its base letter's font when that font has it
            if (i > 0 && isCombining(cps[i]) && f != faces_[i - 1]) {
                // The size only serves to open the font for the glyph check. faces_[i - 1] is
                // already settled, so a second mark can follow the first to the base letter's
                // face.
                TTF_Font* prev = fs.font(faces_[i - 1], 16, st.bold);
                if (prev && TTF_GlyphIsProvided32(prev, cps[i]))
                    f = faces_[i - 1];
            }
            faces_[i] = f;
        }
    }

    std::vector<Run> runs(size_t a, size_t b) const
    {
        std::vector<Run> out;
        for (size_t i = a; i < b; ++i) {
            if (out.empty() || out.back().face != faces_[i])
                out.push_back(Run{faces_[i], std::string()});
            appendUtf8(out.back().text, cps_[i]);
        }
        return out;
    }

    // Measures whole runs, so kerning inside a run counts. A run whose font is missing or cannot
    // be measured adds nothing.
    int width(size_t a, size_t b) const
    {
        int w = 0;
        for (const Run& r : runs(a, b)) {
            TTF_Font* f = FontSet::getInstance().font(r.face, st_.pixelSize, st_.bold);
            int rw = 0, rh = 0;
            if (f && TTF_SizeUTF8(f, r.text.c_str(), &rw, &rh) == 0)
                w += rw;
        }
        return w;
    }

    // A range of spaces alone shrinks to an empty one at a, never below it.
    size_t trimEnd(size_t a, size_t b) const
    {
        while (b > a && isBreakSpace(cps_[b - 1]))
            --b;
        return b;
    }

    // The end of the character at i with its marks.
    size_t clusterEnd(size_t i, size_t end) const
    {
        // Steps over the first code point whatever it is, so the loops built on this move on even
        // when a text starts with a mark.
        ++i;
        while (i < end && isCombining(cps_[i]))
            ++i;
        return i;
    }

    // The end of the unit starting at i: what lies up to the next place a
    // line may break (a word with its trailing spaces, a Thai word, one
    // character of a script without spaces).
    size_t unitEnd(size_t i, size_t end) const
    {
        // The flag at i itself is not looked at: it would end the unit before it began.
        size_t j = clusterEnd(i, end);
        while (j < end && !breaks_[j])
            ++j;
        return j;
    }

    // Fills lines greedily and appends them for one paragraph; an empty paragraph still gives one
    // empty line. With letters 10 wide, a space 5 and maxW 30, "ab cd" fits "ab " as 20, then
    // finds 45 for the whole, so the lines are (0,3) and (3,5).
    void wrap(size_t p0, size_t p1, int maxW, std::vector<std::pair<size_t, size_t>>& lines) const
    {
        if (maxW <= 0 || p0 == p1) {
            lines.emplace_back(p0, p1);
            return;
        }
        size_t start = p0, i = p0;
        while (i < p1) {
            size_t j = unitEnd(i, p1);
            // Spaces at the end are left out of the measure, so they may hang past the edge
            // without forcing a break.
            if (width(start, trimEnd(start, j)) <= maxW) {
                i = j;
                continue;
            }
            // Cuts before the unit that did not fit and leaves i where it is, so the same unit is
            // tried again alone on the new line.
            if (start < i) {
                lines.emplace_back(start, i);
                start = i;
                continue;
            }
            // one unit wider than the box: break it between characters
            size_t end = trimEnd(i, j), k = i;
            while (k < end) {
                size_t c = clusterEnd(k, end);
                // k > start keeps at least one character on a line, even one wider than the box.
                // Five letters 10 wide in a box of 25 give (0,2) and (2,4), and the fifth stays
                // open in start.
                if (k > start && width(start, c) > maxW) {
                    lines.emplace_back(start, k);
                    start = k;
                }
                k = c;
            }
            // The open rest of the broken unit is not closed here, so the next unit may still join
            // its line.
            i = j;
        }
        lines.emplace_back(start, p1);
    }

private:
    const std::vector<uint32_t>& cps_;
    const TextStyle& st_;
    std::vector<bool> breaks_;
    std::vector<FontSet::Face> faces_;
};

// The code points of a text as they are laid out, and its lines.
std::vector<std::pair<size_t, size_t>> layLines(const Layout& layout, const std::vector<uint32_t>& cps, int width)
{
    std::vector<std::pair<size_t, size_t>> lines;
    if (!cps.empty()) {
        size_t p = 0;
        // Runs one past the end to close the last paragraph. "a\n" gives (0,1) and the empty
        // (2,2), so a final newline counts as a line; an empty text has none.
        for (size_t i = 0; i <= cps.size(); ++i)
            if (i == cps.size() || cps[i] == '\n') {
                layout.wrap(p, i, width, lines);
                p = i + 1;
            }
    }
    return lines;
}

std::vector<uint32_t> drawnCodePoints(const std::string& text)
{
    std::vector<uint32_t> cps = decodeUtf8(text);
    // carriage returns of CR LF texts are not drawn
    cps.erase(std::remove(cps.begin(), cps.end(), uint32_t('\r')), cps.end());
    return cps;
}

// Coverage of a rendered run, kept at the brightest.
void blitCoverage(SDL_Surface* s, std::vector<uint8_t>& mask, int mw, int mh, int x0, int y0)
{
    if (!s)
        return;
    // In this packed format alpha is the top byte of the 32-bit value on any byte order. A
    // converted copy is freed below; the surface passed in stays the caller's.
    SDL_Surface* argb =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= mh)
            continue;
        // Rows are stepped by pitch in bytes, since a surface row may be padded beyond its width.
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= mw)
                continue;
            uint8_t a = uint8_t(row[x] >> 24);
            uint8_t& m = mask[size_t(ty) * mw + tx];
            // Taking the maximum lets overlapping runs share pixels without the later one erasing
            // the earlier.
            m = std::max(m, a);
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != s)
        SDL_FreeSurface(argb);
}

void fillBar(std::vector<uint8_t>& mask, int mw, int mh, int x0, int y0, int w, int h)
{
    for (int y = std::max(0, y0); y < std::min(mh, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(mw, x0 + w); ++x)
            mask[size_t(y) * mw + x] = 255;
}

} // namespace

std::vector<uint32_t> decodeUtf8(const std::string& s)
{
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A length of 0 marks a byte that cannot start a character, such as a stray continuation
        // byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are no characters, even when their bytes are well
        // formed.
        if (ok && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        // Skips only one byte, so decoding picks up at the next good character: E3 81 followed by
        // "a" gives two U+FFFD and then the "a".
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

std::vector<std::string> wrapText(const std::string& text, const TextStyle& st)
{
    std::vector<uint32_t> cps = drawnCodePoints(text);
    Layout layout(cps, st);
    std::vector<std::string> out;
    for (const auto& l : layLines(layout, cps, st.boxWidth)) {
        out.emplace_back();
        for (size_t i = l.first; i < layout.trimEnd(l.first, l.second); ++i)
            appendUtf8(out.back(), cps[i]);
    }
    return out;
}

int renderText(const std::string& text, const TextStyle& st, Image& out, Size& contentSize, Rect* textRect,
               Rect* inkRect)
{
    // The results are cleared first, so the early returns below leave no old values in them.
    contentSize = Size::ZERO;
    if (textRect)
        *textRect = Rect();
    if (inkRect)
        *inkRect = Rect();
    FontSet& fs = FontSet::getInstance();
    TTF_Font* main = fs.font(FontSet::MAIN, st.pixelSize, st.bold);
    std::vector<uint32_t> cps = drawnCodePoints(text);
    Layout layout(cps, st);
    std::vector<std::pair<size_t, size_t>> lines = layLines(layout, cps, st.boxWidth);
    // Line pitch and baseline come from the main face for all lines, so a fallback face does not
    // shift the spacing.
    int lineSkip = main ? TTF_FontLineSkip(main) : st.pixelSize;
    int ascent = main ? TTF_FontAscent(main) : st.pixelSize;
    std::vector<int> widths;
    int textW = 0;
    for (const auto& l : lines) {
        widths.push_back(layout.width(l.first, layout.trimEnd(l.first, l.second)));
        textW = std::max(textW, widths.back());
    }
    int textH = int(lines.size()) * lineSkip;
    int t = std::max(0, st.outline);
    int boxW = st.boxWidth > 0 ? st.boxWidth : textW;
    int boxH = st.boxHeight > 0 ? st.boxHeight : textH;
    // The outline adds a margin on both sides: a 100 x 40 box with outline 2 makes a 104 x 44
    // picture.
    int cw = std::min(kMaxCanvas, boxW + 2 * t), ch = std::min(kMaxCanvas, boxH + 2 * t);
    if (lines.empty() && st.boxWidth <= 0 && st.boxHeight <= 0)
        return 0;
    contentSize = Size(float(cw), float(ch));
    // Negative when the text is higher than a centred or bottom-aligned box: 60 in 40, centred,
    // starts at -10 and loses both ends to clipping.
    int top = st.vAlign == 1 ? (boxH - textH) / 2 : st.vAlign == 2 ? boxH - textH : 0;
    if (textRect && !lines.empty()) {
        int x0 = boxW, x1 = 0;
        for (int lw : widths) {
            int x = st.hAlign == 1 ? (boxW - lw) / 2 : st.hAlign == 2 ? boxW - lw : 0;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + lw);
        }
        // boxH + 2t is the picture's height, top its first line's offset from the top
        *textRect = Rect(float(x0), float(boxH - top - textH), float(x1 - x0 + 2 * t), float(textH + 2 * t));
    }
    // Reached, for one, by a lone newline without a box: its lines count, but there is no width to
    // draw.
    if (cw <= 0 || ch <= 0)
        return int(lines.size());

    // The stroke mask is empty without an outline, so it may be indexed only when t > 0.
    std::vector<uint8_t> fill(size_t(cw) * ch, 0), stroke(t > 0 ? size_t(cw) * ch : 0, 0);
    const SDL_Color white = {255, 255, 255, 255};
    int barH = std::max(1, st.pixelSize / 16), barGap = std::max(1, st.pixelSize / 10);
    for (size_t k = 0; k < lines.size(); ++k) {
        int lw = widths[k];
        int x = st.hAlign == 1 ? (boxW - lw) / 2 : st.hAlign == 2 ? boxW - lw : 0;
        int y = top + int(k) * lineSkip;
        size_t end = layout.trimEnd(lines[k].first, lines[k].second);
        for (const Run& r : layout.runs(lines[k].first, end)) {
            TTF_Font* f = fs.font(r.face, st.pixelSize, st.bold);
            if (!f)
                continue;
            // Puts each face on the main baseline: a fallback ascent of 30 against 24 starts 6
            // pixels higher.
            int ry = y + ascent - TTF_FontAscent(f);
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), white);
            blitCoverage(s, fill, cw, ch, t + x, t + ry);
            if (t > 0) {
                TTF_Font* of = fs.font(r.face, st.pixelSize, st.bold, t);
                SDL_Surface* o = of ? TTF_RenderUTF8_Blended(of, r.text.c_str(), white) : nullptr;
                // Drawn t further left and up than the fill, because the outlined glyphs reach t
                // beyond the plain ones on each side.
                blitCoverage(o, stroke, cw, ch, x, ry);
                if (o)
                    SDL_FreeSurface(o);
            }
            int rw = s ? s->w : 0;
            if (s)
                SDL_FreeSurface(s);
            int mw = 0, mh = 0;
            // Advances by the measured width, as Layout::width does, so the runs add up to the
            // width used for alignment. The surface width stands in when measuring fails.
            if (TTF_SizeUTF8(f, r.text.c_str(), &mw, &mh) == 0)
                rw = mw;
            x += rw;
        }
        if (st.underline && lw > 0) {
            // Worked out afresh because x has moved to the end of the line by now.
            int bx = st.hAlign == 1 ? (boxW - lw) / 2 : st.hAlign == 2 ? boxW - lw : 0;
            int by = y + ascent + barGap;
            fillBar(fill, cw, ch, t + bx, t + by, lw, barH);
            if (t > 0)
                fillBar(stroke, cw, ch, bx, by, lw + 2 * t, barH + 2 * t);
        }
    }

    // the text over its outline, straight alpha
    std::vector<uint8_t> px(size_t(cw) * ch * 4, 0);
    const Color4B& fc = st.textColor;
    const Color4B& oc = st.outlineColor;
    int inkX0 = cw, inkX1 = -1, inkY0 = ch, inkY1 = -1;
    for (size_t i = 0; i < fill.size(); ++i) {
        float af = fill[i] / 255.f * fc.a / 255.f;
        float ao = t > 0 ? stroke[i] / 255.f * oc.a / 255.f : 0.f;
        // The outline shows only where the fill leaves room. Dividing by a below gives straight
        // colour, and fully clear pixels are skipped first, so a is above 0 there. White at 0.5
        // over a solid black outline gives grey 128 at full alpha.
        float a = af + ao * (1.f - af);
        if (a <= 0.f)
            continue;
        if (a >= 0.25f) {
            int x = int(i % size_t(cw)), y = int(i / size_t(cw));
            inkX0 = std::min(inkX0, x);
            inkX1 = std::max(inkX1, x);
            inkY0 = std::min(inkY0, y);
            inkY1 = std::max(inkY1, y);
        }
        float wo = ao * (1.f - af);
        px[i * 4] = uint8_t((fc.r * af + oc.r * wo) / a + 0.5f);
        px[i * 4 + 1] = uint8_t((fc.g * af + oc.g * wo) / a + 0.5f);
        px[i * 4 + 2] = uint8_t((fc.b * af + oc.b * wo) / a + 0.5f);
        px[i * 4 + 3] = uint8_t(a * 255.f + 0.5f);
    }
    out.initWithRawData(px.data(), cw, ch);
    // Mask rows count from the top, the rectangle from the bottom: ink in rows 12 to 31 of 44
    // gives y 12 and height 20. inkX1 is still -1 when no pixel was opaque enough, and the
    // rectangle stays empty.
    if (inkRect && inkX1 >= 0)
        *inkRect = Rect(float(inkX0), float(ch - 1 - inkY1), float(inkX1 - inkX0 + 1), float(inkY1 - inkY0 + 1));
    return int(lines.size());
}

} // namespace eng
