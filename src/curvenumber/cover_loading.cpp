/*
 * Reads the cover table again and again, with a message and a key between tries, until it loads
 * (true) or the key is Esc (false).
 */
#include "curvenumber/cover_loading.h"

#include "curvenumber/cover_table.h"
#include "platform/keys.h"
#include "screen/messages.h"

bool loadCoverTable() {
  for (;;) {
    const CoverRead read = readCoverTable();
    if (read == CoverRead::loaded) return true;
    showMessage(read == CoverRead::missing
                    ? " Cover file missing.  Please load, then press any key to continue "
                    : " Error reading Cover file, reload file, press any key to continue ");
    if (pollKey() == keyEsc) return false;
  }
}
