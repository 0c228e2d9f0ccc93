#include "voice/operator_freq_text.h"

#include <algorithm>
#include <cstdio>

namespace qp::voice {

namespace {
// value / 10^decimals with exactly that many decimals.
std::string decimal(long long value, int decimals)
{
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%0*lld", value / unit, decimals, value % unit);
    return text;
}
}  // namespace

std::string OperatorFreqText(const tables::DisplayTables& tables, FreqRule mode, int coarse, int fine)
{
    coarse = std::max(coarse, 0);
    fine = std::max(fine, 0);
    if (mode == FreqRule::Fixed) {
        if (coarse == 0) return "0.000";
        return std::string(
            tables.fixedFreqText(std::min(fine, tables::kFineCount - 1), std::min(coarse, tables::kCoarseMax)));
    }
    // Whole thousandths and hundredths: no rounding can creep into the texts.
    if (coarse == 0) return decimal(500 + 5LL * fine, 3);
    const long long hundredths = static_cast<long long>(coarse) * (100 + fine);
    return hundredths < 1000 ? decimal(hundredths * 10, 3) : decimal(hundredths, 2);
}

}  // namespace qp::voice
