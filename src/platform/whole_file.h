#pragma once

#include <string>
#include <string_view>

// Output files written whole or not at all: the text goes to a temporary file
// beside the target, is flushed to the disk and renamed over the target, so a
// failure at any point leaves no partial file and an older target as it was.

/// Writes content to the host path; "" when done, else the reason (the target untouched).
std::string writeWholeFile(const std::string& hostPath, std::string_view content);
