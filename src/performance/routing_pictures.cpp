// The routing pictures of the Effect sheet: the static diagram, the insertion switches' lines
// and the individual output's paths.
#include "performance/routing_pictures.h"

#include <cstdlib>

#include "forms/effect_diagram.h"
#include "performance/performance_page.h"

namespace qp::performance {

namespace d = forms::effect_diagram;
using ui::Colors::Black;
using ui::Colors::White;

// ---- drawing ------------------------------------------------------------------------------

std::vector<ui::Point> strokePixels(const Stroke& stroke)
{
    std::vector<ui::Point> out;
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        // Bresenham from the start point up to, not including, the end point.
        ui::Point p = stroke.points[i - 1];
        const ui::Point end = stroke.points[i];
        const int dx = std::abs(end.x - p.x);
        const int dy = -std::abs(end.y - p.y);
        const int sx = p.x < end.x ? 1 : -1;
        const int sy = p.y < end.y ? 1 : -1;
        int error = dx + dy;
        while (p.x != end.x || p.y != end.y) {
            out.push_back(p);
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                p.x += sx;
            }
            if (e2 <= dx) {
                error += dx;
                p.y += sy;
            }
        }
    }
    return out;
}

namespace {
void paintStroke(ui::Canvas& c, const Stroke& s)
{
    c.setBrush(s.colour);
    const int w = s.width < 1 ? 1 : s.width;
    for (std::size_t i = 1; i < s.points.size(); ++i) {
        const ui::Point a = s.points[i - 1];
        const ui::Point b = s.points[i];
        if (a.x != b.x && a.y != b.y) {
            for (const auto& p : strokePixels(Stroke{{a, b}, s.colour, w}))
                c.fillRect({p.x - w / 2, p.y - w / 2, w, w});
            continue;
        }
        // Straight across or down: one rectangle from the start to the pixel before the end.
        if (a.x == b.x && a.y == b.y) continue;
        const int x0 = a.x == b.x ? a.x : (b.x > a.x ? a.x : b.x + 1);
        const int x1 = a.x == b.x ? a.x : (b.x > a.x ? b.x - 1 : a.x);
        const int y0 = a.y == b.y ? a.y : (b.y > a.y ? a.y : b.y + 1);
        const int y1 = a.y == b.y ? a.y : (b.y > a.y ? b.y - 1 : a.y);
        c.fillRect({x0 - w / 2, y0 - w / 2, x1 - x0 + w, y1 - y0 + w});
    }
}

void paintCaption(ui::Canvas& c, const Caption& t)
{
    c.setFont(t.pixelSize, t.bold);
    c.setFontColor(t.colour);
    c.textOut(t.rect.x + (t.rect.width - c.textWidth(t.text)) / 2, t.rect.y + (t.rect.height - c.textHeight()) / 2,
              t.text);
}
}  // namespace

void paint(ui::Canvas& canvas, const Drawing& drawing)
{
    for (const Shape& shape : drawing.shapes) {
        if (const auto* f = std::get_if<Fill>(&shape)) {
            canvas.setBrush(f->colour);
            canvas.fillRect(f->rect);
        } else if (const auto* s = std::get_if<Stroke>(&shape)) {
            paintStroke(canvas, *s);
        } else {
            paintCaption(canvas, std::get<Caption>(shape));
        }
    }
}

// ---- geometry -----------------------------------------------------------------------------

std::array<int, 8> insertionRoutingCoordinates(int dpi)
{
    // The scale is held in single precision, as the screen's resolution over 96.
    const float scale = static_cast<float>(dpi) / 96.0f;
    // At 96 dots per inch the lines meet the diagram's rows and the insertion's inlets.
    std::array<int, 8> out{};
    for (std::size_t p = 0; p < 4; ++p) {
        out[2 * p] = static_cast<int>(static_cast<float>(d::kTurnX[p]) * scale);
        out[2 * p + 1] = static_cast<int>(static_cast<float>(d::kRowY[p]) * scale);
    }
    return out;
}

Drawing insertionRouting(int width, int height, const std::array<bool, 4>& switchedOn, int dpi)
{
    Drawing d{width, height, {Fill{{0, 0, width, height}, Black}}};
    const auto xy = insertionRoutingCoordinates(dpi);
    for (std::size_t p = 0; p < switchedOn.size(); ++p) {
        const int x = xy[2 * p];
        const int y = xy[2 * p + 1];
        Stroke line{{{-1, y}}, kYellow, 2};
        if (switchedOn[p])
            line.points.insert(line.points.end(), {{x, y}, {x, height}});
        else
            line.points.push_back({width, y});
        d.shapes.emplace_back(std::move(line));
    }
    return d;
}

