// Which characters of a number or formula stay when it is too long for its place.
//
// A number cut at one side reads as another number: "-0.0000000025" cut at its
// start shows "…0000000025", a positive whole number. Cut in the middle, what
// stays says what the number is and where it ends: "-0.000…000025", "-12345…67890",
// "-2.51…3E-300". The rule:
//   - The start stays: the sign, at least the first digit and, where the leading
//     number's point is near enough to the start to leave a third of the room to
//     the end, everything up to and including that point.
//   - The end stays: the last digits typed, a formula's last operator and "=", and
//     the whole of a trailing exponent with the digit before it.
//   - Otherwise the room is shared evenly, the start taking the odd character.
// Characters are Unicode code points; "…" takes one place of the room.
//
//   MiddleCut kept = middleCut(U"-12345678901234567890", 12);   // {6, 5, true}
//   // shown: "-12345" + "…" + "67890"
#pragma once

#include <cstddef>
#include <string_view>

namespace poteden {

struct MiddleCut {
    std::size_t head = 0;  // characters kept from the start
    std::size_t tail = 0;  // characters kept from the end
    bool cut = false;      // false: the whole text fits and stays (head is its length)
};

// What stays of `text` in a place `room` characters wide, "…" included when cut.
MiddleCut middleCut(std::u32string_view text, std::size_t room);

}  // namespace poteden
