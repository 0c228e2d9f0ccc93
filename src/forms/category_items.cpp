/*
 * Supplies the category names in item-index order, so a stored category number selects its entry
 * directly, with index 0 being "--". Each other entry is a two-letter code, a colon and a name.
 */
#include "forms/category_items.h"

namespace qp::forms {

std::vector<std::string> categoryItems()
{
    return {"--",          "Pf:Piano",          "Cp:C-Percussion",  "Or:Organ",        "Gt:Guiter",
            "Ba:Bass",     "St:Strings",        "En:Ensemble",      "Br:Brass",        "Rd:Reed",
            "Pi:Pipe",     "Ld:Synth Lead",     "Pd:Synth Pad",     "Fx:Synth SE",     "Et:Ethnic",
            "Pc:Percussive", "Se:Sound Effect", "Dr:Drums",         "Sc:Synth Comping", "Vo:Voice",
            "Co:Combination", "Wv:Material Wave", "Sq:Sequence"};
}

}  // namespace qp::forms
