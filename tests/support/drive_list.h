#pragma once

#include <string_view>

/// Sets the shared record's device list to the drives named by letters, searched in that
/// order: "QR" makes it Q:, R: (count 2). Entries past the last letter are cleared.
void useDriveList(std::string_view letters);
