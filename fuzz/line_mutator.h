// A mutator for the campaign files, which are read by line order and character position:
// most of its changes keep the file's lines whole (one line's bytes changed, a number
// made another, a line or a bracketed record copied, dropped or moved, lines taken from
// another input), so that a mutated file still reads and the generation goes on to plan
// the mission; now and then the whole input is changed byte-wise, as libFuzzer does by
// itself. For libFuzzer's LLVMFuzzerCustomMutator and LLVMFuzzerCustomCrossOver hooks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Changes data[0..size) in place, at most max_size bytes; gives the new size.
std::size_t MutateLines(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed);

// Writes to out (at most max_out_size bytes) the lines of data1 with a run of lines of data2
// put in or over some of them; gives the size written.
std::size_t CrossOverLines(const std::uint8_t* data1, std::size_t size1, const std::uint8_t* data2, std::size_t size2,
                           std::uint8_t* out, std::size_t max_out_size, unsigned seed);

}  // namespace fuzz
