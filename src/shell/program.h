#pragma once

/// Title screen, then the main menu until the user leaves. Reads its configuration file from
/// commandTail() ("qw40.cfg" when empty); ends the program through endProgram where it must.
void runProgram();
