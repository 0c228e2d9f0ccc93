#pragma once
// What the fuzz targets of the store's readers share: the display tables and the initial
// state built once, a check that stops the run, and the ranges of the values that pick a row
// of a table.
#include <cstdint>

#include "protocol/parameter_store.h"
#include "protocol/store_init.h"
#include "tables/display_tables.h"

namespace qp::fuzz {

inline const tables::DisplayTables& displayTables()
{
    static const tables::DisplayTables t = [] {
        tables::DisplayTables d;
        tables::InitDisplayTables(d);
        return d;
    }();
    return t;
}

inline const core::EditorState& initialState()
{
    static const core::EditorState s = [] {
        core::EditorState e;
        core::InitAllData(e, displayTables());
        return e;
    }();
    return s;
}

inline void require(bool ok)
{
    if (!ok) __builtin_trap();
}

// Bank, program, formant-sequence slot and preset, algorithm, equalizer shapes and effect
// types each lie within the table they pick a row of.
inline void requireTableIndexesInRange(const core::ParameterStore& s)
{
    for (const auto& part : s.PfmPart)
        require(part.BankNum >= 0 && part.BankNum <= 12 && part.PrgNum >= 0 && part.PrgNum <= 127);
    require(s.PfmFseq.FseqInt >= 0 && s.PfmFseq.FseqInt <= 5 && s.PfmFseq.FseqPre >= 0 && s.PfmFseq.FseqPre <= 89);
    for (const auto& v : s.Voice) require(v.Common.Algorithm >= 1 && v.Common.Algorithm <= 88);
    require(s.PfmEffect.EQ_LowShape >= 0 && s.PfmEffect.EQ_LowShape <= 1);
    require(s.PfmEffect.EQ_HighShape >= 0 && s.PfmEffect.EQ_HighShape <= 1);
    const std::int32_t types[] = {s.PfmEffect.ReverbType, s.PfmEffect.VariationType, s.PfmEffect.InsertionType};
    for (int b = 0; b < 3; ++b) require(types[b] >= 0 && types[b] < tables::effectTypeCountOf(b));
}

}  // namespace qp::fuzz
