#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Shared by the fuzz targets. Each target defines LLVMFuzzerTestOneInput and hands the bytes to
// the same entry point the game uses; with libFuzzer the bytes are mutated, without it
// ReplayMain.cpp runs the seed corpus once.
namespace sniper::fuzz {

// Turns the console log off (every refused input logs a line) and lets a failed assert say where
// before it aborts. LLVMFuzzerInitialize (FuzzSupport.cpp) calls it.
void Quiet();
std::string_view AsText(const std::uint8_t* data, std::size_t size);
// A folder of this process's own, on memory-backed storage where there is some; made on first use
// and removed at exit.
const std::filesystem::path& ScratchFolder();
// Empties a folder below ScratchFolder() and returns it.
std::filesystem::path FreshFolder(std::string_view name);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sniper::fuzz
