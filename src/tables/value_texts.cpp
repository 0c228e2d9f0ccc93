/*
 * Builds the flat position-by-kind text table step by step through TextColumns, which reads and
 * writes slot position * kValueKindCount + kind of the caller's vector. Kinds come from arithmetic
 * rules, from the lists and frequency texts of table_data, or as copies of kinds filled earlier,
 * so each copy step must run after its source.
 */
#include "tables/value_texts.h"

#include <span>

#include "tables/table_data.h"

namespace qp::tables {

namespace {

// Keeps a reference, so the vector must outlive it; indexing is unchecked, so kind must stay below
// kValueKindCount and position below kValuePositionCount.
class TextColumns {
public:
    explicit TextColumns(std::vector<std::string>& texts) : texts_(texts) {}
    void set(int position, int kind, std::string text)
    {
        texts_[static_cast<std::size_t>(position * kValueKindCount + kind)] = std::move(text);
    }
    const std::string& get(int position, int kind) const
    {
        return texts_[static_cast<std::size_t>(position * kValueKindCount + kind)];
    }

private:
    std::vector<std::string>& texts_;
};

// Nearest whole number of numerator / denominator (never a tie for the scales below).
int roundedQuotient(int numerator, int denominator)
{
    // Adds half the denominator before the floor division: 480 / 7 is 68.57, and (960 + 7) / 14 =
    // 69.
    return (2 * numerator + denominator) / (2 * denominator);
}

std::string number(int n) { return std::to_string(n); }

std::string signedAround(int value, int centre)
{
    if (value < centre)
        return "-" + number(centre - value);
    return "+" + number(value - centre);
}

// n with one blank in front when it has one digit: "L 9", "L10".
std::string balanceNumber(int n) { return n < 10 ? " " + number(n) : number(n); }

// For kind 23 this gives "E63>R" at 0, "E 1>R" at 62, "E=R" at 63, "E<R 1" at 64 and "E<R63" at
// 126.
void fillBalance(TextColumns& t, int kind, const char* left, const char* leftTail, const char* centre,
                 const char* right)
{
    for (int p = 0; p <= 126; ++p) {
        if (p < 63)
            t.set(p, kind, left + balanceNumber(63 - p) + leftTail);
        else if (p == 63)
            t.set(p, kind, centre);
        else
            t.set(p, kind, right + balanceNumber(p - 63));
    }
}

void fillWords(TextColumns& t, int kind, std::span<const char* const> words)
{
    for (std::size_t p = 0; p < words.size(); ++p)
        t.set(static_cast<int>(p), kind, words[p]);
}

std::string sampleFrequencyText(int position)
{
    // Divisors 1..4 give thousands with one decimal, 5..48 give two decimals, and larger ones give
    // whole numbers: position 2 gives 963 / 6 = 160 tenths, "16.0k"; position 6 gives 9607 / 14 =
    // 686 hundredths, "6.86k"; position 63 gives "750".
    const int divisor = position + 1;
    if (48000 >= 10000 * divisor)  // thousands with one decimal
        return tenthsText(roundedQuotient(480, divisor)) + "k";
    if (48000 >= 1000 * divisor) {  // thousands with two decimals
        const int hundredths = roundedQuotient(4800, divisor);
        const int cents = hundredths % 100;
        return number(hundredths / 100) + (cents < 10 ? ".0" : ".") + number(cents) + "k";
    }
    return number(roundedQuotient(48000, divisor));
}

}  // namespace

std::string tenthsText(int tenths)
{
    // Works on the magnitude so the sign survives: -5 gives "-0.5", where -5 / 10 alone would give
    // 0.
    const bool negative = tenths < 0;
    const int magnitude = negative ? -tenths : tenths;
    return (negative ? "-" : "") + number(magnitude / 10) + "." + number(magnitude % 10);
}

std::vector<std::string> buildValueTexts()
{
    // Slots start as empty strings, and a later write replaces an earlier one.
    std::vector<std::string> texts(static_cast<std::size_t>(kValuePositionCount * kValueKindCount));
    TextColumns t(texts);

    // Scales given by a rule.
    for (int p = 0; p <= 69; ++p) {
        int tenths = 0;
        // Kind 0 runs from 0.3 to 5.0 in tenths, then to 10.0 in halves, then to 20.0 in ones,
        // then 25.0 and 30.0.
        if (p <= 47)
            tenths = p + 3;
        else if (p <= 57)
            tenths = 50 + (p - 47) * 5;
        else if (p <= 67)
            tenths = 100 + (p - 57) * 10;
        else
            tenths = p == 68 ? 250 : 300;
        t.set(p, 0, tenthsText(tenths));
    }
    for (int p = 0; p < kValuePositionCount; ++p) {
        // For example, p = 64 gives 1 + round(127936 / 127) = 1008 tenths, "100.8".
        t.set(p, 1, tenthsText(1 + roundedQuotient(1999 * p, 127)));
        t.set(p, 15, tenthsText(1 + roundedQuotient(199 * p, 127)));
        t.set(p, 16, tenthsText(1 + roundedQuotient(3999 * p, 127)));
        t.set(p, 17, sampleFrequencyText(p));
    }
    for (int p = 0; p <= 100; ++p)
        t.set(p, 8, tenthsText(p));

    // Listed scales.
    for (const auto& scale : data::kListedScales) {
        int p = scale.firstPosition;
        for (const char* text : scale.texts)
            t.set(p++, scale.kind, text);
    }

    // Frequency kinds: list entry position + offset.
    for (int kind : {2, 3, 5, 6, 10, 18, 34, 35}) {
        const auto& spec = data::kValueKinds[kind];
        // Kind 35 stops at 12 whatever its maximum, and p + offset must stay below
        // kFrequencyTextCount.
        const int last = kind == 35 ? 12 : spec.max;
        for (int p = 0; p <= last; ++p)
            t.set(p, kind, data::kFrequencyTexts[static_cast<std::size_t>(p + spec.offset)]);
    }

    // Copies.
    for (int p = 0; p < kValuePositionCount; ++p)
        t.set(p, 53, t.get(p, 1));
    // No rule above fills kind 4; only the listed scales can, so this copy must follow them.
    for (int p = 0; p <= 104; ++p) {
        t.set(p, 54, t.get(p, 4));
        t.set(p, 55, t.get(p, 4));
    }

    // Counting kinds.
    for (int p = 0; p < kValuePositionCount; ++p) {
        for (int kind : {21, 41, 43, 44, 46, 47})
            t.set(p, kind, number(p));
        // Kinds 48 and 49 stop where their texts reach 127.
        t.set(p, 58, number(p + 1));
        if (p <= 123)
            t.set(p, 48, number(p + 4));
        if (p <= 124)
            t.set(p, 49, number(p + 3));
        if (p <= 6)
            t.set(p, 31, number(p + 4));
        if (p <= 2)
            t.set(p, 32, number(p + 3));
        if (p <= 60)
            t.set(p, 52, number(3 * p));
    }

    // Signed kinds: kind, centre, last position.
    for (auto [kind, centre, last] : {std::array{25, 63, 126}, std::array{27, 12, 24}, std::array{39, 50, 100},
                                      std::array{40, 6, 42}, std::array{50, 24, 48}}) {
        // For example, kind 40 gives "-6" at 0, "+0" at 6 and "+36" at 42.
        for (int p = 0; p <= last; ++p)
            t.set(p, kind, signedAround(p, centre));
    }
    // Runs from "-180" to "+180" in threes, with "+0" at position 60.
    for (int p = 0; p <= 120; ++p)
        t.set(p, 30, signedAround(3 * p, 180));

    // Negative kinds.
    for (int p = 0; p <= 42; ++p) {
        // Kind 36 ends at "-30" and kind 37 ends at "-6".
        t.set(p, 36, "-" + number(72 - p));
        t.set(p, 37, "-" + number(48 - p));
    }

    // Tenths.
    for (int p = 0; p <= 9; ++p)
        t.set(p, 24, tenthsText(p + 1));
    for (int p = 0; p <= 110; ++p)
        t.set(p, 33, tenthsText(p + 10));

    // Balance kinds.
    fillBalance(t, 22, "L", "", " C ", "R");
    // Kind 22 has the centre " C " and no left tail, giving "L63" down to "L 1".
    fillBalance(t, 23, "E", ">R", "E=R", "E<R");
    fillBalance(t, 38, "D", ">W", "D=W", "D<W");
    fillBalance(t, 51, "L", ">H", "L=H", "L<H");

    // Word kinds.
    static constexpr const char* kMonoStereo[] = {"mono", "stereo"};
    static constexpr const char* kOffOn[] = {"off", "on"};
    static constexpr const char* kGateTypes[] = {"TypeA", "TypeB"};
    static constexpr const char* kPhases[] = {"normal", "inverse"};
    static constexpr const char* kInputs[] = {"L", "R", "L&R"};
    fillWords(t, 29, kMonoStereo);
    fillWords(t, 42, kOffOn);
    fillWords(t, 45, kGateTypes);
    fillWords(t, 56, kPhases);
    fillWords(t, 57, kInputs);

    // Kinds 26 and 28 have no entries: their texts are worked out when shown.
    return texts;
}

}  // namespace qp::tables