Drawing individualOutput(int output)
{
    Drawing d{d::kIndividualWidth, d::kIndividualHeight, {}};
    auto& s = d.shapes;
    s.emplace_back(Fill{{0, 0, d::kIndividualWidth, d::kIndividualHeight}, Black});
    // The bypass: down column 9, then along row 40 to the right edge.
    s.emplace_back(Fill{{9, 0, 1, 41}, White});
    s.emplace_back(Fill{{9, 40, 81, 1}, White});
    s.emplace_back(Fill{{19, 14, 64, 17}, kBoxGreen});
    s.emplace_back(Caption{{19, 14, 64, 17}, "INSERTION", Black, 9, true});
    // The connection marks: input, output, and the individual output's jack.
    s.emplace_back(Fill{{47, 0, 8, 14}, kYellow});
    s.emplace_back(Fill{{83, 18, 7, 8}, kYellow});
    s.emplace_back(Fill{{0, 75, 7, 6}, kYellow});

    // Path A from the jack up to the input, path B along the bottom to the output.
    const std::vector<ui::Point> pathA = {{1, 75}, {1, 1}, {48, 1}};
    const std::vector<ui::Point> pathB = {{6, 79}, {87, 79}, {87, 24}};
    s.emplace_back(Stroke{pathA, Black});
    s.emplace_back(Stroke{pathB, Black});
    if (output == 1) s.emplace_back(Stroke{pathA, kYellow});
    if (output == 2) s.emplace_back(Stroke{pathB, kYellow});
    // Where a path crosses the bypass, the bypass stays on top: one pixel each.
    s.emplace_back(Stroke{{{9, 1}, {9, 0}}, White});
    s.emplace_back(Stroke{{{87, 40}, {87, 39}}, White});
    return d;
}

namespace {
constexpr int kLine = 2;  // the diagram's signal lines
constexpr ui::Color kFrame = 0x808080;

ui::Point at(int x, int y)
{
    return {x, y};
}
int bottom(ui::Rect r)
{
    return r.y + r.height;
}
int right(ui::Rect r)
{
    return r.x + r.width;
}

void line(Drawing& d, std::vector<ui::Point> points, int width = kLine)
{
    d.shapes.emplace_back(Stroke{std::move(points), White, width});
}
void text(Drawing& d, ui::Rect r, const std::string& t, ui::Color colour = White, int size = 11, bool bold = false)
{
    d.shapes.emplace_back(Caption{r, t, colour, size, bold});
}
// A black box with a grey frame under a number label.
void numberBox(Drawing& d, ui::Rect r)
{
    d.shapes.emplace_back(Fill{{r.x - 1, r.y - 1, r.width + 2, r.height + 2}, kFrame});
    d.shapes.emplace_back(Fill{r, Black});
}
void effectBox(Drawing& d, ui::Rect r, const std::string& name)
{
    d.shapes.emplace_back(Fill{r, kBoxGreen});
    text(d, r, name, Black, 10, true);
}
}  // namespace

