#pragma once
#include "tables/display_tables.h"

namespace qp::test {

// The tables as InitDisplayTables leaves them, built once for all table tests.
inline const qp::tables::DisplayTables& builtTables()
{
    static const qp::tables::DisplayTables tables = [] {
        qp::tables::DisplayTables t;
        qp::tables::InitDisplayTables(t);
        return t;
    }();
    return tables;
}

}  // namespace qp::test
