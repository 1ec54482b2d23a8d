// Files built into the executable, found by their embedded names
// ("graphics/qmxbrem.png", "settings.txt", ...).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct EmbeddedFile {
  std::string name;
  const unsigned char* data;
  size_t size;
};

// Registers every file that the build embedded; platform::RunProgram does
// it before the program's entry runs. Safe to call more than once.
void RegisterEmbeddedFiles();
// Adds or replaces one entry (tests use this for fixtures).
void RegisterEmbeddedFile(const std::string& name, const unsigned char* data, size_t size);
// Removes one entry (tests use this to simulate a missing asset).
void UnregisterEmbeddedFile(const std::string& name);
// Removes every entry: the table as the process began, before
// RegisterEmbeddedFiles. For tests, so that the files one test registered
// (the build's or its fixtures) are gone before the next begins.
void ResetEmbeddedFiles();
// nullptr when no file of that exact name is registered.
const EmbeddedFile* FindEmbeddedFile(std::string_view name);
std::vector<std::string> EmbeddedFileNames();

}  // namespace platform