Drawing effectDiagram()
{
    Drawing d{d::kImage.width, d::kImage.height, {Fill{{0, 0, d::kImage.width, d::kImage.height}, Black}}};
    const ui::Rect ins = d::kInsSw;
    const int lastColumn = d::kColumnX[2];

    // Headings over the switches and the three send columns.
    text(d, {ins.x, 8, ins.width, 16}, "InsSw");
    const char* headings[] = {"Dry", "Rev", "Var"};
    for (int c = 0; c < 3; ++c) {
        const ui::Rect first = d::partNumber(0, c);
        text(d, {first.x, 8, first.width, 16}, headings[c]);
    }

    // Each part enters the switches and leaves them towards its three levels.
    for (int p = 0; p < 4; ++p) {
        const int y = ins.y + d::kRowY[p];
        text(d, {2, y - 9, 40, 16}, "Part" + std::to_string(p + 1), White, 11, true);
        line(d, {at(42, y), at(ins.x, y)});
        line(d, {at(right(ins), y), at(lastColumn, y)});
    }
    const int firstRow = ins.y + d::kRowY[0];

    // The parts that turn down gather on one bus above the insertion, which takes them into the
    // effect (the mark at the top) and past it (column 9).
    const int busY = bottom(ins) + 5;
    for (int turn : d::kTurnX) line(d, {at(ins.x + turn, bottom(ins)), at(ins.x + turn, busY)});
    line(d, {at(ins.x + d::kTurnX[3], busY), at(ins.x + d::kTurnX[0] + 1, busY)});
    const ui::Rect ind = d::kIndividual;
    line(d, {at(ind.x + 9, busY), at(ind.x + 9, ind.y)}, 1);
    line(d, {at(ind.x + 51, busY), at(ind.x + 51, ind.y)});
    // The effect's output and the bypass meet and go to the insertion's three levels.
    const int joinX = right(ind) + 6;
    line(d, {at(right(ind), ind.y + 22), at(joinX, ind.y + 22), at(joinX, d::kInsertionRowY)});
    line(d, {at(right(ind), ind.y + 40), at(joinX, ind.y + 40)}, 1);
    line(d, {at(joinX, d::kInsertionRowY), at(lastColumn, d::kInsertionRowY)});
    // The individual output's jack.
    line(d, {at(ind.x + 3, bottom(ind)), at(ind.x + 3, bottom(ind) + 12)});
    text(d, {2, bottom(ind) + 13, 100, 16}, "Individual Out");

    // The send columns: dry to the output, reverb and variation sends into their effects.
    const ui::Rect var = d::kVariationBox;
    const ui::Rect rev = d::kReverbBox;
    const ui::Rect out = d::kOutputBox;
    line(d, {at(d::kColumnX[0], firstRow), at(d::kColumnX[0], out.y)});
    line(d, {at(d::kColumnX[1], firstRow), at(d::kColumnX[1], rev.y)});
    line(d, {at(d::kColumnX[2], firstRow), at(d::kColumnX[2], var.y)});
    // The variation returns to the mix and sends into the reverb, which returns to the mix.
    const int varOut = d::centreX(var);
    const int revOut = d::centreX(rev);
    line(d, {at(varOut, bottom(var)), at(varOut, d::kMixY)});
    line(d, {at(varOut, d::kVarToReverbY), at(d::kColumnX[1], d::kVarToReverbY)});
    line(d, {at(revOut, bottom(rev)), at(revOut, d::kMixY)});
    line(d, {at(d::kColumnX[0], d::kMixY), at(varOut + 1, d::kMixY)});
    effectBox(d, var, "VARIATION");
    effectBox(d, rev, "REVERB");
    effectBox(d, out, "EQ / OUT");

    // Boxes under the numbers, last, so that the lines pass behind them.
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c) numberBox(d, d::partNumber(p, c));
    for (int c = 0; c < 3; ++c) numberBox(d, d::insertionNumber(c));
    numberBox(d, d::kVarReturnNumber);
    numberBox(d, d::kVarToReverbNumber);
    numberBox(d, d::kRevReturnNumber);
    return d;
}

// ---- the page's drawing routines ----------------------------------------------------------

namespace {
// A drawing onto a fresh bitmap of its size. The routing pictures follow a click at once: the
// window paints them before the handler goes on.
void drawOnto(ui::Image& image, const Drawing& drawing, bool paintNow)
{
    image.setBitmapSize(drawing.width, drawing.height);
    paint(*image.canvas(), drawing);
    if (paintNow) image.repaintWindowNow();
}
}  // namespace

void PerformancePage::DrawInsertionRouting()
{
    auto& image = window().get<ui::Image>("Pfm_Effect_ImageInsSw");
    std::array<bool, 4> on{};
    // The radios as they show, not the store: a switch just clicked is drawn as it now stands.
    for (int p = 0; p < core::kPartCount; ++p)
        on[static_cast<std::size_t>(p)] = window().get<ui::RadioGroup>(insSwName(p)).itemIndex() == 1;
    const auto r = image.bounds();
    drawOnto(image, insertionRouting(r.width, r.height, on, ScreenDpiX ? ScreenDpiX() : 96), true);
}

void PerformancePage::DrawIndividualOutput()
{
    drawOnto(window().get<ui::Image>("Pfm_Effect_ImageIndividual"),
             individualOutput(form_.Store().PfmEffect.IndividualOutput), true);
}

void PerformancePage::drawEffectDiagram()
{
    drawOnto(window().get<ui::Image>("Pfm_Effect_Image"), effectDiagram(), false);
}

}  // namespace qp::performance
