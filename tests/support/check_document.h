// Verifies the invariants of a document's records, so that a test sees a broken ring or a lost character at once.
#pragma once

#include <string>

struct Engine;

// What is wrong, or an empty text. Checks that the line ring is closed and linked both ways through the closing line,
// that it holds LineCount lines, that each line's runs cover its text exactly, that the document ends with the end
// mark, that the pools count their free records right, and that no lock is left.
std::string CheckDocument(Engine& engine);
