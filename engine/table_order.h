// Tables keyed by a name: a table of keys, shapes or measures writes each row with
// the name it belongs to, and the row of a name sits at that name's index, so the
// table can be read by position and still say, row by row, which thing it holds.
//
//   constexpr KeyInfo kKeys[] = {{CalcKey::Seven, "7", ...}, {CalcKey::Eight, "8", ...}, ...};
//   static_assert(inNameOrder(kKeys, &KeyInfo::key), "each row sits at its key's index");
//
// A row left out, doubled or moved breaks the build, not a window.
#pragma once

#include <cstddef>

namespace poteden {

// True when row i of `rows` names the enumerator whose value is i, for every row.
template <class Rows, class Row, class Name>
constexpr bool inNameOrder(const Rows& rows, Name Row::*name)
{
    std::size_t index = 0;
    for (const Row& row : rows) {
        if (static_cast<std::size_t>(row.*name) != index)
            return false;
        ++index;
    }
    return true;
}

}  // namespace poteden
