#pragma once

/// The program's version as the screens and --version show it, "2.00".
extern const char* const programVersion;
