// What the whole-generation fuzz targets share: the sample campaign in the in-memory host
// with one campaign file replaced by the input, and Generate Mission run from its first step
// to the mission files, so that the inputs reach the AI squadrons' planning, the player's
// orders and routes, the close escort, the installations and the mission writer.
//
// The input's hash seeds the random numbers and picks the release (6.31 or 6.1), the option
// marks and the densities, so that the draws and the options vary as the file does (an
// input always runs alike).
//
// The mutations keep the file's lines whole (line_mutator.h); and an input known to stop
// before the planning (a number that is no number, a missing aircraft ...: what the
// parser-level targets are for) is not mutated further: a kept input that reached the
// planning is mutated in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The whole of a generation target: the input as the campaign file `relative` (to /sim),
// then Generate Mission. A failure the program reports is a normal end.
int FuzzGeneration(const std::string& relative, const std::uint8_t* data, std::size_t size);

// The generation targets' LLVMFuzzerCustomMutator.
std::size_t MutateGeneration(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed);

// Whether a generation that failed showing `title` in the title panel had reached the
// planning (the AI and player stages and what follows them).
bool PlanningReached(const std::string& title);

}  // namespace fuzz
